#include "lists/RecordTraits.h"

#include <array>

#include "lists/NameOrder.h"

namespace lists {

namespace {

using svd::SVDPartTypeMainType;

constexpr std::string_view initRegistration = "INIT REGIST";
constexpr std::string_view initLiveSet = "INIT LIVESET";
constexpr std::string_view initTone = "INIT SYNTH";
constexpr std::string_view notUsed = "NOT USED";

std::optional<std::string_view> view(const std::optional<std::string>& text) {
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// A part that plays a tone of the file or a preset: dimmed in an initial row
// and for the initial tone; presets coloured by kind.
Color partColor(bool initialRow, const svd::SVDTone* tone, const std::optional<svd::SVDPartType>& partType,
                std::string_view name) {
    if (initialRow) {
        return Color::secondaryLabelColor;
    }
    if (tone != nullptr) {
        return name == initTone ? Color::secondaryLabelColor : Color::labelColor;
    }
    switch (partType.value_or(svd::SVDPartType{}).mainType) {
    case SVDPartTypeMainType::acoustic: return Color::systemPurpleColor;
    case SVDPartTypeMainType::drumSet: return Color::systemBlueColor;
    case SVDPartTypeMainType::unknown:
    case SVDPartTypeMainType::liveSet:
    case SVDPartTypeMainType::synth: break;
    }
    return Color::labelColor;
}

// A live set used as upper or lower part: dimmed in an initial row and for
// the initial live set.
Cell liveSetPartCell(bool initialRow, const std::optional<std::string>& name) {
    const std::string text = name.value_or("");
    return {text, initialRow || text == initLiveSet ? Color::secondaryLabelColor : Color::labelColor};
}

Cell nameCell(const std::string& name, bool initialRow) {
    return {name, initialRow ? Color::secondaryLabelColor : Color::labelColor};
}

// The index of `column` among `names`, or `names.size()`.
std::size_t indexOf(std::span<const std::string_view> names, std::string_view column) {
    std::size_t index = 0;
    while (index < names.size() && names[index] != column) {
        ++index;
    }
    return index;
}

}  // namespace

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

int compareSortValues(const SortValue& a, const SortValue& b) {
    if (a.index() != b.index()) {
        return a.index() < b.index() ? -1 : 1;
    }
    if (const auto* x = std::get_if<std::int64_t>(&a)) {
        const std::int64_t y = std::get<std::int64_t>(b);
        return *x == y ? 0 : (*x < y ? -1 : 1);
    }
    if (const auto* x = std::get_if<std::string_view>(&a)) {
        return compareNames(*x, std::get<std::string_view>(b));
    }
    return 0;
}

// Registrations

std::optional<std::string_view> RecordTraits<svd::SVDRegistration>::searchName(const Record& record,
                                                                                SearchField field) {
    switch (field) {
    case SearchField::name: return record.regName();
    case SearchField::layer1: return view(record.upperName());
    case SearchField::layer2: return view(record.lowerName());
    case SearchField::layer3: return view(record.soloName());
    case SearchField::layer4: return view(record.percName());
    }
    return std::nullopt;
}

std::span<const std::string_view> RecordTraits<svd::SVDRegistration>::sortKeys() {
    static constexpr std::array<std::string_view, 6> keys{"orderNr",   "regName",  "upperName",
                                                          "lowerName", "soloName", "percName"};
    return keys;
}

std::span<const std::string_view> RecordTraits<svd::SVDRegistration>::columns() {
    static constexpr std::array<std::string_view, 6> names{"orderNr", "name", "upper", "lower", "solo", "perc"};
    return names;
}

Cell RecordTraits<svd::SVDRegistration>::cell(const Record& record, std::string_view column,
                                              const svd::SVDFile* file) {
    const bool initialRow = record.regName() == initRegistration;
    switch (indexOf(columns(), column)) {
    case 0: return {orderNrText(record.orderNr()), Color::labelColor};
    case 1: return nameCell(record.regName(), initialRow);
    case 2: return liveSetPartCell(initialRow, record.upperName());
    case 3:
        if (file == nullptr) {
            return {};
        }
        if (file->fileFormat() != svd::SVDFileFormat::jupiter80) {
            return {std::string(notUsed), Color::secondaryLabelColor};
        }
        return liveSetPartCell(initialRow, record.lowerName());
    case 4: {
        const std::string name = record.soloName().value_or("");
        return {name, partColor(initialRow, record.soloTone(), record.soloToneType(), name)};
    }
    case 5: {
        const std::string name = record.percName().value_or("");
        return {name, partColor(initialRow, record.percTone(), record.percToneType(), name)};
    }
    default: return {};
    }
}

// Live sets

std::optional<std::string_view> RecordTraits<svd::SVDLiveSet>::searchName(const Record& record, SearchField field) {
    if (field == SearchField::name) {
        return record.liveName();
    }
    return record.layerName(static_cast<std::size_t>(field) - 1);
}

std::span<const std::string_view> RecordTraits<svd::SVDLiveSet>::sortKeys() {
    static constexpr std::array<std::string_view, 6> keys{"orderNr",    "liveName",   "layer1Name",
                                                          "layer2Name", "layer3Name", "layer4Name"};
    return keys;
}

std::span<const std::string_view> RecordTraits<svd::SVDLiveSet>::columns() {
    static constexpr std::array<std::string_view, 6> names{"orderNr", "name",   "layer1",
                                                           "layer2",  "layer3", "layer4"};
    return names;
}

Cell RecordTraits<svd::SVDLiveSet>::cell(const Record& record, std::string_view column, const svd::SVDFile*) {
    const bool initialRow = record.liveName() == initLiveSet;
    const std::size_t index = indexOf(columns(), column);
    if (index == 0) {
        return {orderNrText(record.orderNr()), Color::labelColor};
    }
    if (index == 1) {
        return nameCell(record.liveName(), initialRow);
    }
    const std::size_t layer = index - 2;
    if (index >= columns().size() || layer >= record.layerNames().size()) {
        return {};
    }
    const std::string& name = record.layerNames()[layer];
    return {name, partColor(initialRow, record.layerTones()[layer], record.layerToneTypes()[layer], name)};
}

// Tones

std::optional<std::string_view> RecordTraits<svd::SVDTone>::searchName(const Record& record, SearchField field) {
    switch (field) {
    case SearchField::name: return record.toneName();
    case SearchField::layer1: return record.partial1Name();
    case SearchField::layer2: return record.partial2Name();
    case SearchField::layer3: return record.partial3Name();
    case SearchField::layer4: break;  // a tone has three partials
    }
    return std::nullopt;
}

std::span<const std::string_view> RecordTraits<svd::SVDTone>::sortKeys() {
    static constexpr std::array<std::string_view, 5> keys{"orderNr", "toneName", "partial1Name", "partial2Name",
                                                          "partial3Name"};
    return keys;
}

std::span<const std::string_view> RecordTraits<svd::SVDTone>::columns() {
    static constexpr std::array<std::string_view, 5> names{"orderNr", "name", "partial1", "partial2", "partial3"};
    return names;
}

Cell RecordTraits<svd::SVDTone>::cell(const Record& record, std::string_view column, const svd::SVDFile*) {
    const bool initialRow = record.toneName() == initTone;
    const std::size_t index = indexOf(columns(), column);
    if (index == 0) {
        return {orderNrText(record.orderNr()), Color::labelColor};
    }
    if (index == 1) {
        return nameCell(record.toneName(), initialRow);
    }
    if (index >= columns().size()) {
        return {};
    }
    const std::size_t partial = index - 2;
    // Partials are never drawn in the normal colour: PCM waves purple, oscillators blue.
    const Color color = initialRow ? Color::secondaryLabelColor
                        : record.partialOscTypes()[partial] == svd::SVDOscType::pcm ? Color::systemPurpleColor
                                                                                     : Color::systemBlueColor;
    return {record.partialNames()[partial], color};
}

}  // namespace lists
