// Reads a span of bytes front to back. A read either succeeds whole or does
// nothing: on failure it returns nothing and the position does not move. This
// is the one place where the file's bytes are checked against their end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace svd {

class SpanReader {
public:
    explicit SpanReader(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }

    // The next `count` bytes, or nothing when fewer remain.
    std::optional<std::span<const std::uint8_t>> read(std::size_t count) {
        if (count > remaining()) {
            return std::nullopt;
        }
        const auto bytes = data_.subspan(position_, count);
        position_ += count;
        return bytes;
    }

    // The next `N` bytes as a span of fixed extent, so that fields inside it
    // can be taken at compile-time-checked offsets.
    template <std::size_t N>
    std::optional<std::span<const std::uint8_t, N>> read() {
        const auto bytes = read(N);
        if (!bytes) {
            return std::nullopt;
        }
        return bytes->template first<N>();
    }

    bool skip(std::size_t count) { return read(count).has_value(); }

    std::optional<std::uint8_t> readU8() {
        const auto bytes = read<1>();
        return bytes ? std::optional<std::uint8_t>((*bytes)[0]) : std::nullopt;
    }

    std::optional<std::uint32_t> readU32BigEndian() {
        const auto bytes = read<4>();
        if (!bytes) {
            return std::nullopt;
        }
        const auto& b = *bytes;
        return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
               std::uint32_t{b[3]};
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

}  // namespace svd
