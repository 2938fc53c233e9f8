// The base of the three record kinds: the file a record came from and its
// 1-based position in its section.
#pragma once

#include <cstdint>
#include <span>

namespace svd {

class SVDFile;

class FileRecord {
public:
    // A file holds fewer than 2^31 records of a kind: its size is limited far below that.
    FileRecord(const SVDFile& svdFile, std::int64_t orderNr)
        : svdFile_(&svdFile), orderNr_(static_cast<std::int32_t>(orderNr)) {}

    // The file owns this record; the reference does not own the file.
    const SVDFile& svdFile() const { return *svdFile_; }
    std::int64_t orderNr() const { return orderNr_; }

    // Where a record's used-by list lies in its file's list of all such uses.
    struct UseRange {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

private:
    const SVDFile* svdFile_;
    std::int32_t orderNr_;
};

// The record a stored 0-based reference names, or null when the file has no
// record at that position.
template <typename Record>
const Record* recordAt(std::span<const Record> records, std::uint64_t index) {
    return index < records.size() ? &records[index] : nullptr;
}

}  // namespace svd
