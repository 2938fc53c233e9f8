// Builds a backup file from a JSON description: make-svd-file DESCRIPTION OUTPUT
// or the full-size test file: make-svd-file --full-size OUTPUT
#include <fstream>
#include <iostream>

#include "FileDescription.h"

// Turns a JSON description, or the built-in full-size one, into a FileSpec, has writeSVD encode it
// in memory and only then opens the output, so a description that cannot be parsed leaves an
// existing output file untouched. The exit status is 2 for wrong usage and 1 for a failure
// reported on stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make-svd-file DESCRIPTION.json|--full-size OUTPUT.svd\n";
        return 2;
    }
    try {
        svdtest::FileSpec backup;
        if (std::string(argv[1]) == "--full-size") {
            backup = svdtest::fullSizeFile();
        } else {
            std::ifstream in(argv[1]);
            if (!in) {
                std::cerr << "make-svd-file: " << argv[1] << ": cannot be read\n";
                return 1;
            }
            backup = svdtest::fileSpecFromJson(nlohmann::json::parse(in));
        }
        const std::vector<std::uint8_t> data = svdtest::writeSVD(backup);
        std::ofstream out(argv[2], std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // An output that could not be opened also shows here, because writing to a failed stream
        // leaves it failed.
        if (!out) {
            std::cerr << "make-svd-file: " << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "make-svd-file: " << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}
