// The words of the three lists, each defined once: the dependency modes,
// the columns of the tables of users, cells and their colours. The record
// kinds and their fields are the record schema's (svd/RecordSchema.h). The
// window, the rules and svd-tool all read these tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "svd/RecordSchema.h"

namespace lists {

// Which records of the kind a list admits before any search. "Duplicates":
// the records whose bytes equal those of another record of the kind.
enum class DependencyMode : std::uint8_t { all, selected, inUse, notInUse, duplicates };
inline constexpr std::array<DependencyMode, 5> allModes{DependencyMode::all, DependencyMode::selected,
                                                        DependencyMode::inUse, DependencyMode::notInUse,
                                                        DependencyMode::duplicates};

struct ModeInfo {
    DependencyMode mode;
    std::string_view cliName;  // "in-use"
    std::string_view title;    // "In use"
};
const ModeInfo& modeInfo(DependencyMode mode);

// The columns of a table of users of `kind` ("Used by registrations"):
// order number and name; with `viaLiveSets`, registrations also name the
// live sets they reach the used records through ("Via live set").
std::span<const svd::FieldInfo> userColumns(svd::RecordKind kind, bool viaLiveSets = false);

// The columns a list's export adds with its users ("svd-tool list --users"):
// per row, the order numbers of the records of `userKind` that use it.
struct UsedByColumn {
    svd::RecordKind userKind;
    std::string_view key;    // "usedByRegistrations": CSV header
    std::string_view jsonKey;  // "registrations": in a row's "usedBy" object
    std::string_view title;  // "Used by registrations"
};
// None for registrations, which nothing uses.
std::span<const UsedByColumn> usedByColumns(svd::RecordKind kind);

// The submitted text of each search field, in field order; empty = no search.
using SearchTexts = std::array<std::string, svd::searchFieldCount>;

// The lists' only marking; the window maps these to the palette, svd-tool to
// terminal attributes. The names are those of svd-tool list --json.
enum class Color : std::uint8_t { labelColor, secondaryLabelColor, systemPurpleColor, systemBlueColor };
std::string_view colorName(Color color);

struct Cell {
    std::string text;
    Color color = Color::labelColor;
    // A part naming a record the file lacks: its text and colour stay those
    // svd-tool prints (blank); the window shows missingRecordMessage instead.
    std::optional<svd::MissingRecord> missing = std::nullopt;
    // A part the record does not have: the text is notUsedText, which the
    // window shows in the user's language.
    bool notUsed = false;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Order numbers as the cells show them: plain decimal digits.
std::string orderNrText(std::int64_t orderNr);

// An order number as typed: an optional single leading '+' or '-', then
// decimal digits only, within the signed 64-bit range. Absent otherwise.
std::optional<std::int64_t> parseOrderNumber(std::string_view text);

}  // namespace lists
