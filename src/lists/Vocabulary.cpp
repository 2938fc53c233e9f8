/*
 * Holds the constant tables and hands out references or spans into them, so looking up a mode or a
 * set of columns copies nothing. modeInfo indexes its table by the enum value, while the column
 * lookups and colorName switch on the kind or colour. The order-number functions convert between
 * integers and text.
 */
#include "lists/Vocabulary.h"

#include <algorithm>
#include <charconv>

namespace lists {

namespace {

// Entries must stand in the order of the enumerators, because modeInfo takes the enum value as the
// index: inUse is 2 and finds the third entry.
constexpr std::array<ModeInfo, 5> modes{{
    {DependencyMode::all, "all", SVD_TRANSLATABLE("Vocabulary", "All")},
    {DependencyMode::selected, "selected", SVD_TRANSLATABLE("Vocabulary", "Selected")},
    {DependencyMode::inUse, "in-use", SVD_TRANSLATABLE("Vocabulary", "In use")},
    {DependencyMode::notInUse, "not-in-use", SVD_TRANSLATABLE("Vocabulary", "Not in use")},
    {DependencyMode::duplicates, "duplicates", SVD_TRANSLATABLE("Vocabulary", "Duplicates")},
}};

using svd::FieldId;
using svd::FieldInfo;
using svd::FieldRole;

constexpr const FieldInfo& orderColumn = svd::orderNrField;

// Title and sort key differ per kind, but the field id stays name, by which UserList::cell finds
// the text.
constexpr FieldInfo userNameColumn(std::string_view title, std::string_view sortKey) {
    return {FieldId::name, FieldRole::name, "name", title, sortKey, "name", std::nullopt, "", 160};
}

constexpr std::array<FieldInfo, 2> registrationUserColumns{
    {orderColumn, userNameColumn(SVD_TRANSLATABLE("Vocabulary", "Registration"), "regName")}};

constexpr std::array<FieldInfo, 3> registrationUserColumnsVia{{
    orderColumn,
    userNameColumn(SVD_TRANSLATABLE("Vocabulary", "Registration"), "regName"),
    {FieldId::viaLiveSet, FieldRole::other, "viaLiveSet", SVD_TRANSLATABLE("Vocabulary", "Via live set"), "viaLiveSet",
     "via live set", std::nullopt,
     "", 180},
}};

constexpr std::array<FieldInfo, 2> liveSetUserColumns{
    {orderColumn, userNameColumn(SVD_TRANSLATABLE("Vocabulary", "Live set"), "liveName")}};

constexpr std::array<FieldInfo, 2> toneUserColumns{
    {orderColumn, userNameColumn(SVD_TRANSLATABLE("Vocabulary", "Tone"), "toneName")}};

}  // namespace

const ModeInfo& modeInfo(DependencyMode mode) { return modes[static_cast<std::size_t>(mode)]; }

std::span<const FieldInfo> userColumns(svd::RecordKind kind, bool viaLiveSets) {
    switch (kind) {
    case svd::RecordKind::registration:
        if (viaLiveSets) return registrationUserColumnsVia;
        return registrationUserColumns;
    case svd::RecordKind::liveSet: return liveSetUserColumns;
    case svd::RecordKind::tone: return toneUserColumns;
    }
    return {};
}

std::span<const UsedByColumn> usedByColumns(svd::RecordKind kind) {
    // Static, because the returned spans point into it after the call ends. The live-set entry
    // stands first so that subspan(1) can drop it, leaving live sets with registrations as their
    // only users.
    static constexpr std::array<UsedByColumn, 2> tone{{
        {svd::RecordKind::liveSet, "usedByLiveSets", "liveSets", "Used by live sets"},
        {svd::RecordKind::registration, "usedByRegistrations", "registrations", "Used by registrations"},
    }};
    switch (kind) {
    case svd::RecordKind::registration: return {};
    case svd::RecordKind::liveSet: return std::span(tone).subspan(1);
    case svd::RecordKind::tone: return tone;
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
    // Strips one sign at most: "+-5" leaves "-5", which the digit check rejects; a lone "+" leaves
    // nothing and is rejected as empty.
    const std::string_view digits = !text.empty() && (text.front() == '+' || negative) ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // The minus stays in, so the lowest value, -9223372036854775808, parses; its digits alone
    // would overflow.
    const std::string_view number = negative ? text : digits;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // Digits beyond the range, such as 9223372036854775808, pass the digit check and are turned
    // away here.
    if (error != std::errc() || end != number.data() + number.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace lists
