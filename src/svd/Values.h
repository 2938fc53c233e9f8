// The small value types that the records and the lists share.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace svd {

enum class SVDFileFormat : std::uint8_t { unknown, jupiter80, jupiter50 };

enum class SVDPartTypeMainType : std::uint8_t { unknown, liveSet, synth, acoustic, drumSet };

enum class SVDPartTypeSubType : std::uint8_t {
    unknown,
    liveSet1,
    liveSet2,
    synth1,
    synth2,
    acousticPiano,
    acoustic1,
    acoustic2,
    acoustic3,
    acousticTWOrgan,
    drumSet1,
    drumSet2,
};

// What kind of sound a registration part or a live set layer plays.
struct SVDPartType {
    SVDPartTypeMainType mainType = SVDPartTypeMainType::unknown;
    SVDPartTypeSubType subType = SVDPartTypeSubType::unknown;

    friend bool operator==(const SVDPartType&, const SVDPartType&) = default;
};

// Oscillator of a tone partial; decoding never yields `unknown`.
enum class SVDOscType : std::uint8_t { unknown, saw, square, pulse, triangle, sine, noise, superSaw, pcm };

// The case names, as scripts and the lists see them ("acousticPiano", "superSaw").
std::string_view caseName(SVDFileFormat value);
std::string_view caseName(SVDPartTypeMainType value);
std::string_view caseName(SVDPartTypeSubType value);
std::string_view caseName(SVDOscType value);

}  // namespace svd

template <>
struct std::hash<svd::SVDPartType> {
    std::size_t operator()(const svd::SVDPartType& type) const noexcept {
        return (static_cast<std::size_t>(type.mainType) << 8) | static_cast<std::size_t>(type.subType);
    }
};
