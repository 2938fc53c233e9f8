// The files the benchmarks read: the full-size backup (2560 records of each
// kind) in memory and on disk, and a large one of that content repeated.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SVDWriter.h"

namespace svdbench {

// A full-size backup repeated `times` times: 2560 x times records of each
// kind, whose references all point into the first 2560.
inline svdtest::FileSpec repeatedFullSizeFile(unsigned times) {
    const svdtest::FileSpec one = svdtest::fullSizeFile();
    svdtest::FileSpec many = one;
    for (unsigned i = 1; i < times; ++i) {
        many.registrations.insert(many.registrations.end(), one.registrations.begin(), one.registrations.end());
        many.liveSets.insert(many.liveSets.end(), one.liveSets.begin(), one.liveSets.end());
        many.tones.insert(many.tones.end(), one.tones.begin(), one.tones.end());
    }
    return many;
}

inline const std::vector<std::uint8_t>& fullSizeBytes() {
    static const std::vector<std::uint8_t> bytes = svdtest::writeSVD(svdtest::fullSizeFile());
    return bytes;
}

// The full-size backup written to a temporary file once; the page cache
// keeps it warm between iterations.
const std::string& fullSizePath();

}  // namespace svdbench
