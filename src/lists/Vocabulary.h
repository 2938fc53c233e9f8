// The words the three lists share, each defined once: record kinds, the
// dependency modes, the search fields, the columns of each kind, cells and
// their colours. The window, the rules and svd-tool all read these tables.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lists {

enum class RecordKind : std::uint8_t { registration, liveSet, tone };
inline constexpr std::array<RecordKind, 3> allKinds{RecordKind::registration, RecordKind::liveSet, RecordKind::tone};

struct KindInfo {
    RecordKind kind;
    std::string_view cliName;   // "live-sets": svd-tool's KIND argument
    std::string_view jsonKey;   // "liveSets": the key of the kind in JSON
    std::string_view singular;  // "live set": in messages
    std::string_view title;     // "Live Sets": the tab
};
const KindInfo& kindInfo(RecordKind kind);
std::optional<RecordKind> kindFromCliName(std::string_view name);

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

// The search fields: the record's name, then its parts (registrations:
// upper, lower, solo, percussion), layers (live sets) or partials (tones).
enum class SearchField : std::uint8_t { name, part1, part2, part3, part4 };
inline constexpr std::size_t searchFieldCount = 5;

// The submitted text of each search field, in field order; empty = no search.
using SearchTexts = std::array<std::string, searchFieldCount>;

enum class ColumnId : std::uint8_t { orderNr, name, part1, part2, part3, part4 };

// The search field that searches a column's names; none for the order number.
std::optional<SearchField> searchFieldOf(ColumnId column);

struct Column {
    ColumnId id;
    std::string_view key;          // "upper": CSV header and JSON key
    std::string_view title;        // "Upper": the table header
    std::string_view sortKey;      // "upperName": svd-tool --sort
    std::string_view searchTitle;  // "Search upper parts": the search field's placeholder
    int width;                     // preferred width in pixels at the default font
};

// The columns of a kind's main table, in table order.
std::span<const Column> columns(RecordKind kind);
const Column* findColumn(RecordKind kind, ColumnId id);
const Column* findColumnBySortKey(RecordKind kind, std::string_view sortKey);

// The columns of a table of users of `kind` ("Used by registrations"):
// order number and name; with `viaLiveSets`, registrations also say whether
// they reach the used record only through a live set ("Via live set").
std::span<const Column> userColumns(RecordKind kind, bool viaLiveSets = false);

// The lists' only marking; the window maps these to the palette, svd-tool to
// terminal attributes. The names are those of svd-tool list --json.
enum class Color : std::uint8_t { labelColor, secondaryLabelColor, systemPurpleColor, systemBlueColor };
std::string_view colorName(Color color);

struct Cell {
    std::string text;
    Color color = Color::labelColor;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// Order numbers as the cells show them: plain decimal digits.
std::string orderNrText(std::int64_t orderNr);

// An order number as typed: an optional single leading '+' or '-', then
// decimal digits only, within the signed 64-bit range. Absent otherwise.
std::optional<std::int64_t> parseOrderNumber(std::string_view text);

}  // namespace lists
