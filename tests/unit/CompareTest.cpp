/*
 * Checks how two decoded backups are compared slot by slot, using files built in memory and, where
 * a single byte matters, altered afterwards. baseFile describes one small backup, bytesOf writes a
 * changed copy of it and poked flips bits in the written bytes. The table in cases drives a test
 * that compares each pair in both directions through compareBytes, which flattens the result into
 * Listed rows. Further tests look at what those rows leave out: record pointers, part names, byte
 * counts and totals. Slot numbers in the expectations count from 1, while indexes into a FileSpec
 * count from 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "TestFiles.h"
#include "compare/BackupComparison.h"

namespace {

using compare::SlotChange;
using svd::RecordKind;
using svdtest::FileSpec;
using svdtest::PartSpec;
using svdtest::PartialSpec;

// One listed slot, as the tests state what they expect.
struct Listed {
    RecordKind kind;
    std::int64_t orderNr;
    SlotChange change;
    // The slot of the first file that holds the second file's record byte for byte, such as 3 when
    // tone 6 is added as a copy of tone 3. Empty when there is none.
    std::optional<std::int64_t> movedFrom;
    bool beyondEnd = false;  // the side that lacks it ends early

    friend bool operator==(const Listed&, const Listed&) = default;
    // GoogleTest prints mismatched rows in words through this operator; without it a failure would
    // show the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Listed& slot) {
        out << svd::kindInfo(slot.kind).singular << ' ' << slot.orderNr << ' '
            << compare::changeText(slot.change, slot.beyondEnd);
        if (slot.movedFrom) out << " from " << *slot.movedFrom;
        return out;
    }
};

constexpr auto reg = RecordKind::registration;
constexpr auto live = RecordKind::liveSet;
constexpr auto tone = RecordKind::tone;

// Expected rows must follow the order made here, registrations, then live sets, then tones,
// because the vectors are compared element by element.
std::vector<Listed> listed(const compare::BackupComparison& comparison) {
    std::vector<Listed> slots;
    // The parameter is generic so that the three lists may have different slot types; it needs
    // just the four members read here.
    const auto add = [&](RecordKind kind, const auto& kindSlots) {
        for (const auto& slot : kindSlots) {
            slots.push_back({kind, slot.orderNr, slot.change, slot.movedFrom, slot.beyondEnd});
        }
    };
    add(reg, comparison.registrations);
    add(live, comparison.liveSets);
    add(tone, comparison.tones);
    return slots;
}

std::vector<Listed> compareBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Both decoded files are kept in named variables because the comparison's slots point into
    // their records. The rows returned hold plain values, so they outlive the files.
    const auto fileA = svdtest::decode(a);
    const auto fileB = svdtest::decode(b);
    return listed(compare::compareBackups(*fileA, *fileB));
}

// Three registrations, three live sets and four tones, all different.
FileSpec baseFile() {
    FileSpec backup;
    // Names and contents all differ, so a slot in a changed copy has a source to move from only
    // when a test copies or swaps a record. "Pad" keeps the default partials, oscillator code 0
    // three times, which is reported as Saw.
    backup.tones = {{"Lead", {PartialSpec::oscillator(6), PartialSpec::pcmWave("17C"), PartialSpec::oscillator(0)}},
                    {"Pad"},
                    {"Bass", {PartialSpec::oscillator(2), PartialSpec::oscillator(3), PartialSpec::oscillator(4)}},
                    {"Bells", {PartialSpec::pcmWave("16F"), PartialSpec::oscillator(1), PartialSpec::oscillator(5)}}};
    // Layers refer to tones by position from 0, so tone(0) is "Lead" and tone(1) is "Pad".
    backup.liveSets = {{"Stack", {PartSpec::tone(0), PartSpec::tone(1), {}, {}}},
                       {"Keys", {PartSpec::preset(svdtest::code::acousticPiano, 67, 1), {}, {}, {}}},
                       {"Layers", {PartSpec::tone(2), PartSpec::tone(3), PartSpec::tone(0), {}}}};
    // The two numbers are the upper and lower live sets, counted from 0: "Show" has "Stack" as
    // upper and "Keys" as lower, "Ballad" the reverse. The tests of part names depend on these
    // links.
    backup.registrations = {{"Show", 0, 1, PartSpec::tone(2), PartSpec::preset(svdtest::code::drumSet1, 64, 1)},
                            {"Ballad", 1, 0, PartSpec::tone(0), PartSpec::tone(0)},
                            {"Encore", 2, 2, PartSpec::tone(3), PartSpec::tone(1)}};
    return backup;
}

std::vector<std::uint8_t> bytesOf(const std::function<void(FileSpec&)>& change) {
    // Each call starts from a fresh description, so one case cannot affect another. The change is
    // made before writing, so the announced counts follow from the changed lists.
    FileSpec backup = baseFile();
    change(backup);
    return svdtest::writeSVD(backup);
}

// Flips bits of one byte of a record, found where the file places it.
std::vector<std::uint8_t> poked(std::vector<std::uint8_t> data, RecordKind kind, std::int64_t orderNr,
                                std::size_t offset, std::uint8_t bits) {
    // The data is decoded anew on each call, so nested calls find their record in bytes that inner
    // calls have already altered.
    const auto file = svdtest::decode(data);
    // Order numbers start at 1; a 0 would wrap round to a huge index.
    const auto index = static_cast<std::size_t>(orderNr - 1);
    const std::span<const std::uint8_t> record = kind == reg    ? svdtest::at(file->registrations(), index).bytes()
                                                 : kind == live ? svdtest::at(file->liveSets(), index).bytes()
                                                                : svdtest::at(file->tones(), index).bytes();
    // The record's span lies inside the decoded file's data, so the pointer difference is the
    // record's position in the file, and the same position is valid in this copy. XOR changes the
    // byte whatever it held, as long as bits is not zero. The checked access throws if the
    // position is past the end.
    data.at(static_cast<std::size_t>(record.data() - file->fileData().data()) + offset) ^= bits;
    return data;
}

// Both directions are stated because exchanging the files turns added into removed and can take
// away a movedFrom.
struct Case {
    const char* name;
    std::vector<std::uint8_t> a;
    std::vector<std::uint8_t> b;
    std::vector<Listed> forward;  // A against B
    std::vector<Listed> reverse;  // B against A
};

// A case whose changes read the same both ways.
Case symmetric(const char* name, std::vector<std::uint8_t> a, std::vector<std::uint8_t> b, std::vector<Listed> slots) {
    // The same rows serve both directions, so this suits only cases without added or removed
    // slots, whose movedFrom values also hold from either side.
    return {name, std::move(a), std::move(b), slots, slots};
}

std::vector<Case> cases() {
    const auto base = svdtest::writeSVD(baseFile());
    std::vector<Case> all;

    all.push_back(symmetric("identical", base, base, {}));
    // The optional header entries belong to no slot, so they give no row.
    all.push_back(symmetric("header entries differ, records identical", base,
                            bytesOf([](FileSpec& f) { f.vcl = f.sys = f.rbn = true; }), {}));
    // The model alone gives no row either, although it decides whether a registration shows a
    // lower part.
    all.push_back(symmetric("a JUPITER-80 against a JUPITER-50 with the same records", base,
                            bytesOf([](FileSpec& f) { f.modelCode = "JP50"; }), {}));
    all.push_back(symmetric("a JUPITER-80 against a JUPITER-50 with a renamed registration", base,
                            bytesOf([](FileSpec& f) {
                                f.modelCode = "JP50";
                                f.registrations[1].name = "Ballad 2";
                            }),
                            {{reg, 2, SlotChange::renamed, {}}}));

    // Each rename also flips a bit of the last name byte: a name byte still.
    const auto renamed = poked(poked(bytesOf([](FileSpec& f) {
                                         f.registrations[0].name = "Show 2";
                                         f.liveSets[1].name = "Keys & More";
                                         f.tones[3].name = "Tubular Bell";  // all twelve characters
                                     }),
                                     reg, 1, 13, 0x01),
                               tone, 4, 10, 0x01);
    all.push_back(symmetric("renames", base, renamed,
                            {{reg, 1, SlotChange::renamed, {}},
                             {live, 2, SlotChange::renamed, {}},
                             {tone, 4, SlotChange::renamed, {}}}));

    // The first byte after the name bytes (inside the 16-byte window the name
    // is decoded from), and the last byte of a record.
    const auto edited = poked(poked(poked(base, reg, 2, 14, 0x01), live, 3, 1165, 0x80), tone, 1, 167, 0x40);
    all.push_back(symmetric("edits after the name", base, edited,
                            {{reg, 2, SlotChange::edited, {}},
                             {live, 3, SlotChange::edited, {}},
                             {tone, 1, SlotChange::edited, {}}}));

    // Name bytes that change but decode to the same name: a trailing tab is
    // trimmed like a space; the low bits of a tone's eleventh byte are unused.
    const auto sameNames = poked(bytesOf([](FileSpec& f) { f.liveSets[0].name = "Stack\t"; }), tone, 2, 10, 0x0F);
    all.push_back(symmetric("name bytes that decode to the same name", base, sameNames,
                            {{live, 1, SlotChange::edited, {}}, {tone, 2, SlotChange::edited, {}}}));

    // A changed name together with a changed byte outside it makes a slot replaced. Offsets 14 and
    // 11 are the first bytes past a registration's and a tone's name, so a name range taken one
    // byte too long would report renamed instead.
    const auto renamedAndEdited = poked(poked(bytesOf([](FileSpec& f) {
                                            f.registrations[2].name = "Finale";
                                            f.tones[1].name = "Warm Pad";
                                        }),
                                        reg, 3, 14, 0x01),
                                  tone, 2, 11, 0x01);
    all.push_back(symmetric("a rename with a byte changed right after the name bytes", base, renamedAndEdited,
                            {{reg, 3, SlotChange::replaced, {}}, {tone, 2, SlotChange::replaced, {}}}));

    all.push_back(symmetric("replacements", base,
                            bytesOf([](FileSpec& f) {
                                f.liveSets[2] = {"Strings",
                                                 {PartSpec::preset(svdtest::code::acoustic1, 64, 49), {}, {}, {}}};
                                f.tones[2] = {"Organ", {PartialSpec::oscillator(4), PartialSpec::oscillator(4),
                                                        PartialSpec::oscillator(4)}};
                            }),
                            {{live, 3, SlotChange::replaced, {}}, {tone, 3, SlotChange::replaced, {}}}));

    // After a swap each slot holds what the other file has in the partner slot, so the sources are
    // the same whichever file comes first. Registrations refer to live sets by position and their
    // own bytes stay the same, so none of them is listed.
    all.push_back(symmetric("swaps", base,
                            bytesOf([](FileSpec& f) {
                                std::swap(f.liveSets[0], f.liveSets[2]);
                                std::swap(f.tones[1], f.tones[2]);
                            }),
                            {{live, 1, SlotChange::replaced, 3}, {live, 3, SlotChange::replaced, 1},
                             {tone, 2, SlotChange::replaced, 3}, {tone, 3, SlotChange::replaced, 2}}));

    // A holds the tone "Pad" twice; B copies it over tone 1 and copies
    // registration 1 over registration 3.
    const auto twice = bytesOf([](FileSpec& f) { f.tones[3] = f.tones[1]; });
    // The source is looked up in the file compared from. Forward, tone 1 becomes "Pad", which A
    // has in tones 2 and 4, and the lower number is given. In reverse, tone 1 becomes "Lead" and
    // registration 3 becomes "Encore", which the copies have overwritten in the other file, so
    // neither has a source.
    all.push_back({"copies", twice,
                   bytesOf([](FileSpec& f) {
                       f.tones[3] = f.tones[1];
                       f.tones[0] = f.tones[1];
                       f.registrations[2] = f.registrations[0];
                   }),
                   {{reg, 3, SlotChange::replaced, 1}, {tone, 1, SlotChange::replaced, 2}},
                   {{reg, 3, SlotChange::replaced, {}}, {tone, 1, SlotChange::replaced, {}}}});

    // Tone 6 is a copy of "Bass" from tone 3, so it is added with a source; in reverse it is
    // removed, and a removed slot has none. Registration 3 still refers to the live set that is
    // dropped, but its own bytes are unchanged, so it is not listed.
    all.push_back({"grown and shrunk sections", base,
                   bytesOf([](FileSpec& f) {
                       f.registrations.push_back({"Extra", 0, 0, PartSpec::tone(1), PartSpec::tone(2)});
                       f.liveSets.pop_back();
                       f.tones.push_back({"Choir"});
                       // The standard library allows appending an element of the same vector, even
                       // when the vector has to reallocate.
                       f.tones.push_back(f.tones[2]);
                   }),
                   {{reg, 4, SlotChange::added, {}}, {live, 3, SlotChange::removed, {}},
                    {tone, 5, SlotChange::added, {}}, {tone, 6, SlotChange::added, 3}},
                   {{reg, 4, SlotChange::removed, {}}, {live, 3, SlotChange::added, {}},
                    {tone, 5, SlotChange::removed, {}}, {tone, 6, SlotChange::removed, {}}}});

    auto cutInLastTone = base;
    // The tones come last and each takes 168 bytes, so cutting 100 leaves 68 bytes of tone 4, too
    // few for a record.
    cutInLastTone.resize(base.size() - 100);
    // The slots past the end are lost to the cut, not removed: a file that
    // simply holds fewer records (the case above) reads otherwise.
    all.push_back({"B ends inside its last tone", base, cutInLastTone,
                   {{tone, 4, SlotChange::removed, {}, true}},
                   {{tone, 4, SlotChange::added, {}, true}}});

    // Cut inside live set 2: the tone count is gone with it.
    const auto file = svdtest::decode(base);
    auto cutInLiveSets = base;
    const auto firstLiveSet = file->liveSets().front().bytes();
    // Keeps live set 1 whole and 500 of the 1166 bytes of live set 2.
    cutInLiveSets.resize(static_cast<std::size_t>(firstLiveSet.data() - file->fileData().data()) + firstLiveSet.size() +
                         500);
    // The four tones are marked as past the end as well, although the cut file does not get as far
    // as announcing how many it has.
    all.push_back({"B ends inside its live sets", base, cutInLiveSets,
                   {{live, 2, SlotChange::removed, {}, true}, {live, 3, SlotChange::removed, {}, true},
                    {tone, 1, SlotChange::removed, {}, true}, {tone, 2, SlotChange::removed, {}, true},
                    {tone, 3, SlotChange::removed, {}, true}, {tone, 4, SlotChange::removed, {}, true}},
                   {{live, 2, SlotChange::added, {}, true}, {live, 3, SlotChange::added, {}, true},
                    {tone, 1, SlotChange::added, {}, true}, {tone, 2, SlotChange::added, {}, true},
                    {tone, 3, SlotChange::added, {}, true}, {tone, 4, SlotChange::added, {}, true}}});
    return all;
}

TEST(Compare, ListsTheChangedSlotsBothWays) {
    // The case name goes into each failure message because one test runs the whole table, and
    // EXPECT lets the later cases run after a mismatch.
    for (const Case& c : cases()) {
        EXPECT_EQ(compareBytes(c.a, c.b), c.forward) << c.name << ", A against B";
        EXPECT_EQ(compareBytes(c.b, c.a), c.reverse) << c.name << ", B against A";
    }
}

TEST(Compare, MovedFromIsTheLowestOtherSlotWithTheSameBytes) {
    // "Pad" sits in tones 2, 3 and 4 of A; B has it in tones 1 to 3.
    const auto a = bytesOf([](FileSpec& f) { f.tones[2] = f.tones[3] = f.tones[1]; });
    const auto b = bytesOf([](FileSpec& f) { f.tones[0] = f.tones[2] = f.tones[1]; });
    // Tone 1 becomes "Pad", which A has in tones 2, 3 and 4, so 2 is expected. Tone 4 becomes
    // "Bells", which A no longer holds. Tones 2 and 3 are "Pad" in both files and are not listed.
    EXPECT_EQ(compareBytes(a, b), (std::vector<Listed>{{tone, 1, SlotChange::replaced, 2},
                                                       {tone, 4, SlotChange::replaced, {}}}));
}

TEST(Compare, PointsAtTheRecordsOfBothFiles) {
    const auto fileA = svdtest::decode(baseFile());
    const auto fileB = svdtest::decode(bytesOf([](FileSpec& f) {
        f.modelCode = "JP50";
        f.tones.pop_back();
        f.registrations[0].name = "Opening";
    }));
    const auto comparison = compare::compareBackups(*fileA, *fileB);
    // ASSERT ends the test here on a wrong size, before the indexing below could read past the
    // list.
    ASSERT_EQ(comparison.registrations.size(), 1U);
    // Addresses are compared, not contents: a slot points to the records inside the decoded files,
    // so both files must outlive the comparison.
    EXPECT_EQ(comparison.registrations[0].before, &fileA->registrations()[0]);
    EXPECT_EQ(comparison.registrations[0].after, &fileB->registrations()[0]);
    ASSERT_EQ(comparison.tones.size(), 1U);
    EXPECT_EQ(comparison.tones[0].before, &fileA->tones()[3]);
    // A slot that one file lacks has a null pointer on that side.
    EXPECT_EQ(comparison.tones[0].after, nullptr);
    EXPECT_FALSE(comparison.identical());
}

TEST(Compare, NamesThePartsWhoseNamesChanged) {
    const auto fileA = svdtest::decode(baseFile());
    const auto fileB = svdtest::decode(bytesOf([](FileSpec& f) {
        f.modelCode = "JP50";
        f.registrations[0].name = "Opening";          // renamed: its parts read the same bytes
        f.registrations[1].upper = 2;                 // edited: upper "Keys" -> "Layers"
        f.liveSets[0].layers[1] = PartSpec::tone(3);  // edited: layer 2 "Pad" -> "Bells"
    }));
    const auto comparison = compare::compareBackups(*fileA, *fileB);
    using Parts =
        std::vector<std::tuple<std::string_view, std::optional<std::string_view>, std::optional<std::string_view>>>;
    // Reduces each part change to its label and two names, so that a slot's whole list can be
    // checked at once. An empty optional stands for a part the file does not have.
    const auto parts = [](RecordKind kind, const auto& slot) {
        Parts result;
        for (const auto& part : slot.partChanges) {
            result.emplace_back(compare::partLabel(kind, part.part), part.before, part.after);
        }
        return result;
    };
    // Registration 3 loses its lower part to the model as well, but its bytes are unchanged, so it
    // has no row.
    ASSERT_EQ(comparison.registrations.size(), 2U);
    // A JUPITER-50 has no lower part.
    EXPECT_EQ(parts(reg, comparison.registrations[0]), (Parts{{"lower", "Keys", std::nullopt}}));
    EXPECT_EQ(parts(reg, comparison.registrations[1]),
              (Parts{{"upper", "Keys", "Layers"}, {"lower", "Stack", std::nullopt}}));
    ASSERT_EQ(comparison.liveSets.size(), 1U);
    // Layers count from 0 in the description and from 1 in the labels, so layers[1] appears as
    // layer 2.
    EXPECT_EQ(parts(live, comparison.liveSets[0]), (Parts{{"layer 2", "Pad", "Bells"}}));
}

TEST(Compare, NamesTheChangedPartialsOfTonesWithTheirTypes) {
    const auto fileA = svdtest::decode(baseFile());
    const auto fileB = svdtest::decode(bytesOf([](FileSpec& f) {
        // Lead: SuperSaw, a PCM wave, Saw -> Saw, Saw, Saw.
        f.tones[0].partials = {PartialSpec::oscillator(0), PartialSpec::oscillator(0), PartialSpec::oscillator(0)};
    }));
    const auto tones = compare::compareBackups(*fileA, *fileB).tones;
    ASSERT_EQ(tones.size(), 1U);
    // Partial 3 is Saw on both sides, so two of the three partials are listed.
    ASSERT_EQ(tones[0].partChanges.size(), 2U);
    const compare::PartNameChange& first = tones[0].partChanges[0];
    EXPECT_EQ(compare::partLabel(tone, first.part), "partial 1");
    EXPECT_EQ(first.typeBefore, "superSaw");
    EXPECT_EQ(first.typeAfter, "saw");
    EXPECT_EQ(first.after, "Saw");
    EXPECT_EQ(compare::partLabel(tone, tones[0].partChanges[1].part), "partial 2");
    EXPECT_EQ(tones[0].partChanges[1].typeBefore, "pcm");
    // False because part changes already account for some of what differs.
    EXPECT_FALSE(compare::onlyOtherSettingsDiffer(tones[0]));
}

TEST(Compare, SaysHowManyBytesOfOtherSettingsDiffer) {
    // Two bytes of tone 2 that neither its name nor a partial is read from,
    // and the one of live set 1 right after its name.
    const auto base = svdtest::writeSVD(baseFile());
    const auto changed = poked(poked(poked(base, tone, 2, 40, 0x01), tone, 2, 41, 0x10), live, 1, 14, 0x04);
    const auto fileA = svdtest::decode(base);
    const auto fileB = svdtest::decode(changed);
    const auto comparison = compare::compareBackups(*fileA, *fileB);
    ASSERT_EQ(comparison.tones.size(), 1U);
    const compare::ToneSlot& slot = comparison.tones[0];
    EXPECT_EQ(slot.change, SlotChange::edited);
    EXPECT_TRUE(slot.partChanges.empty());
    EXPECT_EQ(slot.differingBytes, 2U);
    EXPECT_TRUE(compare::onlyOtherSettingsDiffer(slot));
    // A range is a start and a length, so the neighbouring bytes 40 and 41 join into {40, 2}.
    EXPECT_EQ(compare::differingRanges(compare::recordBytes(*slot.before), compare::recordBytes(*slot.after)),
              (std::vector<compare::ByteRange>{{40, 2}}));
    ASSERT_EQ(comparison.liveSets.size(), 1U);
    EXPECT_EQ(comparison.liveSets[0].differingBytes, 1U);
}

TEST(Compare, DifferingRanges) {
    const std::vector<std::uint8_t> a{1, 2, 3, 4, 5, 6};
    struct RangeCase {
        std::vector<std::uint8_t> b;
        std::vector<compare::ByteRange> ranges;
    };
    // Starts count from 0. In {1, 0, 0, 4, 0, 6} the indexes 1 and 2 differ and join, the equal 4
    // at index 3 closes that range, and index 4 opens another. In the last row b is three bytes
    // short, and the missing tail counts as differing: 3 bytes from index 3.
    const std::vector<RangeCase> cases{
        {{1, 2, 3, 4, 5, 6}, {}},
        {{0, 2, 3, 4, 5, 0}, {{0, 1}, {5, 1}}},
        {{1, 0, 0, 4, 0, 6}, {{1, 2}, {4, 1}}},
        {{1, 2, 3}, {{3, 3}}},
    };
    for (const RangeCase& c : cases) {
        EXPECT_EQ(compare::differingRanges(a, c.b), c.ranges) << c.b.size();
    }
}

TEST(Compare, CountsSlotsPastTheEndOfAFileApart) {
    const auto base = svdtest::writeSVD(baseFile());
    auto cut = base;
    cut.resize(base.size() - 100);
    // This file lacks tone 4 because it announces and holds three tones, so the slot counts as
    // removed. The cut file lacks it because the data stops inside it, so there the slot counts as
    // notInB.
    auto fewer = baseFile();
    fewer.tones.pop_back();
    const auto fileA = svdtest::decode(base);
    const auto cutB = svdtest::decode(cut);
    const auto fewerB = svdtest::decode(svdtest::writeSVD(fewer));
    const compare::ChangeCounts lost = compare::countChanges(compare::compareBackups(*fileA, *cutB).tones);
    EXPECT_EQ(lost.notInB, 1U);
    EXPECT_EQ(lost.removed, 0U);
    // Slots lost to an early end stay out of changed(), which is 0 although one tone has a row.
    EXPECT_EQ(lost.changed(), 0U);
    const compare::ChangeCounts back = compare::countChanges(compare::compareBackups(*cutB, *fileA).tones);
    EXPECT_EQ(back.notInA, 1U);
    EXPECT_EQ(back.added, 0U);
    const compare::ChangeCounts removed = compare::countChanges(compare::compareBackups(*fileA, *fewerB).tones);
    EXPECT_EQ(removed.removed, 1U);
    EXPECT_EQ(removed.lostToEnd(), 0U);
    EXPECT_EQ(compare::changeText(SlotChange::removed, true), "not in B (file ends early)");
    EXPECT_EQ(compare::changeText(SlotChange::added, true), "not in A (file ends early)");
    EXPECT_EQ(compare::changeText(SlotChange::removed, false), "removed");
}

TEST(Compare, ListsUnchangedSlotsWhenAsked) {
    // Live set 2 is renamed, so registration 1, whose bytes are unchanged,
    // now shows another lower part.
    const auto fileA = svdtest::decode(baseFile());
    const auto fileB = svdtest::decode(bytesOf([](FileSpec& f) {
        f.liveSets[1].name = "Piano";
        f.tones[3] = f.tones[0];
    }));
    // The option adds rows for slots whose bytes are equal; without it, live set 2 and tone 4
    // alone would be listed.
    const auto all = compare::compareBackups(*fileA, *fileB, {.includeUnchanged = true});
    EXPECT_EQ(listed(all), (std::vector<Listed>{
                               {reg, 1, SlotChange::unchanged, {}},
                               {reg, 2, SlotChange::unchanged, {}},
                               {reg, 3, SlotChange::unchanged, {}},
                               {live, 1, SlotChange::unchanged, {}},
                               {live, 2, SlotChange::renamed, {}},
                               {live, 3, SlotChange::unchanged, {}},
                               {tone, 1, SlotChange::unchanged, {}},
                               {tone, 2, SlotChange::unchanged, {}},
                               {tone, 3, SlotChange::unchanged, {}},
                               {tone, 4, SlotChange::replaced, 1},
                           }));
    // Part names are resolved in each file, so a slot whose own bytes are equal can still carry a
    // part change, here the lower part going from "Keys" to "Piano".
    ASSERT_EQ(all.registrations[0].partChanges.size(), 1U);
    EXPECT_EQ(all.registrations[0].partChanges[0].after, "Piano");
    EXPECT_FALSE(all.identical());

    const auto same = compare::compareBackups(*fileA, *fileA, {.includeUnchanged = true});
    EXPECT_EQ(same.tones.size(), 4U);
    // identical() is true although four tones have rows, so it cannot be replaced by a test for
    // empty lists.
    EXPECT_TRUE(same.identical());
}

TEST(Compare, CountsEachKindsChanges) {
    const auto fileA = svdtest::decode(baseFile());
    const auto fileB = svdtest::decode(bytesOf([](FileSpec& f) {
        std::swap(f.tones[0], f.tones[1]);
        f.tones[2].name = "Sub";
        f.tones.push_back({"New"});
    }));
    // The swap makes tones 1 and 2 both replaced and moved. The moved count overlaps the others
    // and is not added to changed(): 1 added, 1 renamed and 2 replaced make 4.
    const compare::ChangeCounts counts = compare::countChanges(compare::compareBackups(*fileA, *fileB).tones);
    EXPECT_EQ(counts.added, 1U);
    EXPECT_EQ(counts.renamed, 1U);
    EXPECT_EQ(counts.replaced, 2U);
    EXPECT_EQ(counts.moved, 2U);
    EXPECT_EQ(counts.changed(), 4U);
}

TEST(Compare, RecordBytesAreTheRecordsOwn) {
    const auto file = svdtest::decode(baseFile());
    // Each record's bytes follow the previous record's directly, at its size.
    const auto check = [&](const auto& records, std::size_t size) {
        // Starts at 1 because each record is measured from the one before it; a list with fewer
        // than two records would check nothing.
        for (std::size_t i = 1; i < records.size(); ++i) {
            const auto bytes = compare::recordBytes(records[i]);
            ASSERT_EQ(bytes.size(), size);
            EXPECT_EQ(bytes.data(), compare::recordBytes(records[i - 1]).data() + size);
        }
    };
    check(file->registrations(), 756);
    check(file->liveSets(), 1166);
    check(file->tones(), 168);
}

}  // namespace
