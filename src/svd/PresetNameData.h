// The raw entries of the four name tables, each sorted by key without
// repeats; PresetNames looks names up in them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace svd {

struct NameTableEntry {
    std::uint16_t key;
    std::string_view name;
};

// A preset's key: its two stored reference values, the first in the high byte.
constexpr std::uint16_t presetKey(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint16_t>((first << 8) | second);
}

namespace tables {
std::span<const NameTableEntry> pianoNameTableEntries();
std::span<const NameTableEntry> acousticNameTableEntries();
std::span<const NameTableEntry> drumKitNameTableEntries();
std::span<const NameTableEntry> pcmWaveNameTableEntries();
}  // namespace tables

}  // namespace svd
