#include "lists/Vocabulary.h"

#include <algorithm>
#include <charconv>

namespace lists {

namespace {

constexpr std::array<KindInfo, 3> kinds{{
    {RecordKind::registration, "registrations", "registrations", "registration", "Registrations"},
    {RecordKind::liveSet, "live-sets", "liveSets", "live set", "Live Sets"},
    {RecordKind::tone, "tones", "tones", "tone", "Tones"},
}};

constexpr std::array<ModeInfo, 5> modes{{
    {DependencyMode::all, "all", "All"},
    {DependencyMode::selected, "selected", "Selected"},
    {DependencyMode::inUse, "in-use", "In use"},
    {DependencyMode::notInUse, "not-in-use", "Not in use"},
    {DependencyMode::duplicates, "duplicates", "Duplicates"},
}};

constexpr Column orderColumn{ColumnId::orderNr, "orderNr", "#", "orderNr", "", 56};

constexpr std::array<Column, 6> registrationColumns{{
    orderColumn,
    {ColumnId::name, "name", "Name", "regName", "Search names", 170},
    {ColumnId::part1, "upper", "Upper", "upperName", "Upper", 160},
    {ColumnId::part2, "lower", "Lower", "lowerName", "Lower", 160},
    {ColumnId::part3, "solo", "Solo", "soloName", "Solo", 160},
    {ColumnId::part4, "perc", "Percussion", "percName", "Percussion", 160},
}};

constexpr std::array<Column, 6> liveSetColumns{{
    orderColumn,
    {ColumnId::name, "name", "Name", "liveName", "Search names", 170},
    {ColumnId::part1, "layer1", "Layer 1", "layer1Name", "Layer 1", 150},
    {ColumnId::part2, "layer2", "Layer 2", "layer2Name", "Layer 2", 150},
    {ColumnId::part3, "layer3", "Layer 3", "layer3Name", "Layer 3", 150},
    {ColumnId::part4, "layer4", "Layer 4", "layer4Name", "Layer 4", 150},
}};

constexpr std::array<Column, 5> toneColumns{{
    orderColumn,
    {ColumnId::name, "name", "Name", "toneName", "Search names", 150},
    {ColumnId::part1, "partial1", "Partial 1", "partial1Name", "Partial 1", 130},
    {ColumnId::part2, "partial2", "Partial 2", "partial2Name", "Partial 2", 130},
    {ColumnId::part3, "partial3", "Partial 3", "partial3Name", "Partial 3", 130},
}};

constexpr std::array<Column, 2> registrationUserColumns{{
    orderColumn,
    {ColumnId::name, "name", "Registration", "regName", "", 160},
}};

constexpr std::array<Column, 3> registrationUserColumnsVia{{
    orderColumn,
    {ColumnId::name, "name", "Registration", "regName", "", 160},
    {ColumnId::part1, "viaLiveSet", "Via live set", "viaLiveSet", "", 90},
}};

constexpr std::array<Column, 2> liveSetUserColumns{{
    orderColumn,
    {ColumnId::name, "name", "Live set", "liveName", "", 160},
}};

constexpr std::array<Column, 2> toneUserColumns{{
    orderColumn,
    {ColumnId::name, "name", "Tone", "toneName", "", 160},
}};

}  // namespace

const KindInfo& kindInfo(RecordKind kind) { return kinds[static_cast<std::size_t>(kind)]; }

std::optional<RecordKind> kindFromCliName(std::string_view name) {
    for (const KindInfo& info : kinds) {
        if (info.cliName == name) return info.kind;
    }
    return std::nullopt;
}

const ModeInfo& modeInfo(DependencyMode mode) { return modes[static_cast<std::size_t>(mode)]; }

std::optional<SearchField> searchFieldOf(ColumnId column) {
    if (column == ColumnId::orderNr) return std::nullopt;
    return static_cast<SearchField>(static_cast<int>(column) - 1);
}

std::span<const Column> columns(RecordKind kind) {
    switch (kind) {
    case RecordKind::registration: return registrationColumns;
    case RecordKind::liveSet: return liveSetColumns;
    case RecordKind::tone: return toneColumns;
    }
    return {};
}

const Column* findColumn(RecordKind kind, ColumnId id) {
    const auto all = columns(kind);
    const auto found = std::find_if(all.begin(), all.end(), [id](const Column& column) { return column.id == id; });
    return found != all.end() ? &*found : nullptr;
}

const Column* findColumnBySortKey(RecordKind kind, std::string_view sortKey) {
    const auto all = columns(kind);
    const auto found =
        std::find_if(all.begin(), all.end(), [sortKey](const Column& column) { return column.sortKey == sortKey; });
    return found != all.end() ? &*found : nullptr;
}

std::span<const Column> userColumns(RecordKind kind, bool viaLiveSets) {
    switch (kind) {
    case RecordKind::registration:
        if (viaLiveSets) return registrationUserColumnsVia;
        return registrationUserColumns;
    case RecordKind::liveSet: return liveSetUserColumns;
    case RecordKind::tone: return toneUserColumns;
    }
    return {};
}

std::string_view colorName(Color color) {
    switch (color) {
    case Color::labelColor: return "labelColor";
    case Color::secondaryLabelColor: return "secondaryLabelColor";
    case Color::systemPurpleColor: return "systemPurpleColor";
    case Color::systemBlueColor: return "systemBlueColor";
    }
    return "labelColor";
}

std::string orderNrText(std::int64_t orderNr) { return std::to_string(orderNr); }

std::optional<std::int64_t> parseOrderNumber(std::string_view text) {
    // from_chars takes a '-' but no '+'; the digits must follow the sign directly.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = !text.empty() && (text.front() == '+' || negative) ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const std::string_view number = negative ? text : digits;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace lists
