#include "svd/SVDFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "svd/SpanReader.h"

namespace svd {

namespace {

// The three sections in file order. Each is a 4-byte big-endian count, 12
// bytes that are not read, then the records of one fixed size.
constexpr SVDSubType sectionKinds[] = {SVDSubType::registration, SVDSubType::liveSet, SVDSubType::tone};
constexpr std::size_t recordSizes[] = {SVDRegistration::recordSize, SVDLiveSet::recordSize, SVDTone::recordSize};
constexpr std::size_t unreadAfterCount = 12;
// The registration count follows the fixed header and its optional entries.
constexpr std::size_t registrationCountOffset = 64;

std::string_view sectionName(SVDSubType kind) {
    switch (kind) {
    case SVDSubType::registration: return "registration";
    case SVDSubType::liveSet: return "live set";
    case SVDSubType::tone: return "tone";
    }
    return {};
}

std::unique_ptr<std::uint8_t[]> copyOf(const std::vector<std::uint8_t>& data) {
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(data.size());
    if (!data.empty()) {
        std::memcpy(copy.get(), data.data(), data.size());
    }
    return copy;
}

// Builds one record from each whole record of `section`, numbered from 1.
template <typename Record, typename... Links>
void decodeSection(std::vector<Record>& records, std::span<const std::uint8_t> section, const SVDFile& file,
                   Links&... links) {
    records.reserve(section.size() / Record::recordSize);
    SpanReader reader(section);
    while (const auto bytes = reader.template read<Record::recordSize>()) {
        records.emplace_back(file, *bytes, static_cast<std::int64_t>(records.size() + 1), links...);
    }
}

// Fills the used-by lists of `used` from the parts of every user that is not
// the initial record: `uses(user)` lists the records a user names (null for
// none), in part order. Users are visited in order, so each list keeps the
// order of the uses, repeats included; `storage` holds all lists whole.
template <typename User, typename Used, typename Uses, typename Assign>
void collectUsers(const std::vector<User>& users, std::vector<Used>& used, Uses uses,
                  std::vector<std::uint32_t>& storage, Assign assign) {
    const auto forEachUse = [&](auto visit) {
        for (const User& user : users) {
            if (user.isInit()) {
                continue;
            }
            for (const Used* record : uses(user)) {
                if (record != nullptr) {
                    visit(user, static_cast<std::size_t>(record - used.data()));
                }
            }
        }
    };
    std::vector<std::size_t> ends(used.size() + 1, 0);
    forEachUse([&](const User&, std::size_t index) { ++ends[index + 1]; });
    for (std::size_t i = 1; i < ends.size(); ++i) {
        ends[i] += ends[i - 1];
    }
    storage.resize(ends.back());
    forEachUse([&](const User& user, std::size_t index) {
        storage[ends[index]++] = static_cast<std::uint32_t>(&user - users.data());
    });
    // Each end has moved on to the next list's start.
    std::size_t start = 0;
    for (std::size_t i = 0; i < used.size(); ++i) {
        assign(used[i], SVDType::UseRange{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(ends[i])});
        start = ends[i];
    }
}

}  // namespace

std::string describeTruncation(const SVDTruncation& truncation) {
    const std::string name(sectionName(truncation.section));
    if (!truncation.announced) {
        return "the file ends before the " + name + " count";
    }
    return "the " + name + " section ends early: " + std::to_string(*truncation.announced) + " announced, " +
           std::to_string(truncation.kept) + " kept";
}

SVDFile::SVDFile(std::vector<std::uint8_t> data) : SVDFile(copyOf(data), data.size()) {}

SVDFile::SVDFile(std::unique_ptr<std::uint8_t[]> data, std::size_t size)
    : SVDFile(SVDFileStorage(data.release(), [](std::uint8_t* bytes) { delete[] bytes; }), size) {}

SVDFile::SVDFile(SVDFileStorage data, std::size_t size) : data_(std::move(data)), size_(size) {
    isFileValid_ = validateFile();
    if (!isFileValid_) {
        return;
    }
    computeHeaderOffset();
    locateSections();
    decodeRecords();
}

bool SVDFile::hasSignature(std::size_t offset, std::string_view text) const {
    SpanReader reader(fileData());
    if (!reader.skip(offset)) {
        return false;
    }
    const auto bytes = reader.read(text.size());
    return bytes && std::ranges::equal(*bytes, text, {}, {}, [](char c) { return static_cast<std::uint8_t>(c); });
}

bool SVDFile::validateFile() {
    if (!hasSignature(2, "SVD")) {
        problem_ = SVDFileProblem::noSVDSignature;
        return false;
    }
    if (!hasSignature(16, "REG")) {
        problem_ = SVDFileProblem::noREGBlock;
        return false;
    }
    if (hasSignature(20, "JPTR")) {
        fileFormat_ = SVDFileFormat::jupiter80;
    } else if (hasSignature(20, "JP50")) {
        fileFormat_ = SVDFileFormat::jupiter50;
    }
    return true;
}

void SVDFile::computeHeaderOffset() {
    // Each optional header entry present lengthens the header by 16 bytes,
    // whichever of them are there.
    for (const auto& [offset, text] : {std::pair{64, "VCL"}, std::pair{80, "SYS"}, std::pair{96, "RBN"}}) {
        if (hasSignature(offset, text)) {
            headerOffset_ += 16;
        }
    }
}

void SVDFile::locateSections() {
    // The sections follow one another without gaps, each placed by the
    // counts before it. The first one that lacks data ends the search: it
    // keeps its whole records, and the sections after it stay empty.
    SpanReader reader(fileData());
    if (!reader.skip(registrationCountOffset + static_cast<std::size_t>(headerOffset_))) {
        truncation_ = SVDTruncation{SVDSubType::registration, std::nullopt, 0};
        return;
    }
    std::int64_t* const counts[] = {&nrOfRegs_, &nrOfLives_, &nrOfTones_};
    for (std::size_t s = 0; s < std::size(sections_); ++s) {
        const auto count = reader.readU32BigEndian();
        if (!count) {
            truncation_ = SVDTruncation{sectionKinds[s], std::nullopt, 0};
            return;
        }
        *counts[s] = *count;
        if (!reader.skip(unreadAfterCount)) {
            reader.skip(reader.remaining());
        }
        // Compared as counts, so that a hostile count is never multiplied.
        const std::size_t kept = std::min<std::size_t>(*count, reader.remaining() / recordSizes[s]);
        sections_[s] = *reader.read(kept * recordSizes[s]);
        if (kept < *count) {
            truncation_ = SVDTruncation{sectionKinds[s], *count, static_cast<std::int64_t>(kept)};
            return;
        }
    }
}

void SVDFile::decodeRecords() {
    // Tones first: they name nothing. Then the live sets, which play tones,
    // then the registrations, which use both. Each user links its parts as it
    // is built; the lists are reserved whole, so no record moves once built.
    const auto& [regs, lives, tones] = sections_;
    decodeSection(tones_, tones, *this);
    decodeSection(liveSets_, lives, *this, tones_);
    decodeSection(registrations_, regs, *this, liveSets_, tones_);
    linkUsers();
}

void SVDFile::linkUsers() {
    using Range = SVDType::UseRange;
    collectUsers(
        registrations_, liveSets_,
        [](const SVDRegistration& reg) { return std::array{reg.upperLiveSet(), reg.lowerLiveSet()}; },
        liveSetUsers_, [](SVDLiveSet& liveSet, Range users) { liveSet.registrations_ = users; });
    collectUsers(
        registrations_, tones_, [](const SVDRegistration& reg) { return std::array{reg.soloTone(), reg.percTone()}; },
        toneRegistrationUsers_, [](SVDTone& tone, Range users) { tone.registrations_ = users; });
    collectUsers(
        liveSets_, tones_, [](const SVDLiveSet& liveSet) { return liveSet.layerTones(); }, toneLiveSetUsers_,
        [](SVDTone& tone, Range users) { tone.liveSets_ = users; });
}

}  // namespace svd
