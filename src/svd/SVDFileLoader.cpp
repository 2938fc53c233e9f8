#include "svd/SVDFileLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svd {

namespace {

Message tooLarge() {
    return {SVD_TRANSLATABLE("Messages", "is too large: more than %1 MiB, which no backup reaches"),
            {std::to_string(maxSVDFileSize >> 20)},
            {}};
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

struct Bytes {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
};

// The file's bytes up to its end, read by one read loop into one buffer,
// left uninitialised as the read fills it. The buffer has room for one byte
// more than fstat said, so that a file that ends where expected needs no
// other; only a file that grew meanwhile fills it, and then the buffer
// doubles and the reading goes on.
Message readAll(int fd, std::size_t expectedSize, Bytes& bytes) {
    std::size_t capacity = expectedSize + 1;
    bytes.data = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    for (;;) {
        if (bytes.size == capacity) {
            if (capacity > maxSVDFileSize) {
                return tooLarge();
            }
            capacity = std::min<std::size_t>(std::max<std::size_t>(2 * capacity, 1 << 16), maxSVDFileSize + 1);
            auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
            std::memcpy(larger.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(larger);
        }
        const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, capacity - bytes.size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return {SVD_TRANSLATABLE("Messages", "cannot be read: a read error occurred"), {}, {}};
        }
        if (n == 0) {
            return {};
        }
        bytes.size += static_cast<std::size_t>(n);
    }
}

}  // namespace

Message describeProblem(SVDFileProblem problem) {
    switch (problem) {
    case SVDFileProblem::noSVDSignature:
        return {SVD_TRANSLATABLE("Messages", "is not a JUPITER-80/50 backup (no \"SVD\" signature at byte 2)"), {}, {}};
    case SVDFileProblem::noREGBlock:
        return {SVD_TRANSLATABLE("Messages", "is not a JUPITER-80/50 backup (no \"REG\" block at byte 16)"), {}, {}};
    case SVDFileProblem::none:
        break;
    }
    return {};
}

Message describeProblem(const SVDFile& file) {
    const std::size_t size = file.fileData().size();
    if (size == 0) {
        return {SVD_TRANSLATABLE("Messages", "is empty (0 bytes)"), {}, {}};
    }
    // A backup's start that stops before its blocks was cut, not written so.
    if (file.problem() == SVDFileProblem::noREGBlock && size < 19) {
        return {SVD_TRANSLATABLE_COUNTED("Messages", "ends early, after %n byte(s) (before the \"REG\" block at byte 16)"),
                {},
                static_cast<std::int64_t>(size)};
    }
    return describeProblem(file.problem());
}

Message cannotBeRead(std::string reason) {
    return {SVD_TRANSLATABLE("Messages", "cannot be read: %1"), {std::move(reason)}, {}};
}

Message notEnoughMemory() { return {SVD_TRANSLATABLE("Messages", "cannot be read: not enough memory"), {}, {}}; }

Message isAFolder() { return {SVD_TRANSLATABLE("Messages", "cannot be read: it is a folder"), {}, {}}; }

SVDFileLoadResult loadSVDFile(const std::filesystem::path& path) {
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
        return {nullptr, isAFolder()};
    }
    if (!S_ISREG(status.st_mode)) {
        return {nullptr, {SVD_TRANSLATABLE("Messages", "is not a regular file"), {}, {}}};
    }
    if (static_cast<std::uint64_t>(status.st_size) > maxSVDFileSize) {
        return {nullptr, tooLarge()};
    }
    return loadSVDFile(fd.get(), static_cast<std::uint64_t>(status.st_size));
}

SVDFileLoadResult loadSVDFile(int fd, std::uint64_t expectedSize) {
    if (expectedSize > maxSVDFileSize) {
        return {nullptr, tooLarge()};
    }
    try {
        Bytes bytes;
        if (Message error = readAll(fd, static_cast<std::size_t>(expectedSize), bytes); !error.empty()) {
            return {nullptr, std::move(error)};
        }
        auto file = std::make_unique<const SVDFile>(std::move(bytes.data), bytes.size);
        if (!file->isFileValid()) {
            return {nullptr, describeProblem(*file)};
        }
        return {std::move(file), {}};
    } catch (const std::bad_alloc&) {
        return {nullptr, notEnoughMemory()};
    }
}

}  // namespace svd
