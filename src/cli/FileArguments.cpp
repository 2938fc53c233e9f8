/*
 * Loads one backup for a command, turning a failed load into one line on the error stream and a
 * null pointer.
 */
#include "cli/FileArguments.h"

#include "cli/TerminalText.h"
#include "svd/SVDFileLoader.h"

namespace cli {

std::unique_ptr<const svd::SVDFile> loadOrReport(const std::string& path, std::ostream& err) {
    svd::SVDFileLoadResult result = svd::loadSVDFile(path);
    if (!result.file) {
        err << "svd-tool: " << printable(path) << ": " << svd::toEnglish(result.error) << '\n';
    }
    // The move is needed because `file` is a member of a local and would not be moved implicitly.
    return std::move(result.file);
}

}  // namespace cli
