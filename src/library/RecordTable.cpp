/*
 * Packs a file's records into one shared name list and a compact table per kind, and reads both
 * forms back. Record names come first in the list, kind by kind and in file order, so a row stores
 * no name position of its own: it follows from the kind's first position and the row index. Part
 * names are stored as 16-bit positions in the same list. The decoding half works on plain byte
 * spans and checks lengths, because a stored table or list may be damaged or cut short.
 */
#include "library/RecordTable.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace library {

namespace {

// Table layout: a 2-byte row count n; n rows of partCount(kind) 2-byte name
// positions (absentPart for no part); then 2 bits per row for in use:
// 0 neither (registrations), 1 not in use, 2 in use. Little-endian.
constexpr std::uint16_t absentPart = 0xFFFF;

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Reading past the end yields absentPart instead of touching memory outside the span.
std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return at + 2 <= bytes.size() ? static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)) : absentPart;
}

}  // namespace

RecordTables RecordTables::fromFile(const svd::SVDFile& file) {
    RecordTables result;
    // Indexed by the kind's numeric value, as are the tables below.
    std::array<std::size_t, 3> counts{};
    for (const svd::RecordKind kind : svd::allKinds) {
        forEachRecord(file, kind, [&](const RecordView&) { ++counts[static_cast<std::size_t>(kind)]; });
    }
    std::size_t most = 0;
    // The worst case, where no part name equals another name: 10 registrations with 4 parts each
    // count 10 * (1 + 4) = 50. Checking it before anything is added keeps the 16-bit casts below
    // from wrapping.
    for (const svd::RecordKind kind : svd::allKinds) most += counts[static_cast<std::size_t>(kind)] * (1 + partCount(kind));
    if (most > maxNames) {
        throw std::length_error("more records than the library can hold");
    }
    result.names.reserve(most);
    std::unordered_map<std::string_view, std::uint16_t> positions;
    positions.reserve(most);
    const auto add = [&](std::string_view name) {
        const auto position = static_cast<std::uint16_t>(result.names.size());
        result.names.push_back(name);
        positions.emplace(name, position);  // keeps the first of equal names
        return position;
    };
    // All record names go in before any part is looked up, duplicates included. Skipping a
    // repeated name, or adding a part name in between, would shift the later rows off their
    // computed positions.
    for (const svd::RecordKind kind : svd::allKinds) {
        forEachRecord(file, kind, [&](const RecordView& record) { add(record.name); });
    }
    for (const svd::RecordKind kind : svd::allKinds) {
        const std::size_t n = counts[static_cast<std::size_t>(kind)];
        std::vector<std::uint8_t>& table = result.tables[static_cast<std::size_t>(kind)];
        putU16(table, static_cast<std::uint16_t>(n));
        std::vector<std::uint8_t> inUse((n + 3) / 4, 0);
        std::size_t row = 0;
        forEachRecord(file, kind, [&](const RecordView& record) {
            for (std::size_t i = 0; i < partCount(kind); ++i) {
                std::uint16_t position = absentPart;
                if (record.parts[i]) {
                    const auto found = positions.find(*record.parts[i]);
                    // A part name no record bears is appended behind the record names; add also
                    // enters it in the map, so its next use finds the same position.
                    position = found != positions.end() ? found->second : add(*record.parts[i]);
                }
                putU16(table, position);
            }
            const unsigned state = !record.inUse ? 0 : (*record.inUse ? 2 : 1);
            // Four rows share a byte, lowest bits first: row 5 in use (state 2) goes to byte 1,
            // shifted by 2, which sets 0x08.
            inUse[row / 4] = static_cast<std::uint8_t>(inUse[row / 4] | (state << (2 * (row % 4))));
            ++row;
        });
        table.insert(table.end(), inUse.begin(), inUse.end());
    }
    return result;
}

std::vector<std::uint8_t> RecordTables::encodedNames() const {
    std::vector<std::uint8_t> out;
    std::size_t total = 0;
    for (const std::string_view name : names) total += 1 + name.size();
    out.reserve(total);
    for (const std::string_view name : names) {
        // One length byte; 255 announces a two-byte length.
        const std::size_t length = std::min<std::size_t>(name.size(), 0xFFFF);
        if (length < 255) {
            out.push_back(static_cast<std::uint8_t>(length));
        } else {
            out.push_back(255);
            putU16(out, static_cast<std::uint16_t>(length));
        }
        out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(length));
    }
    return out;
}

