#include "svd/SVDFileLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "svd/LargeBlocks.h"
#include "svd/StreamReader.h"

namespace svd {

namespace {

std::string cannotBeRead(const std::string& reason) { return "cannot be read: " + reason; }

std::string tooLarge() {
    return "too large: more than " + std::to_string(maxSVDFileSize >> 20) + " MiB, which no backup reaches";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads into `buffer` until it is full or the file ends; the bytes read, or
// -1 on a read error.
std::int64_t readFully(int fd, std::uint8_t* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

struct Bytes {
    SVDFileStorage data{nullptr, nullptr};
    std::size_t size = 0;
};

SVDFileStorage allocate(std::size_t size) {
    return {static_cast<std::uint8_t*>(allocateBlock(size)), [](std::uint8_t* bytes) { releaseBlock(bytes); }};
}

// The file's bytes: one buffer of the size fstat gave, filled by one read
// loop. Only a file that grew meanwhile costs more: its buffer doubles.
std::string readAll(int fd, std::size_t expectedSize, Bytes& bytes) {
    std::size_t capacity = expectedSize;
    bytes.data = allocate(capacity);
    for (;;) {
        const std::int64_t n = readFully(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        if (n < 0) {
            return cannotBeRead("a read error occurred");
        }
        bytes.size += static_cast<std::size_t>(n);
        if (bytes.size < capacity) {
            return {};  // the end, possibly earlier than fstat said
        }
        std::uint8_t probe = 0;
        const std::int64_t more = readFully(fd, &probe, 1);
        if (more < 0) {
            return cannotBeRead("a read error occurred");
        }
        if (more == 0) {
            return {};
        }
        // The file grew while it was read.
        if (capacity >= maxSVDFileSize) {
            return tooLarge();
        }
        const std::size_t grown = std::min<std::size_t>(std::max<std::size_t>(2 * capacity, 1 << 16), maxSVDFileSize);
        SVDFileStorage larger = allocate(grown);
        std::memcpy(larger.get(), bytes.data.get(), bytes.size);
        larger[bytes.size++] = probe;
        bytes.data = std::move(larger);
        capacity = grown;
    }
}

// An open file read front to back, at most maxSVDFileSize bytes of it; a read
// error or a file grown past the limit ends the stream and is kept.
class DescriptorStream : public ByteStream {
public:
    explicit DescriptorStream(int fd) : fd_(fd) {}

    std::size_t readSome(std::span<std::uint8_t> into) override {
        if (!error_.empty()) {
            return 0;
        }
        const std::int64_t n = readFully(fd_, into.data(), into.size());
        if (n < 0) {
            error_ = cannotBeRead("a read error occurred");
            return 0;
        }
        total_ += static_cast<std::uint64_t>(n);
        if (total_ > maxSVDFileSize) {
            error_ = tooLarge();
            return 0;
        }
        return static_cast<std::size_t>(n);
    }

    const std::string& error() const { return error_; }

private:
    int fd_;
    std::uint64_t total_ = 0;
    std::string error_;
};

}  // namespace

std::string describeProblem(SVDFileProblem problem) {
    switch (problem) {
    case SVDFileProblem::noSVDSignature:
        return "not an SVD file: no \"SVD\" signature at byte 2";
    case SVDFileProblem::noREGBlock:
        return "not an SVD file: no \"REG\" block at byte 16";
    case SVDFileProblem::none:
        break;
    }
    return {};
}

SVDFileLoadResult loadSVDFile(const std::filesystem::path& path, SVDFileBytes keep) {
    // Non-blocking, so that opening a FIFO never waits for a writer; the
    // checks below refuse it before any read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return {nullptr, cannotBeRead(std::strerror(errno))};
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return {nullptr, cannotBeRead(std::strerror(errno))};
    }
    if (S_ISDIR(status.st_mode)) {
        return {nullptr, cannotBeRead("it is a folder")};
    }
    if (!S_ISREG(status.st_mode)) {
        return {nullptr, "not a regular file"};
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxSVDFileSize) {
        return {nullptr, tooLarge()};
    }
    return loadSVDFile(fd.get(), static_cast<std::uint64_t>(status.st_size), keep);
}

SVDFileLoadResult loadSVDFile(int fd, std::uint64_t expectedSize, SVDFileBytes keep) {
    if (expectedSize > maxSVDFileSize) {
        return {nullptr, tooLarge()};
    }
    try {
        if (keep == SVDFileBytes::dropped) {
            DescriptorStream stream(fd);
            auto file = std::make_unique<const SVDFile>(stream, static_cast<std::size_t>(expectedSize));
            if (!stream.error().empty()) {
                return {nullptr, stream.error()};
            }
            if (!file->isFileValid()) {
                return {nullptr, describeProblem(file->problem())};
            }
            return {std::move(file), {}};
        }
        Bytes bytes;
        if (std::string error = readAll(fd, static_cast<std::size_t>(expectedSize), bytes); !error.empty()) {
            return {nullptr, std::move(error)};
        }
        auto file = std::make_unique<const SVDFile>(std::move(bytes.data), bytes.size);
        if (!file->isFileValid()) {
            return {nullptr, describeProblem(file->problem())};
        }
        return {std::move(file), {}};
    } catch (const std::bad_alloc&) {
        return {nullptr, cannotBeRead("not enough memory")};
    }
}

}  // namespace svd
