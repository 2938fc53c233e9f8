// What every svd-tool command shares: its exit statuses and reading the
// backup named on the command line.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "svd/SVDFile.h"

namespace cli {

inline constexpr int exitInvalidFile = 1;
inline constexpr int exitUsage = 2;
// Output that could not be written, as cat reports it.
inline constexpr int exitWriteError = 1;

// The decoded file at `path`, or null after one line on `err` naming the
// file (escaped for the terminal) and the reason.
std::unique_ptr<const svd::SVDFile> loadOrReport(const std::string& path, std::ostream& err);

}  // namespace cli
