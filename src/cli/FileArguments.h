// What every svd-tool command shares: its exit statuses and reading the
// backup named on the command line.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "svd/SVDFile.h"
#include "svd/SVDFileLoader.h"

namespace cli {

inline constexpr int exitInvalidFile = 1;
inline constexpr int exitUsage = 2;
// Output that could not be written, as cat reports it.
inline constexpr int exitWriteError = 1;

// The decoded file at `path`, or null after one line on `err` naming the
// file (escaped for the terminal) and the reason. Commands that only show
// the records drop the bytes and need little more memory than the records.
std::unique_ptr<const svd::SVDFile> loadOrReport(const std::string& path, std::ostream& err,
                                                 svd::SVDFileBytes bytes = svd::SVDFileBytes::kept);

}  // namespace cli
