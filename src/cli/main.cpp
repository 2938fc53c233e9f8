#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "cli/Tool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // Colours only for a terminal, and not when the user asked for none.
    const bool colour = isatty(STDOUT_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
    return cli::runTool(argc, argv, std::cout, std::cerr, colour);
}
