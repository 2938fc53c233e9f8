// Writes a large backup for the whole-process comparison: the full-size
// backup repeated. make-large-svd-file OUTPUT [TIMES]   (default 16: 85 MB,
// 40960 records of each kind)
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "BenchFiles.h"

int main(int argc, char** argv) {
    const char* usage = "usage: make-large-svd-file OUTPUT.svd [TIMES]\n";
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << usage;
        return 0;
    }
    // An option is not taken for the name of the file to write.
    if (argc < 2 || argc > 3 || argv[1][0] == '-') {
        std::cerr << usage;
        return 2;
    }
    const unsigned times = argc == 3 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 16U;
    if (times == 0) {
        std::cerr << "make-large-svd-file: TIMES must be at least 1\n";
        return 2;
    }
    const auto data = svdtest::writeSVD(svdbench::repeatedFullSizeFile(times));
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!out) {
        std::cerr << "make-large-svd-file: " << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
