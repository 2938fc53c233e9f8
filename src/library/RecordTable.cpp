#include "library/RecordTable.h"

#include <stdexcept>
#include <unordered_map>

namespace library {

namespace {

constexpr std::uint16_t absentPart = 0xFFFF;

std::size_t rowSize(Kind kind) { return 1 + 2 + 2 * partCount(kind); }

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

std::uint16_t getU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

RecordTables RecordTables::fromFile(const svd::SVDFile& file) {
    RecordTables result;
    std::unordered_map<std::string_view, std::uint16_t> positions;
    // Views into result.names stay valid: the vector is reserved for every
    // name a full backup can hold before the first insertion.
    std::size_t maxNames = 0;
    for (const Kind kind : allKinds) {
        forEachRecord(file, kind, [&](const RecordView&) { maxNames += 1 + partCount(kind); });
    }
    if (maxNames >= absentPart) {
        throw std::length_error("a backup with more names than the library can hold");
    }
    result.names.reserve(maxNames);
    const auto positionOf = [&](std::string_view name) {
        if (const auto found = positions.find(name); found != positions.end()) {
            return found->second;
        }
        const auto position = static_cast<std::uint16_t>(result.names.size());
        result.names.emplace_back(name);
        positions.emplace(result.names.back(), position);
        return position;
    };
    for (const Kind kind : allKinds) {
        std::vector<std::uint8_t>& table = result.tables[static_cast<std::size_t>(kind)];
        forEachRecord(file, kind, [&](const RecordView& record) {
            table.push_back(!record.inUse ? 0 : (*record.inUse ? 2 : 1));
            putU16(table, positionOf(record.name));
            for (std::size_t i = 0; i < partCount(kind); ++i) {
                putU16(table, record.parts[i] ? positionOf(*record.parts[i]) : absentPart);
            }
        });
    }
    return result;
}

std::vector<std::uint8_t> RecordTables::encodedNames() const {
    std::vector<std::uint8_t> out;
    for (const std::string& name : names) {
        // One length byte; 255 announces a two-byte length.
        if (name.size() < 255) {
            out.push_back(static_cast<std::uint8_t>(name.size()));
        } else {
            out.push_back(255);
            putU16(out, static_cast<std::uint16_t>(std::min<std::size_t>(name.size(), 0xFFFF)));
        }
        out.insert(out.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(name.size(), 0xFFFF)));
    }
    return out;
}

std::vector<std::string_view> decodeNames(std::span<const std::uint8_t> bytes) {
    std::vector<std::string_view> names;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t length = bytes[at++];
        if (length == 255 && at + 2 <= bytes.size()) {
            length = getU16(bytes, at);
            at += 2;
        }
        length = std::min(length, bytes.size() - at);
        names.emplace_back(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
    }
    return names;
}

std::size_t rowCount(std::span<const std::uint8_t> table, Kind kind) { return table.size() / rowSize(kind); }

RecordRow decodeRow(std::span<const std::uint8_t> table, Kind kind, std::size_t index) {
    const std::size_t at = index * rowSize(kind);
    RecordRow row;
    row.orderNr = static_cast<std::int64_t>(index) + 1;
    const std::uint8_t flags = table[at];
    row.inUse = flags == 0 ? std::nullopt : std::optional<bool>(flags == 2);
    row.name = getU16(table, at + 1);
    for (std::size_t i = 0; i < partCount(kind); ++i) {
        const std::uint16_t part = getU16(table, at + 3 + 2 * i);
        row.parts[i] = part == absentPart ? std::nullopt : std::optional<std::uint16_t>(part);
    }
    return row;
}

}  // namespace library
