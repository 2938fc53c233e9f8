// Reads a stream of bytes front to back through a buffer of fixed size, with
// SpanReader's promise: a read either succeeds whole or does nothing, and the
// bytes it returns stay valid until the next read. Only the buffer's worth of
// the stream is ever held, so a file can be decoded without keeping it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>

#include "svd/SpanReader.h"

namespace svd {

// Where a StreamReader's bytes come from.
class ByteStream {
public:
    virtual ~ByteStream() = default;
    // Puts the next bytes at the start of `into`: how many, at most its size;
    // 0 only at the end of the stream.
    virtual std::size_t readSome(std::span<std::uint8_t> into) = 0;
};

class StreamReader : public FieldReads<StreamReader> {
public:
    // The most one read can return: as much as cat reads at a time, few
    // calls for a large file and few fresh pages (a fault each) for any.
    static constexpr std::size_t bufferSize = std::size_t{128} << 10;

    explicit StreamReader(ByteStream& stream)
        : stream_(stream), buffer_(std::make_unique_for_overwrite<std::uint8_t[]>(bufferSize)) {}

    using FieldReads::read;
    // The next `count` bytes (at most bufferSize), or nothing when the stream
    // ends before them.
    std::optional<std::span<const std::uint8_t>> read(std::size_t count) {
        if (!fill(count)) {
            return std::nullopt;
        }
        const std::span<const std::uint8_t> bytes(buffer_.get() + start_, count);
        start_ += count;
        return bytes;
    }

    // Up to the next `count` bytes (at most bufferSize) without reading
    // them: fewer only where the stream ends.
    std::span<const std::uint8_t> peek(std::size_t count) {
        fill(count);
        return {buffer_.get() + start_, std::min(count, end_ - start_)};
    }

private:
    // True once at least `count` unread bytes are in the buffer.
    bool fill(std::size_t count) {
        if (count > bufferSize) {
            throw std::length_error("a read longer than the stream buffer");
        }
        if (end_ - start_ >= count) {
            return true;
        }
        if (atEnd_) {
            return false;
        }
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
        while (end_ < count) {
            const std::size_t n = stream_.readSome({buffer_.get() + end_, bufferSize - end_});
            if (n == 0) {
                atEnd_ = true;
                return false;
            }
            end_ += std::min(n, bufferSize - end_);
        }
        return true;
    }

    ByteStream& stream_;
    std::unique_ptr<std::uint8_t[]> buffer_;
    std::size_t start_ = 0;  // the first unread byte in the buffer
    std::size_t end_ = 0;    // the end of the bytes in the buffer
    bool atEnd_ = false;
};

}  // namespace svd
