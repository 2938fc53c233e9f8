// Reading a backup from disk into an SVDFile, with a reason when it fails.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "svd/SVDFile.h"

namespace svd {

struct SVDFileLoadResult {
    // The decoded file; null when it could not be read or is not a valid backup.
    std::unique_ptr<const SVDFile> file;
    // Why there is no file, for a message that also names the path
    // ("cannot be read: Permission denied"); empty on success.
    std::string error;
};

SVDFileLoadResult loadSVDFile(const std::filesystem::path& path);

// The reason an invalid file was refused, worded for the user.
std::string describeProblem(SVDFileProblem problem);

}  // namespace svd