namespace {

// Calls visit(start, at, length) for every name of an encoded list: where
// its entry starts, and where its text starts and how long it is.
template <typename Visit>
void forEachEncodedName(std::span<const std::uint8_t> bytes, Visit visit) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = at;
        std::size_t length = bytes[at++];
        if (length == 255 && at + 2 <= bytes.size()) {
            length = getU16(bytes, at);
            at += 2;
        }
        // A cut-off list gives a shortened last name. Since at never passes the end, the
        // subtraction cannot wrap.
        length = std::min(length, bytes.size() - at);
        visit(start, at, length);
        at += length;
    }
}

}  // namespace

// The names are views into `bytes`, which must outlive them.
void decodeNames(std::span<const std::uint8_t> bytes, std::vector<std::string_view>& names) {
    names.clear();
    // Room for them all at once: growing step by step would take fresh
    // memory at every step.
    std::size_t count = 0;
    forEachEncodedName(bytes, [&count](std::size_t, std::size_t, std::size_t) { ++count; });
    names.reserve(count);
    forEachEncodedName(bytes, [&](std::size_t, std::size_t at, std::size_t length) {
        names.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), length);
    });
}

// Writes the offset of every namesPerChunk-th entry as 4 little-endian bytes, then the list's
// total size, so chunk i runs from offset i to offset i + 1, the last one included. An empty list
// gives the single offset 0.
std::vector<std::uint8_t> encodeChunkStarts(std::span<const std::uint8_t> encodedNames) {
    std::vector<std::uint8_t> out;
    const auto put = [&out](std::size_t at) {
        for (unsigned shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(at >> shift));
    };
    std::size_t name = 0;
    forEachEncodedName(encodedNames, [&](std::size_t start, std::size_t, std::size_t) {
        if (name++ % namesPerChunk == 0) put(start);
    });
    put(encodedNames.size());
    return out;
}

std::size_t RecordTableView::announcedRows(std::span<const std::uint8_t> header) {
    return header.size() >= headerBytes ? getU16(header, 0) : 0;
}

std::size_t RecordTableView::rowBytes(svd::RecordKind kind) { return 2 * partCount(kind); }

std::size_t RecordTableView::rowOffset(svd::RecordKind kind, std::size_t index) { return headerBytes + index * rowBytes(kind); }

// The in-use bits follow all the rows, hence the need for the row count: with 10 registrations of
// 8 bytes each, row 5 has its bits at 2 + 80 + 1 = 83.
std::size_t RecordTableView::inUseOffset(svd::RecordKind kind, std::size_t rows, std::size_t index) {
    return headerBytes + rows * rowBytes(kind) + index / 4;
}

RecordTableView::RecordTableView(std::span<const std::uint8_t> table, svd::RecordKind kind, std::uint32_t firstName)
    : table_(table), kind_(kind), firstName_(firstName) {
    const std::size_t announced = announcedRows(table);
    // A damaged table shows no rows rather than reading past its end.
    rows_ = headerBytes + announced * rowBytes(kind) + (announced + 3) / 4 <= table.size() ? announced : 0;
}

// The index must be below rows_; it is not checked here.
RecordRow RecordTableView::row(std::size_t index) const {
    return row(kind_, table_.subspan(rowOffset(kind_, index), rowBytes(kind_)),
               table_[inUseOffset(kind_, rows_, index)], index, firstName_);
}

// Decodes a row from just its own bytes and its in-use byte, so the whole table need not be at
// hand. The order number is not stored but taken as index + 1, which ties the rows to file order.
RecordRow RecordTableView::row(svd::RecordKind kind, std::span<const std::uint8_t> bytes, std::uint8_t inUseByte,
                               std::size_t index, std::uint32_t firstName) {
    RecordRow row;
    row.orderNr = static_cast<std::int64_t>(index) + 1;
    row.name = firstName + static_cast<std::uint32_t>(index);
    // Parts the bytes lack are absent.
    const std::size_t parts = std::min(partCount(kind), bytes.size() / 2);
    for (std::size_t i = 0; i < parts; ++i) {
        const auto part = static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        if (part != absentPart) row.parts[i] = part;
    }
    // Undoes the packing in fromFile: for index 5 and byte 0x08, shifting by 2 leaves state 2, in
    // use.
    const unsigned state = (inUseByte >> (2 * (index % 4))) & 3U;
    row.inUse = state == 0 ? std::nullopt : std::optional<bool>(state == 2);
    return row;
}

}  // namespace library
