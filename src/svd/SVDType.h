// The base of the three record kinds: the file a record came from and its
// 1-based position in its section.
#pragma once

#include <cstdint>
#include <span>

namespace svd {

class SVDFile;

class SVDType {
public:
    SVDType(const SVDFile& svdFile, std::int64_t orderNr) : svdFile_(&svdFile), orderNr_(orderNr) {}

    // The file owns this record; the reference does not own the file.
    const SVDFile& svdFile() const { return *svdFile_; }
    std::int64_t orderNr() const { return orderNr_; }

private:
    const SVDFile* svdFile_;
    std::int64_t orderNr_;
};

// The record a stored 0-based reference names, or null when the file has no
// record at that position.
template <typename Record>
Record* recordAt(std::span<Record> records, std::uint64_t index) {
    return index < records.size() ? &records[index] : nullptr;
}

}  // namespace svd
