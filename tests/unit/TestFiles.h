// Helpers for tests that decode files built with the test writer.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "SVDWriter.h"
#include "svd/SVDFile.h"

namespace svdtest {

inline std::unique_ptr<svd::SVDFile> decode(std::vector<std::uint8_t> data) {
    return std::make_unique<svd::SVDFile>(std::move(data));
}

inline std::unique_ptr<svd::SVDFile> decode(const FileSpec& backup) { return decode(writeSVD(backup)); }

// records[index], or an exception when the file has fewer.
template <typename Record>
const Record& at(std::span<const Record> records, std::size_t index) {
    if (index >= records.size()) {
        throw std::out_of_range("no record at " + std::to_string(index));
    }
    return records[index];
}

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
