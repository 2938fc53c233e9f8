#include "svd/SVDFile.h"

#include <algorithm>

#include "svd/PresetNames.h"

namespace svd {

namespace {

// Each count is followed by 12 bytes that are not read, then the records.
constexpr std::int64_t countBlockLength = 16;

}  // namespace

const SVDBytes& SVDFile::svdSignature() {
    static const SVDBytes value{2, {'S', 'V', 'D'}, 3};
    return value;
}
const SVDBytes& SVDFile::regSignature() {
    static const SVDBytes value{16, {'R', 'E', 'G'}, 3};
    return value;
}
const SVDBytes& SVDFile::jupiter80Signature() {
    static const SVDBytes value{20, {'J', 'P', 'T', 'R'}, 4};
    return value;
}
const SVDBytes& SVDFile::jupiter50Signature() {
    static const SVDBytes value{20, {'J', 'P', '5', '0'}, 4};
    return value;
}
const SVDBytes& SVDFile::vclSignature() {
    static const SVDBytes value{64, {'V', 'C', 'L'}, 3};
    return value;
}
const SVDBytes& SVDFile::sysSignature() {
    static const SVDBytes value{80, {'S', 'Y', 'S'}, 3};
    return value;
}
const SVDBytes& SVDFile::rbnSignature() {
    static const SVDBytes value{96, {'R', 'B', 'N'}, 3};
    return value;
}

SVDFile::SVDFile(std::vector<std::uint8_t> data) : fileData_(std::move(data)) {
    isFileValid_ = validateFile();
    if (!isFileValid_) {
        return;
    }
    computeHeaderOffset();
    locateSections();
}

bool SVDFile::validateFile() {
    if (!matchesPattern(svdSignature())) {
        problem_ = SVDFileProblem::noSVDSignature;
        return false;
    }
    if (!matchesPattern(regSignature())) {
        problem_ = SVDFileProblem::noREGBlock;
        return false;
    }
    if (matchesPattern(jupiter80Signature())) {
        fileFormat_ = SVDFileFormat::jupiter80;
    } else if (matchesPattern(jupiter50Signature())) {
        fileFormat_ = SVDFileFormat::jupiter50;
    }
    return true;
}

void SVDFile::computeHeaderOffset() {
    // Each optional header entry present lengthens the header by 16 bytes,
    // whichever of them are there.
    for (const SVDBytes* entry : {&vclSignature(), &sysSignature(), &rbnSignature()}) {
        if (matchesPattern(*entry)) {
            headerOffset_ += 16;
        }
    }
}

void SVDFile::locateSections() {
    // The sections follow one another, each placed by the counts announced
    // before it. Once a count cannot be read, that section and all after it
    // stay empty.
    nrOfRegsBytes_.location += headerOffset_;
    regBytes_.location += headerOffset_;
    std::int64_t regCount = 0;
    std::int64_t liveCount = 0;
    std::int64_t toneCount = 0;
    if (const auto regs = readCount(nrOfRegsBytes_)) {
        nrOfRegs_ = *regs;
        regCount = wholeRecords(regBytes_.location, regBytes_.length, nrOfRegs_);
        nrOfLivesBytes_.location = regBytes_.location + nrOfRegs_ * regBytes_.length;
        if (const auto lives = readCount(nrOfLivesBytes_)) {
            nrOfLives_ = *lives;
            liveBytes_.location = nrOfLivesBytes_.location + countBlockLength;
            liveCount = wholeRecords(liveBytes_.location, liveBytes_.length, nrOfLives_);
            nrOfTonesBytes_.location = liveBytes_.location + nrOfLives_ * liveBytes_.length;
            if (const auto tones = readCount(nrOfTonesBytes_)) {
                nrOfTones_ = *tones;
                toneBytes_.location = nrOfTonesBytes_.location + countBlockLength;
                toneCount = wholeRecords(toneBytes_.location, toneBytes_.length, nrOfTones_);
            }
        }
    }
    decodeRegistrations(regCount);
    decodeLiveSets(liveCount);
    decodeTones(toneCount);
    linkRecords();
}

std::optional<std::int64_t> SVDFile::readCount(const SVDBytes& countBytes) {
    const auto bytes = window(countBytes.location, countBytes.length);
    if (!bytes) {
        isTruncated_ = true;
        return std::nullopt;
    }
    return static_cast<std::int64_t>(numberFromBytes(*bytes, 8));
}

std::int64_t SVDFile::wholeRecords(std::int64_t start, std::int64_t recordSize, std::int64_t announced) {
    const auto size = static_cast<std::int64_t>(fileData_.size());
    const std::int64_t available = start <= size ? (size - start) / recordSize : 0;
    if (available < announced) {
        isTruncated_ = true;
        return available;
    }
    return announced;
}

void SVDFile::decodeRegistrations(std::int64_t count) {
    registrations_.reserve(static_cast<std::size_t>(count));
    const std::int64_t sectionBase = regBytes_.location - headerOffset_;
    for (std::int64_t i = 0; i < count; ++i) {
        registrations_.emplace_back(*this, regBytes_.location + i * regBytes_.length, sectionBase, i + 1);
    }
}

void SVDFile::decodeLiveSets(std::int64_t count) {
    liveSets_.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        liveSets_.emplace_back(*this, liveBytes_.location + i * liveBytes_.length, i + 1);
    }
}

void SVDFile::decodeTones(std::int64_t count) {
    tones_.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        const SVDBytes recordBytes{toneBytes_.location + i * toneBytes_.length, {}, toneBytes_.length};
        tones_.emplace_back(*this, recordBytes, i + 1);
    }
}

void SVDFile::linkRecords() {
    // Registrations first: they need the live sets' names and the tones, not
    // the live sets' layers. The lists are complete, so no record moves again.
    for (SVDRegistration& registration : registrations_) {
        registration.resolveParts(liveSets_, tones_);
    }
    for (SVDLiveSet& liveSet : liveSets_) {
        liveSet.resolveLayers(tones_);
    }
}

std::optional<std::span<const std::uint8_t>> SVDFile::window(std::int64_t location, std::int64_t length) const {
    const auto size = static_cast<std::int64_t>(fileData_.size());
    // Compared without forming location + length, which a hostile count could overflow.
    if (location < 0 || length < 0 || location > size || length > size - location) {
        return std::nullopt;
    }
    return std::span<const std::uint8_t>(fileData_).subspan(static_cast<std::size_t>(location),
                                                            static_cast<std::size_t>(length));
}

bool SVDFile::matchesPattern(const SVDBytes& pattern) const {
    const auto bytes = window(pattern.location, pattern.length);
    return bytes && std::ranges::equal(*bytes, pattern.bytes);
}

std::uint8_t SVDFile::byteAt(std::int64_t location) const {
    const auto bytes = window(location, 1);
    return bytes ? bytes->front() : std::uint8_t{0};
}

SevenBitValues SVDFile::unpackSevenBit(std::int64_t location, std::int64_t count) const {
    const auto bytes = window(location, count);
    return svd::unpackSevenBit(bytes.value_or(std::span<const std::uint8_t>{}));
}

std::string SVDFile::decodeName(std::int64_t location, std::int64_t length) const {
    const auto bytes = window(location, length);
    return bytes ? svd::decodeName(*bytes) : std::string();
}

std::string SVDFile::pcmWaveKey(std::int64_t location, std::int64_t length) const {
    const auto bytes = window(location, length);
    return svd::pcmWaveKey(bytes.value_or(std::span<const std::uint8_t>{}));
}

}  // namespace svd
