#include "svd/SVDFile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "svd/SpanReader.h"

namespace svd {

namespace {

// The three sections in file order. Each is a 4-byte big-endian count, 12
// bytes that are not read, then the records of one fixed size.
constexpr auto sectionKinds = allKinds;
constexpr std::size_t recordSizes[] = {SVDRegistration::recordSize, SVDLiveSet::recordSize, SVDTone::recordSize};
constexpr std::size_t unreadAfterCount = 12;
// The registration count follows the fixed header and its optional entries.
constexpr std::size_t registrationCountOffset = 64;

std::unique_ptr<std::uint8_t[]> copyOf(std::span<const std::uint8_t> data) {
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(data.size());
    if (!data.empty()) {
        std::memcpy(copy.get(), data.data(), data.size());
    }
    return copy;
}

bool hasSignature(std::span<const std::uint8_t> head, std::size_t offset, std::string_view text) {
    SpanReader reader(head);
    if (!reader.skip(offset)) {
        return false;
    }
    const auto bytes = reader.read(text.size());
    return bytes && std::ranges::equal(*bytes, text, {}, {}, [](char c) { return static_cast<std::uint8_t>(c); });
}

// Builds a record, numbered from 1, from each of the next `count` records of
// `reader`, up to the last whole one; the number built.
template <typename Record>
std::size_t decodeSection(std::vector<Record>& records, SpanReader& reader, std::size_t count, const SVDFile& file) {
    // Compared as counts, so that a hostile count is never multiplied.
    records.reserve(std::min(count, reader.remaining() / Record::recordSize));
    while (records.size() < count) {
        const auto bytes = reader.read<Record::recordSize>();
        if (!bytes) {
            break;
        }
        records.emplace_back(file, *bytes, static_cast<std::int64_t>(records.size() + 1));
    }
    return records.size();
}

// The uses of one kind of record by another: `uses(user)` lists the records
// a user names (null for none), in part order; `range(record)` is where a
// record's used-by list lies in the file's array of all lists. Users that
// are the initial record use nothing. Users are visited in order, so each
// list keeps the order of the uses, repeats included.
template <typename Users, typename Used, typename Uses, typename Range>
struct UseLinks {
    const Users& users;
    Used& used;
    Uses uses;
    Range range;

    template <typename Visit>
    void forEachUse(Visit visit) const {
        for (const auto& user : users) {
            if (user.isInit()) {
                continue;
            }
            for (const auto* record : uses(user)) {
                if (record != nullptr) {
                    visit(user, range(used[static_cast<std::size_t>(record - used.data())]));
                }
            }
        }
    }

    // Places each record's list from `start` on, one after the other, with
    // room for its uses; `start` moves past them.
    void place(std::uint32_t& start) const {
        forEachUse([](const auto&, FileRecord::UseRange& list) { ++list.end; });
        for (auto& record : used) {
            FileRecord::UseRange& list = range(record);
            list.begin = start;
            start += list.end;
            list.end = list.begin;
        }
    }

