// Reading a backup from disk into an SVDFile, with a reason when it fails.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "svd/SVDFile.h"

namespace svd {

// The largest file accepted. A full backup is about 5.3 MB; anything larger
// than this is refused before a byte is read.
inline constexpr std::uint64_t maxSVDFileSize = std::uint64_t{256} << 20;

struct SVDFileLoadResult {
    // The decoded file; null when it could not be read or is not a valid backup.
    std::unique_ptr<const SVDFile> file;
    // Why there is no file, in plain words first and the detail after, to
    // follow the file's name ("cannot be read: Permission denied", "is
    // empty (0 bytes)", "is not a JUPITER-80/50 backup (…)"); empty on success.
    Message error;
};

// Reads a regular file of at most maxSVDFileSize bytes whole, with one read
// loop, into a buffer that the SVDFile then owns and decodes. Folders,
// devices, FIFOs and sockets are refused before any read, and opening never
// waits for a writer. A file that grows or shrinks while it is read yields
// the bytes read up to its end.
SVDFileLoadResult loadSVDFile(const std::filesystem::path& path);

// The same from the current position of an open regular file that fstat
// said holds `expectedSize` bytes; the file may hold more or fewer by now.
SVDFileLoadResult loadSVDFile(int fd, std::uint64_t expectedSize);

// The reason an invalid file was refused, worded for the user.
Message describeProblem(SVDFileProblem problem);
// The same for `file`, saying also when it is empty or ends before its blocks.
Message describeProblem(const SVDFile& file);

// Why a file could not be read: the system's reason ("cannot be read:
// Permission denied"), or memory that ran out.
Message cannotBeRead(std::string reason);
Message notEnoughMemory();
// Why a folder is not read as a backup.
Message isAFolder();

}  // namespace svd
