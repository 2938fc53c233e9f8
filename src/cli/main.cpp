/*
 * Asks whether standard output is a terminal, then runs the tool on the process's streams and
 * returns its status.
 */
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "cli/Tool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const bool terminal = isatty(STDOUT_FILENO) == 1;
    const bool colour = cli::wantsColour(terminal, std::getenv("NO_COLOR"), std::getenv("TERM"));
    return cli::runTool(argc, argv, std::cout, std::cerr, colour, terminal);
}
