// One opened backup file: its bytes, whether it is a backup at all, which
// model wrote it, where its three record sections lie, and the decoded,
// linked records. Built once from the file's bytes and never changed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "svd/FieldDecoding.h"
#include "svd/SVDLiveSet.h"
#include "svd/SVDRegistration.h"
#include "svd/SVDTone.h"
#include "svd/SVDTypes.h"

namespace svd {

// Why a file is not a valid backup.
enum class SVDFileProblem : std::uint8_t { none, noSVDSignature, noREGBlock };

class SVDFile {
public:
    // Validates and decodes `data`; always yields an object, whose
    // isFileValid() tells whether it is a backup that could be decoded.
    explicit SVDFile(std::vector<std::uint8_t> data);

    // Records point back to their file, so the file stays where it was built.
    SVDFile(const SVDFile&) = delete;
    SVDFile& operator=(const SVDFile&) = delete;
    SVDFile(SVDFile&&) = delete;
    SVDFile& operator=(SVDFile&&) = delete;
    ~SVDFile() = default;

    bool isFileValid() const { return isFileValid_; }
    SVDFileProblem problem() const { return problem_; }
    SVDFileFormat fileFormat() const { return fileFormat_; }
    std::int64_t headerOffset() const { return headerOffset_; }

    // The counts as the file announces them (0 when a count cannot be read).
    std::int64_t nrOfRegs() const { return nrOfRegs_; }
    std::int64_t nrOfLives() const { return nrOfLives_; }
    std::int64_t nrOfTones() const { return nrOfTones_; }

    // True when the data ends before a count or before the last announced
    // record; only the records that lie wholly inside the data are decoded.
    bool isTruncated() const { return isTruncated_; }

    const std::vector<SVDRegistration>& registrations() const { return registrations_; }
    const std::vector<SVDLiveSet>& liveSets() const { return liveSets_; }
    const std::vector<SVDTone>& tones() const { return tones_; }

    const std::vector<std::uint8_t>& fileData() const { return fileData_; }
    const SVDBytes& nrOfRegsBytes() const { return nrOfRegsBytes_; }
    const SVDBytes& regBytes() const { return regBytes_; }
    const SVDBytes& nrOfLivesBytes() const { return nrOfLivesBytes_; }
    const SVDBytes& liveBytes() const { return liveBytes_; }
    const SVDBytes& nrOfTonesBytes() const { return nrOfTonesBytes_; }
    const SVDBytes& toneBytes() const { return toneBytes_; }

    // The fixed signatures the validation and the header tests look for.
    static const SVDBytes& svdSignature();
    static const SVDBytes& regSignature();
    static const SVDBytes& jupiter80Signature();
    static const SVDBytes& jupiter50Signature();
    static const SVDBytes& vclSignature();
    static const SVDBytes& sysSignature();
    static const SVDBytes& rbnSignature();

    // Bounds-checked access to the data: a window that does not lie wholly
    // inside it yields nothing, and no byte past the end is ever read.
    std::optional<std::span<const std::uint8_t>> window(std::int64_t location, std::int64_t length) const;
    bool matchesPattern(const SVDBytes& pattern) const;
    // The byte at `location`, or 0 outside the data.
    std::uint8_t byteAt(std::int64_t location) const;
    // Field decoders over a window of the data; empty results outside it.
    SevenBitValues unpackSevenBit(std::int64_t location, std::int64_t count) const;
    std::string decodeName(std::int64_t location, std::int64_t length) const;
    std::string pcmWaveKey(std::int64_t location, std::int64_t length) const;

private:
    bool validateFile();
    void computeHeaderOffset();
    void locateSections();
    // The 4-byte big-endian count, or nothing (and the file truncated) when
    // its bytes do not lie wholly inside the data.
    std::optional<std::int64_t> readCount(const SVDBytes& countBytes);
    // How many of `announced` records of `recordSize` bytes, the first at
    // `start`, lie wholly inside the data; marks the file truncated if not all.
    std::int64_t wholeRecords(std::int64_t start, std::int64_t recordSize, std::int64_t announced);
    void decodeRegistrations(std::int64_t count);
    void decodeLiveSets(std::int64_t count);
    void decodeTones(std::int64_t count);
    void linkRecords();

    SVDBytes nrOfRegsBytes_{64, {}, 4};
    SVDBytes regBytes_{80, {}, SVDRegistration::recordSize};
    SVDBytes nrOfLivesBytes_{0, {}, 4};
    SVDBytes liveBytes_{0, {}, SVDLiveSet::recordSize};
    SVDBytes nrOfTonesBytes_{0, {}, 4};
    SVDBytes toneBytes_{0, {}, SVDTone::recordSize};
    std::vector<std::uint8_t> fileData_;
    bool isFileValid_ = false;
    SVDFileProblem problem_ = SVDFileProblem::none;
    std::int64_t headerOffset_ = 0;
    SVDFileFormat fileFormat_ = SVDFileFormat::unknown;
    std::int64_t nrOfRegs_ = 0;
    std::int64_t nrOfLives_ = 0;
    std::int64_t nrOfTones_ = 0;
    bool isTruncated_ = false;
    std::vector<SVDRegistration> registrations_;
    std::vector<SVDLiveSet> liveSets_;
    std::vector<SVDTone> tones_;
};

}  // namespace svd
