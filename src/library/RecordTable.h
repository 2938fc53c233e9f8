// The compact form in which the library keeps one backup's records: a list
// of the backup's names, and per kind one table with a row per record (in
// file order) that refers to those names by position.
//
// The list starts with every record's own name, registrations, then live
// sets, then tones, so a record's name position is implied by its row; part
// names follow, each distinct text once, or refer to an equal record name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "library/ListAdapter.h"

namespace library {

// One row of a record table. Names are positions in the backup's name list.
struct RecordRow {
    std::int64_t orderNr = 0;
    std::uint32_t name = 0;
    std::array<std::optional<std::uint16_t>, maxPartCount> parts{};
    std::optional<bool> inUse;
};

// The most names one backup may have; a file with more records than fit is
// not indexed.
inline constexpr std::size_t maxNames = 0xFFFF;

// The names are read, and found by the trigram index, in chunks of this many.
inline constexpr std::size_t namesPerChunk = 16;

// Views into the records of the file it was made from: valid while that
// file lives.
struct RecordTables {
    std::vector<std::string_view> names;
    std::array<std::vector<std::uint8_t>, 3> tables;  // encoded, in svd::RecordKind order

    // Throws std::length_error for a file with more than maxNames names.
    static RecordTables fromFile(const svd::SVDFile& file);
    std::vector<std::uint8_t> encodedNames() const;
};

// Where each chunk of an encoded name list starts: a 4-byte position per
// chunk and one for the end, little-endian.
std::vector<std::uint8_t> encodeChunkStarts(std::span<const std::uint8_t> encodedNames);

// The names of an encoded name list, into `names` (reused); the views point
// into `bytes`.
void decodeNames(std::span<const std::uint8_t> bytes, std::vector<std::string_view>& names);

// Reads one encoded table; `firstName` is the name position of its first
// record (the row counts of the kinds before it).
class RecordTableView {
public:
    RecordTableView(std::span<const std::uint8_t> table, svd::RecordKind kind, std::uint32_t firstName);
    std::size_t size() const { return rows_; }
    RecordRow row(std::size_t index) const;  // orderNr index + 1

    // For reading single rows of an encoded table: the row count its first
    // bytes announce, where row `index` lies, and the byte with its in-use
    // bits; `row` decodes them.
    static constexpr std::size_t headerBytes = 2;
    static std::size_t announcedRows(std::span<const std::uint8_t> header);
    static std::size_t rowBytes(svd::RecordKind kind);
    static std::size_t rowOffset(svd::RecordKind kind, std::size_t index);
    static std::size_t inUseOffset(svd::RecordKind kind, std::size_t rows, std::size_t index);
    static RecordRow row(svd::RecordKind kind, std::span<const std::uint8_t> bytes, std::uint8_t inUseByte,
                         std::size_t index, std::uint32_t firstName);

private:
    std::span<const std::uint8_t> table_;
    svd::RecordKind kind_;
    std::uint32_t firstName_;
    std::size_t rows_ = 0;
};

}  // namespace library
