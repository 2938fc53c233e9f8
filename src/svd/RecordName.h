// A record's own name, held inside the record: names are at most 16
// characters, so decoding one allocates nothing and costs 17 bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace svd {

template <std::size_t Capacity>
class RecordName {
    static_assert(Capacity <= 255);

public:
    constexpr RecordName() = default;
    // Keeps the first Capacity characters of `text`.
    constexpr explicit RecordName(std::string_view text) : size_(static_cast<std::uint8_t>(std::min(text.size(), Capacity))) {
        std::copy_n(text.begin(), size_, chars_.begin());
    }

    constexpr std::string_view view() const { return {chars_.data(), size_}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)

private:
    std::array<char, Capacity> chars_{};
    std::uint8_t size_ = 0;
};

}  // namespace svd
