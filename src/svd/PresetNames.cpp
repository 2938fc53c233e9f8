#include "svd/PresetNames.h"

#include "svd/PresetNameData.h"

namespace svd {
namespace {

NameTable buildTable(std::span<const NameTableEntry> entries) {
    NameTable table;
    table.reserve(entries.size());
    for (const NameTableEntry& entry : entries) {
        table.emplace(entry.key, entry.name);
    }
    return table;
}

std::string_view find(const NameTable& table, std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? std::string_view{} : found->second;
}

}  // namespace

const NameTable& pianoNameTable() {
    static const NameTable table = buildTable(tables::pianoNameTableEntries());
    return table;
}

const NameTable& acousticNameTable() {
    static const NameTable table = buildTable(tables::acousticNameTableEntries());
    return table;
}

const NameTable& drumKitNameTable() {
    static const NameTable table = buildTable(tables::drumKitNameTableEntries());
    return table;
}

const NameTable& pcmWaveNameTable() {
    static const NameTable table = buildTable(tables::pcmWaveNameTableEntries());
    return table;
}

std::string presetKey(std::uint8_t first, std::uint8_t second) {
    return std::to_string(first) + ' ' + std::to_string(static_cast<unsigned>(second) + 1);
}

std::string_view presetName(std::string_view key, SVDPartType partType) {
    switch (partType.mainType) {
    case SVDPartTypeMainType::acoustic:
        return find(partType.subType == SVDPartTypeSubType::acousticPiano ? pianoNameTable() : acousticNameTable(),
                    key);
    case SVDPartTypeMainType::drumSet:
        return find(drumKitNameTable(), key);
    case SVDPartTypeMainType::unknown:
    case SVDPartTypeMainType::liveSet:
    case SVDPartTypeMainType::synth:
        break;
    }
    return {};
}

std::string pcmWaveKey(std::span<const std::uint8_t> window) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const unsigned first = window.size() > 0 ? window[0] : 0U;
    const unsigned second = window.size() > 1 ? window[1] : 0U;
    return {digits[first >> 4], digits[first & 0xFU], digits[second >> 4]};
}

std::string_view pcmWaveName(std::string_view key) {
    return find(pcmWaveNameTable(), key);
}

}  // namespace svd
