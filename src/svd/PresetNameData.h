// The raw entries of the four name tables; PresetNames builds its lookups from them.
#pragma once

#include <span>
#include <string_view>

namespace svd {

struct NameTableEntry {
    std::string_view key;
    std::string_view name;
};

namespace tables {
std::span<const NameTableEntry> pianoNameTableEntries();
std::span<const NameTableEntry> acousticNameTableEntries();
std::span<const NameTableEntry> drumKitNameTableEntries();
std::span<const NameTableEntry> pcmWaveNameTableEntries();
}  // namespace tables

}  // namespace svd
