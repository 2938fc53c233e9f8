// Turning the bytes of a record field into values: 7-bit unpacking, names,
// numbers and part types. Every function reads only the span it is given.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "svd/RecordName.h"
#include "svd/Values.h"

namespace svd {

// The values of one packed field; fields hold at most 16 values, so they
// live inline and decoding a record allocates nothing for them.
class SevenBitValues {
public:
    static constexpr std::size_t capacity = 16;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::uint8_t operator[](std::size_t index) const { return values_[index]; }
    std::span<const std::uint8_t> span() const { return {values_.data(), count_}; }
    const std::uint8_t* begin() const { return values_.data(); }
    const std::uint8_t* end() const { return values_.data() + count_; }

private:
    friend SevenBitValues unpackSevenBit(std::span<const std::uint8_t> window);
    std::array<std::uint8_t, capacity> values_{};
    std::size_t count_ = 0;
};

// Unpacks as many 7-bit values as the window has bytes (at most 16). The window
// is read as one bit stream, most significant bit of its first byte first;
// value k is stream bits 7k to 7k+6, so eight values fill seven bytes and the
// last bytes of the window contribute nothing.
SevenBitValues unpackSevenBit(std::span<const std::uint8_t> window);

// The same for a window whose size is known at compile time, as every field
// of a record is: unrolled, with no count to carry.
template <std::size_t N>
std::array<std::uint8_t, N> unpackSevenBit(std::span<const std::uint8_t, N> window) {
    static_assert(N <= SevenBitValues::capacity);
    std::array<std::uint8_t, N> values{};
    // Eight values fill seven bytes: each group of seven is read as one
    // number, and the values are cut from it; bytes past the window read as 0.
#pragma GCC unroll 2
    for (std::size_t group = 0; group * 8 < N; ++group) {
        std::uint64_t bits = 0;
        if (std::endian::native == std::endian::little && group * 7 + 8 <= N) {
            // The group's seven bytes and the next, in one load.
            std::memcpy(&bits, window.data() + group * 7, 8);
            bits = __builtin_bswap64(bits) >> 8;
        } else {
#pragma GCC unroll 7
            for (std::size_t b = 0; b < 7; ++b) {
                const std::size_t index = group * 7 + b;
                bits = (bits << 8) | (index < N ? window[index] : 0U);
            }
        }
#pragma GCC unroll 8
        for (std::size_t k = 0; k < 8; ++k) {
            if (group * 8 + k < N) {
                values[group * 8 + k] = static_cast<std::uint8_t>((bits >> (49 - 7 * k)) & 0x7FU);
            }
        }
    }
    return values;
}

// A name stored as packed 7-bit ASCII, one character per value; spaces and tabs
// are trimmed at both ends, everything else (a value 0 included) is kept.
std::string decodeName(std::span<const std::uint8_t> window);

template <std::size_t N>
RecordName<N> decodeName(std::span<const std::uint8_t, N> window) {
    const std::array<std::uint8_t, N> values = unpackSevenBit(window);
    std::size_t first = 0;
    std::size_t last = N;
    while (first < last && (values[first] == ' ' || values[first] == '\t')) ++first;
    while (last > first && (values[last - 1] == ' ' || values[last - 1] == '\t')) --last;
    return RecordName<N>(std::string_view(reinterpret_cast<const char*>(values.data()) + first, last - first));
}

// The values read as one positional number, most significant value first,
// with radix 2^bitsPerValue (8 for the section counts, 7 for references).
inline std::uint64_t numberFromBytes(std::span<const std::uint8_t> values, unsigned bitsPerValue) {
    std::uint64_t result = 0;
    for (const std::uint8_t value : values) {
        result = (result << bitsPerValue) + value;
    }
    return result;
}

// Classifies a part type code (the first byte; 0 when there is none).
SVDPartType partTypeFromByte(std::span<const std::uint8_t> code);
inline SVDPartType partTypeFromByte(std::uint8_t code) {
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

}  // namespace svd
