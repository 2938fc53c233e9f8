// Helpers for tests that decode files built with the test writer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SVDWriter.h"
#include "svd/SVDFile.h"

namespace svdtest {

inline std::unique_ptr<svd::SVDFile> decode(std::vector<std::uint8_t> data) {
    return std::make_unique<svd::SVDFile>(std::move(data));
}

inline std::unique_ptr<svd::SVDFile> decode(const FileSpec& backup) { return decode(writeSVD(backup)); }

// Three tones, two live sets and two registrations that use them.
inline FileSpec smallFile() {
    FileSpec backup;
    backup.tones = {{"Lead"}, {"Pad"}, {"Bass"}};
    backup.liveSets = {{"Stack", {PartSpec::tone(0), PartSpec::tone(1), {}, {}}},
                     {"Keys", {PartSpec::preset(code::acousticPiano, 67, 1), {}, {}, {}}}};
    backup.registrations = {{"Show", 0, 1, PartSpec::tone(2), PartSpec::preset(code::drumSet1, 64, 1)},
                          {"Ballad", 1, 0, PartSpec::tone(0), PartSpec::tone(0)}};
    return backup;
}

}  // namespace svdtest
