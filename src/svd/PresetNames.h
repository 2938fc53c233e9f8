// Names of the instrument's built-in sounds (acoustic presets, drum kits) and
// PCM waves. The file stores only their numbers; these turn them into names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "svd/SVDTypes.h"

namespace svd {

using NameTable = std::unordered_map<std::string_view, std::string_view>;

// Built on first use, read-only afterwards.
const NameTable& pianoNameTable();
const NameTable& acousticNameTable();
const NameTable& drumKitNameTable();
const NameTable& pcmWaveNameTable();

// "a b+1" in decimal: the values 64 and 4 give "64 5".
std::string presetKey(std::uint8_t first, std::uint8_t second);

// The preset's name from the table its part type selects; empty when the type
// selects no table (unknown, live set, synth) or the table lacks the key.
std::string_view presetName(std::string_view key, SVDPartType partType);

// Three upper-case hex digits: both digits of the first byte and the high digit
// of the second. Bytes missing from the window count as 0.
std::string pcmWaveKey(std::span<const std::uint8_t> window);

// The wave's name, or empty when the table lacks the key.
std::string_view pcmWaveName(std::string_view key);

}  // namespace svd
