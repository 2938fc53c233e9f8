// One opened backup file: its bytes, whether it is a backup at all, which
// model wrote it, where its three record sections lie, and the decoded,
// linked records. Built once from the file's bytes and never changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "svd/Message.h"
#include "svd/RecordKind.h"
#include "svd/SVDLiveSet.h"
#include "svd/SVDRegistration.h"
#include "svd/SVDTone.h"
#include "svd/Values.h"

namespace svd {

// Why a file is not a valid backup.
enum class SVDFileProblem : std::uint8_t { none, noSVDSignature, noREGBlock };

// Where a file that ends too early ends: the first section that lacks data.
// The sections after it are empty.
struct SVDTruncation {
    RecordKind section;
    // The number of records the section announces; absent when the data ends
    // before the section's count.
    std::optional<std::int64_t> announced;
    // The records of the section that lie wholly inside the data.
    std::int64_t kept = 0;

    friend bool operator==(const SVDTruncation&, const SVDTruncation&) = default;
};

// "the tone section ends early: 2 announced, 1 kept", for the user.
Message describeTruncation(const SVDTruncation& truncation);

class SVDFile {
public:
    // Validates and decodes the first `size` bytes of `data`, which the file
    // keeps; always yields an object, whose isFileValid() tells whether it is
    // a backup.
    SVDFile(std::unique_ptr<std::uint8_t[]> data, std::size_t size);
    // The same for a copy of `data`.
    explicit SVDFile(std::span<const std::uint8_t> data);

    // Records point back to their file and into its bytes, so the file stays
    // where it was built.
    SVDFile(const SVDFile&) = delete;
    SVDFile& operator=(const SVDFile&) = delete;
    SVDFile(SVDFile&&) = delete;
    SVDFile& operator=(SVDFile&&) = delete;
    ~SVDFile() = default;

    bool isFileValid() const { return isFileValid_; }
    SVDFileProblem problem() const { return problem_; }
    SVDFileFormat fileFormat() const { return fileFormat_; }
    // Extra header length: 16 for each of the optional entries at 64, 80 and 96.
    std::int64_t headerOffset() const { return headerOffset_; }

    // The counts as the file announces them (0 when a count cannot be read).
    std::int64_t nrOfRegs() const { return nrOfRegs_; }
    std::int64_t nrOfLives() const { return nrOfLives_; }
    std::int64_t nrOfTones() const { return nrOfTones_; }

    // Set when the data ends before a count or before the last announced
    // record; only the records that lie wholly inside the data are decoded.
    const std::optional<SVDTruncation>& truncation() const { return truncation_; }
    bool isTruncated() const { return truncation_.has_value(); }

    std::span<const SVDRegistration> registrations() const { return registrations_; }
    std::span<const SVDLiveSet> liveSets() const { return liveSets_; }
    std::span<const SVDTone> tones() const { return tones_; }

    // The whole file content; never changed.
    std::span<const std::uint8_t> fileData() const { return {data_.get(), size_}; }

    // A record's own bytes within the file's data.
    template <typename Record>
    std::span<const std::uint8_t> recordBytes(const Record& record) const {
        const std::span<const std::uint8_t> section = sections_[static_cast<std::size_t>(sectionOf<Record>())];
        return section.subspan(static_cast<std::size_t>(record.orderNr() - 1) * Record::recordSize, Record::recordSize);
    }

private:
    friend class SVDRegistration;
    friend class SVDLiveSet;
    friend class SVDTone;

    template <typename Record>
    static constexpr RecordKind sectionOf() {
        if constexpr (std::is_same_v<Record, SVDRegistration>) return RecordKind::registration;
        else if constexpr (std::is_same_v<Record, SVDLiveSet>) return RecordKind::liveSet;
        else return RecordKind::tone;
    }

    // The users a record's used-by list names.
    template <typename User>
    RecordRefs<User> users(const std::vector<User>& users, FileRecord::UseRange range) const {
        return {users.data(), std::span<const std::uint32_t>(users_).subspan(range.begin, range.end - range.begin)};
    }

    bool validateFile();
    void computeHeaderOffset();
    void readSections();
    void linkUsers();

    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
    bool isFileValid_ = false;
    SVDFileProblem problem_ = SVDFileProblem::none;
    std::int64_t headerOffset_ = 0;
    SVDFileFormat fileFormat_ = SVDFileFormat::unknown;
    std::int64_t nrOfRegs_ = 0;
    std::int64_t nrOfLives_ = 0;
    std::int64_t nrOfTones_ = 0;
    std::optional<SVDTruncation> truncation_;
    // The whole records of the registrations, live sets and tones, in the
    // order of RecordKind.
    std::span<const std::uint8_t> sections_[3];
    std::vector<SVDRegistration> registrations_;
    std::vector<SVDLiveSet> liveSets_;
    std::vector<SVDTone> tones_;
    // The used-by lists of every record, one after the other; each record
    // views its own stretch. Users are named by their positions.
    std::vector<std::uint32_t> users_;
};

}  // namespace svd
