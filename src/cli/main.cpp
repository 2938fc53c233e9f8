#include <iostream>

#include "cli/Tool.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return cli::runTool(argc, argv, std::cout, std::cerr);
}
