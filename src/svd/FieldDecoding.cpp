#include "svd/FieldDecoding.h"

#include <algorithm>

namespace svd {

SevenBitValues unpackSevenBit(std::span<const std::uint8_t> window) {
    SevenBitValues result;
    const std::size_t count = std::min(window.size(), SevenBitValues::capacity);
    for (std::size_t k = 0; k < count; ++k) {
        // Value k starts at stream bit 7k; it spans at most two bytes.
        const std::size_t bit = 7 * k;
        const std::size_t byteIndex = bit / 8;
        const unsigned high = window[byteIndex];
        // A one-value window has no second byte; its missing bits read as 0.
        const unsigned low = byteIndex + 1 < window.size() ? window[byteIndex + 1] : 0U;
        const unsigned word = (high << 8) | low;
        const unsigned shift = 9 - static_cast<unsigned>(bit % 8);
        result.values_[k] = static_cast<std::uint8_t>((word >> shift) & 0x7FU);
    }
    result.count_ = count;
    return result;
}

std::string decodeName(std::span<const std::uint8_t> window) {
    const SevenBitValues values = unpackSevenBit(window);
    const auto isTrimmed = [](std::uint8_t c) { return c == ' ' || c == '\t'; };
    const auto* first = std::find_if_not(values.begin(), values.end(), isTrimmed);
    const auto* last = values.end();
    while (last != first && isTrimmed(*(last - 1))) {
        --last;
    }
    return std::string(first, last);
}

std::uint64_t numberFromBytes(std::span<const std::uint8_t> values, unsigned bitsPerValue) {
    std::uint64_t result = 0;
    for (const std::uint8_t value : values) {
        result = (result << bitsPerValue) + value;
    }
    return result;
}

SVDPartType partTypeFromByte(std::uint8_t code) {
    using Main = SVDPartTypeMainType;
    using Sub = SVDPartTypeSubType;
    switch (code) {
    case 0x54: return {Main::liveSet, Sub::liveSet2};
    case 0xD4: return {Main::liveSet, Sub::liveSet1};
    case 0x56: return {Main::drumSet, Sub::drumSet1};
    case 0xD6: return {Main::drumSet, Sub::drumSet2};
    case 0x59: return {Main::acoustic, Sub::acoustic1};
    case 0xD9: return {Main::acoustic, Sub::acoustic2};
    case 0x5A: return {Main::acoustic, Sub::acousticPiano};
    case 0xDA: return {Main::acoustic, Sub::acoustic3};
    case 0x5C: return {Main::acoustic, Sub::acousticTWOrgan};
    case 0x5D: return {Main::synth, Sub::synth2};
    case 0xDD: return {Main::synth, Sub::synth1};
    default: return {Main::unknown, Sub::unknown};
    }
}

SVDPartType partTypeFromByte(std::span<const std::uint8_t> code) {
    return partTypeFromByte(code.empty() ? std::uint8_t{0} : code.front());
}

}  // namespace svd
