/*
 * Turns stored preset and wave numbers into names. The part type picks one sorted table, the two
 * bytes form the key, and nameFor searches for it; two helpers write keys as text.
 */
#include "svd/PresetNames.h"

#include <algorithm>

namespace svd {

NameTable pianoNameTable() { return tables::pianoNameTableEntries(); }
NameTable acousticNameTable() { return tables::acousticNameTableEntries(); }
NameTable drumKitNameTable() { return tables::drumKitNameTableEntries(); }
NameTable pcmWaveNameTable() { return tables::pcmWaveNameTableEntries(); }

std::string_view nameFor(NameTable table, std::uint16_t key) {
    const auto found = std::ranges::lower_bound(table, key, std::ranges::less{}, &NameTableEntry::key);
    // lower_bound stops at the first key not below the wanted one, so a hit still needs the
    // equality test: wave 0x133 stops at 0x134 and yields an empty name. The end test must come
    // first.
    return found != table.end() && found->key == key ? found->name : std::string_view{};
}

std::string_view presetName(std::uint8_t first, std::uint8_t second, SVDPartType partType) {
    const std::uint16_t key = presetKey(first, second);
    switch (partType.mainType) {
    case SVDPartTypeMainType::acoustic:
        return nameFor(partType.subType == SVDPartTypeSubType::acousticPiano ? pianoNameTable() : acousticNameTable(),
                       key);
    case SVDPartTypeMainType::drumSet:
        return nameFor(drumKitNameTable(), key);
    // These types have no preset table; a synth part's name comes from its tone in partName.
    case SVDPartTypeMainType::unknown:
    case SVDPartTypeMainType::liveSet:
    case SVDPartTypeMainType::synth:
        break;
    }
    return {};
}

std::string presetKeyText(std::uint16_t key) {
    return std::to_string(key >> 8) + ' ' + std::to_string((key & 0xFFU) + 1);
}

std::string pcmWaveKeyText(std::uint16_t key) {
    static constexpr char digits[] = "0123456789ABCDEF";
    // Takes four bits at a time, so 0x17C gives 1, 7 and C; bits above the lowest twelve are
    // dropped.
    return {digits[(key >> 8) & 0xFU], digits[(key >> 4) & 0xFU], digits[key & 0xFU]};
}

std::string_view pcmWaveName(std::uint16_t key) { return nameFor(pcmWaveNameTable(), key); }

}  // namespace svd
