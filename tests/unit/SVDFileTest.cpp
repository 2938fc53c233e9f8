/*
 * Checks how raw bytes become a file: signatures, model code, header entries, section counts,
 * truncation and the English of its notes. Inputs come from writeSVD, or are laid out by hand, and
 * are then damaged or cut before decoding. The expected offsets rest on one layout: without header
 * entries the registration count is at 64 and its records start at 80. A live set count and a tone
 * count follow, each in a 16-byte block before its records. A registration takes 756 bytes, a live
 * set 1166 and a tone 168.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TestFiles.h"

namespace {

using svd::SVDFile;
using svd::SVDFileFormat;
using svdtest::decode;
using svdtest::FileSpec;

// Where a record's bytes start in its file's data.
template <typename Record>
std::ptrdiff_t offsetOf(const SVDFile& file, const Record& record) {
    // Subtracting the pointers is valid only while the record views the file's own buffer, so the
    // file must have been decoded from memory and still hold its bytes.
    return record.bytes().data() - file.fileData().data();
}

// An invalid file has to look wholly empty, whatever its bytes held. It does not count as
// truncated either, since no section was read.
void expectInvalid(const SVDFile& file, svd::SVDFileProblem problem) {
    EXPECT_FALSE(file.isFileValid());
    EXPECT_EQ(file.problem(), problem);
    EXPECT_EQ(file.fileFormat(), SVDFileFormat::unknown);
    EXPECT_EQ(file.headerOffset(), 0);
    EXPECT_EQ(file.nrOfRegs(), 0);
    EXPECT_EQ(file.nrOfLives(), 0);
    EXPECT_EQ(file.nrOfTones(), 0);
    EXPECT_FALSE(file.isTruncated());
    EXPECT_TRUE(file.registrations().empty());
    EXPECT_TRUE(file.liveSets().empty());
    EXPECT_TRUE(file.tones().empty());
}

TEST(SVDFile, WithoutSVDSignatureIsInvalid) {
    auto data = svdtest::writeSVD(svdtest::smallFile());
    // The signature "SVD" occupies bytes 2 to 4, so this breaks its middle letter.
    data[3] = 'X';
    expectInvalid(*decode(data), svd::SVDFileProblem::noSVDSignature);
}

TEST(SVDFile, WithoutREGIsInvalid) {
    auto data = svdtest::writeSVD(svdtest::smallFile());
    // "REG" occupies bytes 16 to 18. The first signature stays intact, which shows that the two
    // problems are told apart.
    data[18] = 'X';
    expectInvalid(*decode(data), svd::SVDFileProblem::noREGBlock);
}

TEST(SVDFile, ShortDataFailsTheSignatureItCannotHold) {
    const std::vector<std::uint8_t> full = svdtest::writeSVD(FileSpec{});
    // "SVD" ends at byte 4 and "REG" at byte 18, so lengths below 5 fail the first test and
    // lengths 5 to 18 the second.
    for (std::size_t length = 0; length < 19; ++length) {
        const auto file = decode(std::vector<std::uint8_t>(full.begin(), full.begin() + length));
        expectInvalid(*file, length < 5 ? svd::SVDFileProblem::noSVDSignature : svd::SVDFileProblem::noREGBlock);
    }
    // 19 bytes are the shortest valid file. The registration count at 64 is missing, which makes
    // the file truncated, not invalid, and leaves the announced count without a value.
    const auto file = decode(std::vector<std::uint8_t>(full.begin(), full.begin() + 19));
    EXPECT_TRUE(file->isFileValid());
    EXPECT_EQ(file->truncation(), (svd::SVDTruncation{svd::RecordKind::registration, std::nullopt, 0}));
    EXPECT_EQ(file->nrOfRegs(), 0);
}

TEST(SVDFile, DetectsTheModel) {
    // The code is compared exactly, including case. A code that is not recognised sets the format
    // to unknown but does not keep the records from being decoded.
    const std::pair<std::string, SVDFileFormat> cases[] = {
        {"JPTR", SVDFileFormat::jupiter80},
        {"JP50", SVDFileFormat::jupiter50},
        {"JP80", SVDFileFormat::unknown},
        {"jptr", SVDFileFormat::unknown},
    };
    for (const auto& [modelCode, format] : cases) {
        FileSpec backup = svdtest::smallFile();
        backup.modelCode = modelCode;
        const auto file = decode(backup);
        EXPECT_TRUE(file->isFileValid()) << modelCode;
        EXPECT_EQ(file->fileFormat(), format) << modelCode;
        EXPECT_EQ(file->registrations().size(), 2U) << modelCode;
    }
}

TEST(SVDFile, HeaderEntriesMoveTheSections) {
    // Entries are written in order from 64, as the instrument does; the
    // records must decode the same behind any header.
    const std::tuple<bool, bool, bool, std::int64_t> cases[] = {
        {false, false, false, 0}, {true, false, false, 16}, {true, true, false, 32}, {true, true, true, 48}};
    // Each entry present adds 16 bytes, and everything from the registration count onwards moves
    // by the same amount.
    for (const auto& [vcl, sys, rbn, offset] : cases) {
        FileSpec backup = svdtest::smallFile();
        backup.vcl = vcl;
        backup.sys = sys;
        backup.rbn = rbn;
        const auto file = decode(backup);
        ASSERT_TRUE(file->isFileValid());
        EXPECT_EQ(file->headerOffset(), offset);
        ASSERT_EQ(file->registrations().size(), 2U);
        // 80 is the count's position, 64, plus its 16-byte block.
        EXPECT_EQ(offsetOf(*file, file->registrations()[0]), 80 + offset);
        EXPECT_EQ(file->registrations()[1].regName(), "Ballad");
        EXPECT_EQ(offsetOf(*file, file->registrations()[1]), 80 + offset + 756);
        ASSERT_EQ(file->tones().size(), 3U);
        EXPECT_EQ(file->tones()[2].toneName(), "Bass");
        EXPECT_FALSE(file->isTruncated());
    }
}

TEST(SVDFile, HeaderEntriesAreTestedIndependently) {
    struct Case {
        std::vector<std::size_t> entries;
        std::int64_t offset;
    };
    // VCL is looked for at 64, SYS at 80 and RBN at 96, whether or not the ones before are there.
    // The offset is 16 times the entries found: RBN alone gives 16, VCL with RBN gives 32.
    const Case cases[] = {{{80}, 16}, {{96}, 16}, {{64, 96}, 32}, {{80, 96}, 32}, {{64, 80, 96}, 48}};
    for (const Case& c : cases) {
        // Just the two signatures and the header entries are filled in. That is enough here, as
        // the header offset is the one thing checked.
        std::vector<std::uint8_t> data(200, 0);
        std::memcpy(&data[2], "SVD", 3);
        std::memcpy(&data[16], "REG", 3);
        for (const std::size_t at : c.entries) {
            const char* text = at == 64 ? "VCL" : at == 80 ? "SYS" : "RBN";
            std::memcpy(&data[at], text, 3);
        }
        EXPECT_EQ(decode(data)->headerOffset(), c.offset) << c.entries.size();
    }
}

TEST(SVDFile, PlacesTheSectionsFromTheCounts) {
    FileSpec backup;
    backup.registrations = {{"One"}, {"Two"}};
    backup.liveSets = {{"Live"}};
    backup.tones = {{"Tone"}};
    const auto data = svdtest::writeSVD(backup);
    // 80 + 2 * 756 = 1592 ends the registrations, 16 more give the live set start at 1608, 1166 +
    // 16 more the tone start at 2790, and 168 the end at 2958.
    EXPECT_EQ(data.size(), 2958U);
    const auto file = decode(data);
    EXPECT_EQ(file->nrOfRegs(), 2);
    EXPECT_EQ(file->nrOfLives(), 1);
    EXPECT_EQ(file->nrOfTones(), 1);
    EXPECT_EQ(offsetOf(*file, file->registrations()[1]), 836);
    EXPECT_EQ(offsetOf(*file, file->liveSets()[0]), 1608);
    EXPECT_EQ(offsetOf(*file, file->tones()[0]), 2790);
    EXPECT_EQ(file->tones()[0].toneName(), "Tone");
}

TEST(SVDFile, AnEmptyRegistrationSectionIsFollowedByTheLiveSets) {
    FileSpec backup;
    backup.liveSets = {{"Live"}};
    const auto file = decode(backup);
    EXPECT_TRUE(file->registrations().empty());
    // Without registrations the live set count moves up to 80, and its 16-byte block puts the
    // first live set at 96.
    EXPECT_EQ(offsetOf(*file, file->liveSets()[0]), 96);
    EXPECT_EQ(file->liveSets()[0].liveName(), "Live");
}

TEST(SVDFile, OrderNumbersFollowFilePositions) {
    const auto file = decode(svdtest::smallFile());
    for (std::size_t i = 0; i < file->registrations().size(); ++i) {
        EXPECT_EQ(file->registrations()[i].orderNr(), static_cast<std::int64_t>(i + 1));
        // A record refers back to the file object that holds it, so the address must be that of
        // the decoded file itself.
        EXPECT_EQ(&file->registrations()[i].svdFile(), file.get());
    }
    for (std::size_t i = 0; i < file->liveSets().size(); ++i) {
        EXPECT_EQ(file->liveSets()[i].orderNr(), static_cast<std::int64_t>(i + 1));
    }
    for (std::size_t i = 0; i < file->tones().size(); ++i) {
        EXPECT_EQ(file->tones()[i].orderNr(), static_cast<std::int64_t>(i + 1));
    }
}

// Cut at every byte, a file keeps exactly the records that lie wholly inside
// what is left, and says when it lost any.
TEST(SVDFile, TruncatedAtAnyByteKeepsTheWholeRecords) {
    FileSpec backup = svdtest::smallFile();
    backup.vcl = true;
    const auto full = svdtest::writeSVD(backup);
    // The VCL entry moves the registration count from 64 to 80 and the records from 80 to 96.
    const std::int64_t regStart = 96;
    const std::int64_t liveCountAt = regStart + 2 * 756;
    const std::int64_t liveStart = liveCountAt + 16;
    const std::int64_t toneCountAt = liveStart + 2 * 1166;
    const std::int64_t toneStart = toneCountAt + 16;
    // Works out the expected number of records independently of the decoder. A section needs the 4
    // bytes of its count; after that the division drops a partly cut record. At length 1607 the
    // registrations have 1607 - 96 = 1511 bytes, and 1511 / 756 gives 1. The clamp covers a cut
    // inside the count's block, before the records start, and bytes that belong to later sections.
    const auto whole = [](std::int64_t length, std::int64_t countAt, std::int64_t start, std::int64_t size,
                          std::int64_t count) -> std::size_t {
        if (length < countAt + 4) return 0;
        return static_cast<std::size_t>(std::clamp<std::int64_t>((length - start) / size, 0, count));
    };
    // Starts at 19 because anything shorter is invalid and has no records to count.
    for (std::int64_t length = 19; length <= static_cast<std::int64_t>(full.size()); ++length) {
        const auto file = decode(std::vector<std::uint8_t>(full.begin(), full.begin() + length));
        ASSERT_TRUE(file->isFileValid());
        const std::size_t regs = whole(length, 80, regStart, 756, 2);
        const std::size_t lives = whole(length, liveCountAt, liveStart, 1166, 2);
        const std::size_t tones = whole(length, toneCountAt, toneStart, 168, 3);
        ASSERT_EQ(file->registrations().size(), regs) << "length " << length;
        ASSERT_EQ(file->liveSets().size(), lives) << "length " << length;
        ASSERT_EQ(file->tones().size(), tones) << "length " << length;
        // The last byte belongs to the last tone, so even a cut of one byte loses a record.
        EXPECT_EQ(file->isTruncated(), length != static_cast<std::int64_t>(full.size())) << "length " << length;
        for (const auto& reg : file->registrations()) {
            // Parts that name a record the cut removed stay unlinked, but named.
            EXPECT_TRUE(reg.upperName().has_value());
            EXPECT_TRUE(reg.soloName().has_value());
            // The live set was cut off, so no name can be read from it; the part must still answer
            // with an empty one.
            if (reg.upperLiveSet() == nullptr) {
                EXPECT_EQ(*reg.upperName(), "");
            }
        }
        // Every link stays inside this file's decoded records.
        const auto inside = [](const auto& records, const auto* record) {
            // Checks the address against the record array, so a link to a record that was dropped,
            // or into another array, would fail.
            return record >= records.data() && record < records.data() + records.size();
        };
        for (const auto& tone : file->tones()) {
            for (const auto* user : tone.registrations()) EXPECT_TRUE(inside(file->registrations(), user));
            for (const auto* user : tone.liveSets()) EXPECT_TRUE(inside(file->liveSets(), user));
        }
        for (const auto& liveSet : file->liveSets()) {
            // A null tone is allowed: presets, unused layers and tones lost to the cut all leave
            // it so.
            for (const auto* tone : liveSet.layerTones()) EXPECT_TRUE(tone == nullptr || inside(file->tones(), tone));
        }
    }
}

TEST(SVDFile, HostileCountsCostNothing) {
    struct Case {
        std::uint32_t regs;
        std::uint32_t lives;
        std::uint32_t tones;
        std::size_t regsKept;
    };
    // A registration count too large reads everything after it as registrations.
    const std::size_t allAsRegistrations = (svdtest::writeSVD(svdtest::smallFile()).size() - 80) / 756;
    // The small file has 4460 bytes, so (4460 - 80) / 756 lets 5 whole registrations be read when
    // their count is too large. When a later count is the wrong one, the 2 real registrations are
    // kept.
    const Case cases[] = {
        {0xFFFFFFFF, 0, 0, allAsRegistrations},
        {2, 0xFFFFFFFF, 0, 2},
        {2, 2, 0xFFFFFFFF, 2},
        {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, allAsRegistrations},
    };
    for (const Case& c : cases) {
        FileSpec backup = svdtest::smallFile();
        // These replace the counts written into the file while the records stay as they are, so
        // count and content disagree.
        backup.announcedRegs = c.regs;
        backup.announcedLives = c.lives;
        backup.announcedTones = c.tones;
        const auto file = decode(backup);
        EXPECT_TRUE(file->isFileValid());
        EXPECT_TRUE(file->isTruncated());
        // nrOfRegs() reports what the file announces, not what was kept; the size of
        // registrations() gives the latter.
        EXPECT_EQ(file->nrOfRegs(), c.regs);
        EXPECT_EQ(file->registrations().size(), c.regsKept);
        EXPECT_LE(file->tones().size(), 3U);
    }
    // A 200-byte file announcing 4 billion registrations.
    std::vector<std::uint8_t> data(200, 0);
    std::memcpy(&data[2], "SVD", 3);
    std::memcpy(&data[16], "REG", 3);
    // Sets all four bytes of the registration count. 200 - 80 leaves 120 bytes, less than one
    // registration, so nothing is kept, and the live set count would lie far past the end.
    std::memset(&data[64], 0xFF, 4);
    const auto file = decode(data);
    EXPECT_EQ(file->nrOfRegs(), 0xFFFFFFFF);
    EXPECT_TRUE(file->registrations().empty());
    EXPECT_TRUE(file->isTruncated());
    EXPECT_EQ(file->nrOfLives(), 0);
}

// Each record views exactly its own bytes of the file's data.
TEST(SVDFile, RecordsViewTheirOwnBytes) {
    FileSpec backup = svdtest::smallFile();
    backup.vcl = true;
    const auto data = svdtest::writeSVD(backup);
    const auto file = decode(data);
    // The offsets below include one header entry; with any other header they would all be wrong,
    // so the test stops here.
    ASSERT_EQ(file->headerOffset(), 16);
    // Compares with the test's own data, not the file's buffer, since decode() received a copy.
    // The size is asserted first so that the comparison covers exactly one record.
    const auto expectBytes = [&](std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
        ASSERT_EQ(bytes.size(), size);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(at))) << at;
    };
    const std::size_t regs = 96;
    const std::size_t lives = regs + 2 * 756 + 16;
    const std::size_t tones = lives + 2 * 1166 + 16;
    expectBytes(file->registrations()[1].bytes(), regs + 756, 756);
    expectBytes(file->liveSets()[1].bytes(), lives + 1166, 1166);
    expectBytes(file->tones()[2].bytes(), tones + 2 * 168, 168);
}

// The English of a composed text: facts filled once each, the count chooses
// between "byte" and "bytes".
TEST(Message, FillsItsFactsAndCountInEnglish) {
    struct Case {
        svd::Message message;
        std::string english;
    };
    // A count of 1 drops the "(s)" and 12 turns it into "s", while %n is replaced wherever it
    // occurs. With no count the "(s)" is left as it is.
    const Case cases[] = {
        {{"%2 of %1", {"a", "b"}, {}}, "b of a"},
        {{"named %1", {"%2 100%"}, {}}, "named %2 100%"},  // a fact is not filled again
        {{"%1 and %2", {"one"}, {}}, "one and %2"},         // a marker without its fact stays
        {{"after %n byte(s), %n", {}, 1}, "after 1 byte, 1"},
        {{"after %n byte(s) of %1", {"B"}, 12}, "after 12 bytes of B"},
        {{"(s) stays without a count", {}, {}}, "(s) stays without a count"},
    };
    for (const Case& c : cases) EXPECT_EQ(svd::toEnglish(c.message), c.english) << c.message.text;
}

TEST(SVDFile, TheTruncationNoteNamesTheSectionAndItsCounts) {
    using svd::RecordKind;
    using svd::SVDTruncation;
    const auto full = svdtest::writeSVD(svdtest::smallFile());  // 2 registrations, 2 live sets, 3 tones
    // 80 + 2 * 756 = 1592, and the tone count then follows at 1592 + 16 + 2332 = 3940.
    const std::size_t liveCountAt = 80 + 2 * 756;
    const std::size_t toneCountAt = liveCountAt + 16 + 2 * 1166;
    struct Case {
        std::size_t length;
        SVDTruncation note;
        std::string text;
    };
    // A note carries no announced count when the count itself is cut: 66 leaves two of its four
    // bytes and liveCountAt + 3 leaves three. At liveCountAt + 10 the count is whole, but the
    // records begin 16 bytes after its start, so 2 are announced and 0 kept.
    const Case cases[] = {
        {66, {RecordKind::registration, std::nullopt, 0}, "the file ends before the registration count"},
        {80 + 756 + 10, {RecordKind::registration, 2, 1}, "the registration section ends early: 2 announced, 1 kept"},
        {liveCountAt + 3, {RecordKind::liveSet, std::nullopt, 0}, "the file ends before the live set count"},
        {liveCountAt + 10, {RecordKind::liveSet, 2, 0}, "the live set section ends early: 2 announced, 0 kept"},
        {full.size() - 1, {RecordKind::tone, 3, 2}, "the tone section ends early: 3 announced, 2 kept"},
    };
    for (const Case& c : cases) {
        const auto file = decode(std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.length)));
        ASSERT_TRUE(file->truncation().has_value()) << c.length;
        EXPECT_EQ(*file->truncation(), c.note) << c.length;
        EXPECT_EQ(svd::toEnglish(svd::describeTruncation(*file->truncation())), c.text);
    }
    // A tone count of 0 at the very end loses nothing.
    FileSpec noTones = svdtest::smallFile();
    noTones.tones.clear();
    // The layers and parts are cleared as well, so that they do not name tones that are gone.
    for (auto& liveSet : noTones.liveSets) liveSet.layers = {};
    for (auto& reg : noTones.registrations) reg.solo = reg.perc = {};
    auto data = svdtest::writeSVD(noTones);
    EXPECT_EQ(data.size(), toneCountAt + 16);
    // Keeps the four bytes of the tone count and drops the other 12 of its block. With no tones
    // announced, no record is missing.
    data.resize(toneCountAt + 4);
    EXPECT_FALSE(decode(data)->isTruncated());
}

}  // namespace
