// The compact form in which the library keeps one backup's records: the
// backup's distinct names once each, and per kind one table with a row per
// record (in file order) that refers to those names by position.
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
    std::uint16_t name = 0;
    std::array<std::optional<std::uint16_t>, maxPartCount> parts{};
    std::optional<bool> inUse;
};

struct RecordTables {
    std::vector<std::string> names;               // each distinct text once, in order of first use
    std::array<std::vector<std::uint8_t>, 3> tables;  // encoded rows per kind, in Kind order

    static RecordTables fromFile(const svd::SVDFile& file);
    std::vector<std::uint8_t> encodedNames() const;
};

// The names of an encoded name list; the views point into `bytes`.
std::vector<std::string_view> decodeNames(std::span<const std::uint8_t> bytes);

// The rows of an encoded table of `kind`; rows are numbered from 1.
std::size_t rowCount(std::span<const std::uint8_t> table, Kind kind);
RecordRow decodeRow(std::span<const std::uint8_t> table, Kind kind, std::size_t index);

}  // namespace library
