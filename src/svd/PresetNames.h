// Names of the instrument's built-in sounds (acoustic presets, drum kits) and
// PCM waves. The file stores only their numbers; these turn them into names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "svd/PresetNameData.h"
#include "svd/Values.h"

namespace svd {

// A table: its entries sorted by key. Preset keys are presetKey() of the two
// stored values; the instrument shows them as "first second+1" ("67 1" is
// presetKey(67, 0)). PCM wave keys are pcmWaveKey() values.
using NameTable = std::span<const NameTableEntry>;

NameTable pianoNameTable();
NameTable acousticNameTable();
NameTable drumKitNameTable();
NameTable pcmWaveNameTable();

// The name stored under `key`, or empty when the table lacks it.
std::string_view nameFor(NameTable table, std::uint16_t key);

// The preset's name from the table its part type selects; empty when the type
// selects no table (unknown, live set, synth) or the table lacks the key.
std::string_view presetName(std::uint8_t first, std::uint8_t second, SVDPartType partType);

// The instrument's text form of a preset key: "67 1" for the values 67 and 0.
std::string presetKeyText(std::uint16_t key);

// The wave number of a PCM partial: both hex digits of the first byte and the
// high digit of the second (the bytes 17 C5 give 0x17C).
constexpr std::uint16_t pcmWaveKey(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint16_t>((first << 4) | (second >> 4));
}

// The key's three upper-case hex digits ("17C").
std::string pcmWaveKeyText(std::uint16_t key);

// The wave's name, or empty when the table lacks the key.
std::string_view pcmWaveName(std::uint16_t key);

}  // namespace svd
