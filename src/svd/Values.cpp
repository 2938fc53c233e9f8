/*
 * Gives enum values their case names from tables indexed by the value's number. Each table follows
 * the declaration order of its enum in Values.h, with "unknown" at 0, so a case added or moved
 * there needs the same change here.
 */
#include "svd/Values.h"

#include <array>

namespace svd {
namespace {

// A value past the end of the table gives an empty string instead of an out-of-bounds read: for
// the file formats, 2 is "jupiter50" and 3 gives the empty string.
template <typename Enum, std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

}  // namespace

std::string_view caseName(SVDFileFormat value) {
    static constexpr std::array<std::string_view, 3> names{"unknown", "jupiter80", "jupiter50"};
    return lookup(names, value);
}

std::string_view caseName(SVDPartTypeMainType value) {
    static constexpr std::array<std::string_view, 5> names{"unknown", "liveSet", "synth", "acoustic",
                                                           "drumSet"};
    return lookup(names, value);
}

std::string_view caseName(SVDPartTypeSubType value) {
    static constexpr std::array<std::string_view, 12> names{
        "unknown",   "liveSet1",  "liveSet2",  "synth1",          "synth2",   "acousticPiano",
        "acoustic1", "acoustic2", "acoustic3", "acousticTWOrgan", "drumSet1", "drumSet2"};
    return lookup(names, value);
}

std::string_view caseName(SVDOscType value) {
    static constexpr std::array<std::string_view, 9> names{"unknown", "saw",   "square",   "pulse", "triangle",
                                                           "sine",    "noise", "superSaw", "pcm"};
    return lookup(names, value);
}

}  // namespace svd
