#include "lists/RecordCells.h"

#include <array>

namespace lists {

namespace {

// A part that plays a record of the file is dimmed when that record is the
// initial one; presets are coloured by kind; a partial's oscillator is
// never drawn in the normal colour: PCM waves purple, the others blue.
Color partColor(const svd::FieldValue& value) {
    if (value.liveSet != nullptr) return value.liveSet->isInit() ? Color::secondaryLabelColor : Color::labelColor;
    if (value.tone != nullptr) return value.tone->isInit() ? Color::secondaryLabelColor : Color::labelColor;
    if (value.oscillator) return *value.oscillator == svd::SVDOscType::pcm ? Color::systemPurpleColor : Color::systemBlueColor;
    switch (value.partType.value_or(svd::SVDPartType{}).mainType) {
    case svd::SVDPartTypeMainType::acoustic: return Color::systemPurpleColor;
    case svd::SVDPartTypeMainType::drumSet: return Color::systemBlueColor;
    case svd::SVDPartTypeMainType::unknown:
    case svd::SVDPartTypeMainType::liveSet:
    case svd::SVDPartTypeMainType::synth: break;
    }
    return Color::labelColor;
}

}  // namespace

Cell fieldCell(const svd::FieldInfo& field, const svd::FieldValue& value, bool initialRow) {
    if (!value.text) return {std::string(notUsedText), Color::secondaryLabelColor, std::nullopt, true};
    Color color = Color::labelColor;
    if (initialRow) {
        color = Color::secondaryLabelColor;
    } else if (field.role == svd::FieldRole::part || field.role == svd::FieldRole::partial) {
        color = partColor(value);
    }
    return {std::string(*value.text), color, value.missing};
}

svd::Message missingRecordMessage(const svd::MissingRecord& missing) {
    // Whole texts per kind, so that each language words them its own way.
    static constexpr std::array<std::string_view, 3> texts{
        SVD_TRANSLATABLE("Messages", "(missing registration %1)"),
        SVD_TRANSLATABLE("Messages", "(missing live set %1)"),
        SVD_TRANSLATABLE("Messages", "(missing tone %1)"),
    };
    return {texts[static_cast<std::size_t>(missing.kind)], {orderNrText(missing.orderNr)}, {}};
}

std::string viaLiveSetsText(std::span<const svd::SVDLiveSet* const> liveSets) {
    std::string text;
    for (const svd::SVDLiveSet* liveSet : liveSets) {
        if (!text.empty()) text += "; ";
        text += orderNrText(liveSet->orderNr());
        text += ' ';
        text += liveSet->liveName();
    }
    return text;
}

}  // namespace lists