    // Fills the placed lists; each end moves to where its list ends.
    template <typename Storage>
    void fill(Storage& storage) const {
        forEachUse([&](const auto& user, FileRecord::UseRange& list) {
            storage[list.end++] = static_cast<std::uint32_t>(&user - users.data());
        });
    }
};

template <typename Users, typename Used, typename Uses, typename Range>
UseLinks(const Users&, Used&, Uses, Range) -> UseLinks<Users, Used, Uses, Range>;

}  // namespace

Message describeTruncation(const SVDTruncation& truncation) {
    // Whole sentences per section, so that each language words them its own way.
    struct Texts {
        std::string_view beforeCount;
        std::string_view endsEarly;
    };
    static constexpr std::array<Texts, 3> texts{{
        {SVD_TRANSLATABLE("Messages", "the file ends before the registration count"),
         SVD_TRANSLATABLE("Messages", "the registration section ends early: %1 announced, %2 kept")},
        {SVD_TRANSLATABLE("Messages", "the file ends before the live set count"),
         SVD_TRANSLATABLE("Messages", "the live set section ends early: %1 announced, %2 kept")},
        {SVD_TRANSLATABLE("Messages", "the file ends before the tone count"),
         SVD_TRANSLATABLE("Messages", "the tone section ends early: %1 announced, %2 kept")},
    }};
    const Texts& section = texts[static_cast<std::size_t>(truncation.section)];
    if (!truncation.announced) {
        return {section.beforeCount, {}, {}};
    }
    return {section.endsEarly, {std::to_string(*truncation.announced), std::to_string(truncation.kept)}, {}};
}

SVDFile::SVDFile(std::span<const std::uint8_t> data) : SVDFile(copyOf(data), data.size()) {}

SVDFile::SVDFile(std::unique_ptr<std::uint8_t[]> data, std::size_t size) : data_(std::move(data)), size_(size) {
    isFileValid_ = validateFile();
    if (!isFileValid_) {
        return;
    }
    computeHeaderOffset();
    readSections();
}

bool SVDFile::validateFile() {
    const std::span<const std::uint8_t> head = fileData();
    if (!hasSignature(head, 2, "SVD")) {
        problem_ = SVDFileProblem::noSVDSignature;
        return false;
    }
    if (!hasSignature(head, 16, "REG")) {
        problem_ = SVDFileProblem::noREGBlock;
        return false;
    }
    if (hasSignature(head, 20, "JPTR")) {
        fileFormat_ = SVDFileFormat::jupiter80;
    } else if (hasSignature(head, 20, "JP50")) {
        fileFormat_ = SVDFileFormat::jupiter50;
    }
    return true;
}

void SVDFile::computeHeaderOffset() {
    const std::span<const std::uint8_t> head = fileData();
    // Each optional header entry present lengthens the header by 16 bytes,
    // whichever of them are there.
    for (const auto& [offset, text] : {std::pair{64, "VCL"}, std::pair{80, "SYS"}, std::pair{96, "RBN"}}) {
        if (hasSignature(head, offset, text)) {
            headerOffset_ += 16;
        }
    }
}

void SVDFile::readSections() {
    // The sections follow one another without gaps, each placed by the
    // counts before it. The first one that lacks data ends the reading: it
    // keeps its whole records, and the sections after it stay empty. Records
    // name others by position, so each is decoded as it comes.
    SpanReader reader(fileData());
    if (!reader.skip(registrationCountOffset + static_cast<std::size_t>(headerOffset_))) {
        truncation_ = SVDTruncation{RecordKind::registration, std::nullopt, 0};
        return;
    }
    std::int64_t* const counts[] = {&nrOfRegs_, &nrOfLives_, &nrOfTones_};
    for (std::size_t s = 0; s < std::size(sections_); ++s) {
        const auto count = reader.readU32BigEndian();
        if (!count) {
            truncation_ = SVDTruncation{sectionKinds[s], std::nullopt, 0};
            break;
        }
        *counts[s] = *count;
        // Where fewer bytes follow, no record does either.
        reader.skip(unreadAfterCount);
        const std::size_t start = reader.position();
        std::size_t kept = 0;
        switch (sectionKinds[s]) {
        case RecordKind::registration: kept = decodeSection(registrations_, reader, *count, *this); break;
        case RecordKind::liveSet: kept = decodeSection(liveSets_, reader, *count, *this); break;
        case RecordKind::tone: kept = decodeSection(tones_, reader, *count, *this); break;
        }
        sections_[s] = fileData().subspan(start, kept * recordSizes[s]);
        if (kept < *count) {
            truncation_ = SVDTruncation{sectionKinds[s], *count, static_cast<std::int64_t>(kept)};
            break;
        }
    }
    linkUsers();
}

void SVDFile::linkUsers() {
    // All used-by lists in one array, so that it is one block.
    using Range = FileRecord::UseRange;
    const UseLinks liveSetsByRegistrations{
        registrations_, liveSets_,
        [](const SVDRegistration& reg) { return std::array{reg.upperLiveSet(), reg.lowerLiveSet()}; },
        [](SVDLiveSet& liveSet) -> Range& { return liveSet.registrations_; }};
    const UseLinks tonesByRegistrations{
        registrations_, tones_, [](const SVDRegistration& reg) { return std::array{reg.soloTone(), reg.percTone()}; },
        [](SVDTone& tone) -> Range& { return tone.registrations_; }};
    const UseLinks tonesByLiveSets{liveSets_, tones_, [](const SVDLiveSet& liveSet) { return liveSet.layerTones(); },
                                   [](SVDTone& tone) -> Range& { return tone.liveSets_; }};
    std::uint32_t uses = 0;
    liveSetsByRegistrations.place(uses);
    tonesByRegistrations.place(uses);
    tonesByLiveSets.place(uses);
    users_.resize(uses);
    liveSetsByRegistrations.fill(users_);
    tonesByRegistrations.fill(users_);
    tonesByLiveSets.fill(users_);
}

}  // namespace svd
