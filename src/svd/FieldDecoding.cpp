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

SVDPartType partTypeFromByte(std::span<const std::uint8_t> code) {
    return partTypeFromByte(code.empty() ? std::uint8_t{0} : code.front());
}

}  // namespace svd
