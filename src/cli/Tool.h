// svd-tool: inspect JUPITER-80/50 backup files from the command line.
#pragma once

#include <ostream>

namespace cli {

// Exit statuses: 0 success, 1 a file that cannot be read or is not a valid
// backup, or output that could not be written, 2 a usage error, 3 (diff)
// the backups differ. `colour`: `out` is a terminal that shows colours.
// `terminal`: `out` is a terminal, so names are escaped in every format.
int runTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool colour = false,
            bool terminal = false);

// Whether to colour output: only for a terminal, not when NO_COLOR is set to
// a non-empty value, and not for TERM=dumb. Null means unset.
bool wantsColour(bool isTerminal, const char* noColor, const char* term);

}  // namespace cli
