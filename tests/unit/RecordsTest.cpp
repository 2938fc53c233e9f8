/*
 * Decodes small backups and checks how registrations, live sets and tones are linked and named. A
 * test fills a FileSpec, decode() writes it to bytes and parses them again, and the checks read
 * the records back. References in the spec count from 0 while order numbers count from 1, so index
 * 130 becomes order number 131. Links run both ways: a part points at the tone or live set it
 * plays, and that record lists its users. The linked pointers lead into the decoded file, so it is
 * held in a local for as long as they are used.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "lists/RecordList.h"

namespace {

using svd::SVDOscType;
using svd::SVDPartType;
using Main = svd::SVDPartTypeMainType;
using Sub = svd::SVDPartTypeSubType;
using svdtest::code::acousticPiano;
using svdtest::decode;
using svdtest::FileSpec;
using lists::orderNrsOf;
using svdtest::PartialSpec;
using svdtest::PartSpec;

// 200 tones and 200 live sets, so that references above 127 can be tested.
FileSpec manyRecords() {
    // The number in a name is the record's order number, not its index: tones[0] is "Tone 1". A
    // check can therefore tell from the name alone which record was reached.
    FileSpec backup;
    for (int i = 1; i <= 200; ++i) {
        backup.tones.push_back({"Tone " + std::to_string(i)});
        backup.liveSets.push_back({"Live " + std::to_string(i)});
    }
    return backup;
}

// Index 130 does not fit in seven bits, so a lower reference cut to 7 bits would land on "Live 3"
// instead of "Live 131".
TEST(Registration, UpperAndLowerNameLiveSetsByPosition) {
    FileSpec backup = manyRecords();
    backup.registrations = {{"Reg", 0, 130}};
    const auto file = decode(backup);
    const auto& reg = file->registrations()[0];
    // Asserted, not expected: the next line dereferences the pointer, so the test has to stop here
    // if it is null.
    ASSERT_NE(reg.upperLiveSet(), nullptr);
    EXPECT_EQ(reg.upperLiveSet()->orderNr(), 1);
    EXPECT_EQ(reg.upperName(), "Live 1");
    ASSERT_NE(reg.lowerLiveSet(), nullptr);
    EXPECT_EQ(reg.lowerLiveSet()->orderNr(), 131);
    EXPECT_EQ(reg.lowerName(), "Live 131");
}

TEST(Registration, Jupiter50FilesHaveNoLowerPart) {
    // "XXXX" stands for a model code that is not recognised; it must lose the lower part just as
    // "JP50" does.
    for (const char* model : {"JP50", "XXXX"}) {
        FileSpec backup = manyRecords();
        backup.modelCode = model;
        backup.registrations = {{"Reg", 3, 4}};
        const auto file = decode(backup);
        const auto& reg = file->registrations()[0];
        EXPECT_EQ(reg.lowerLiveSet(), nullptr) << model;
        // No value at all, which differs from the empty name of a lower part that exists but
        // points at nothing.
        EXPECT_FALSE(reg.lowerName().has_value()) << model;
        // Index 4 is what the spec names as lower. As that part does not exist here, live set 5
        // must not list the registration as a user, while live set 4, the upper one, does.
        EXPECT_TRUE(file->liveSets()[4].registrations().empty()) << model;
        EXPECT_EQ(orderNrsOf(file->liveSets()[3].registrations()), (std::vector<std::int64_t>{1})) << model;
    }
}

TEST(Registration, SoloAndPercussionParts) {
    struct Case {
        PartSpec part;
        SVDPartType type;
        std::int64_t toneOrderNr;  // 0: no tone
        std::string name;
    };
    // The type byte decides how the two values are read: as a tone index for the synth types, as a
    // preset number for drums and acoustic sounds. A known type whose values match no preset keeps
    // its type and gets an empty name, as with 99, 9. The unknown codes 0x55 and 0x00 give a
    // default SVDPartType. Index 200 is the first one past the 200 tones.
    const Case cases[] = {
        {PartSpec::tone(9, svdtest::code::synth1), {Main::synth, Sub::synth1}, 10, "Tone 10"},
        {PartSpec::tone(9, svdtest::code::synth2), {Main::synth, Sub::synth2}, 10, "Tone 10"},
        {PartSpec::tone(150), {Main::synth, Sub::synth2}, 151, "Tone 151"},
        {PartSpec::preset(svdtest::code::drumSet1, 64, 1), {Main::drumSet, Sub::drumSet1}, 0, "Standard 1"},
        {PartSpec::preset(acousticPiano, 67, 5), {Main::acoustic, Sub::acousticPiano}, 0, "Mellow Piano"},
        {PartSpec::preset(svdtest::code::acoustic2, 67, 5), {Main::acoustic, Sub::acoustic2}, 0, "Pure Vintage EP3"},
        {PartSpec::preset(svdtest::code::acoustic1, 99, 9), {Main::acoustic, Sub::acoustic1}, 0, ""},
        {PartSpec::tone(2, svdtest::code::liveSet2), {Main::liveSet, Sub::liveSet2}, 0, ""},
        {PartSpec::tone(2, 0x55), {}, 0, ""},
        {PartSpec::tone(2, 0x00), {}, 0, ""},
        // A tone number the file lacks leaves the part unlinked and unnamed.
        {PartSpec::tone(200), {Main::synth, Sub::synth2}, 0, ""},
        {PartSpec::tone(16383), {Main::synth, Sub::synth2}, 0, ""},
    };
    for (const Case& c : cases) {
        FileSpec backup = manyRecords();
        // The same part goes into solo and percussion, so one expected row checks both.
        backup.registrations = {{"Reg", 0, 0, c.part, c.part}};
        const auto file = decode(backup);
        const auto& reg = file->registrations()[0];
        const SCOPED_TRACE("type " + std::to_string(c.part.type) + " values " + std::to_string(c.part.first) + "," +
                           std::to_string(c.part.second));
        EXPECT_EQ(reg.soloToneType(), c.type);
        EXPECT_EQ(reg.percToneType(), c.type);
        EXPECT_EQ(reg.soloName(), c.name);
        EXPECT_EQ(reg.percName(), c.name);
        // 0 can stand for "no tone" because order numbers start at 1.
        EXPECT_EQ(reg.soloTone() ? reg.soloTone()->orderNr() : 0, c.toneOrderNr);
        EXPECT_EQ(reg.percTone() ? reg.percTone()->orderNr() : 0, c.toneOrderNr);
        if (c.toneOrderNr != 0) {
            // Solo and percussion on one tone: two entries.
            EXPECT_EQ(orderNrsOf(reg.soloTone()->registrations()), (std::vector<std::int64_t>{1, 1}));
        }
    }
}

TEST(Registration, UpperAndLowerTypeBytesAreNotRead) {
    FileSpec backup = manyRecords();
    backup.registrations = {{"Reg", 5, 6}};
    const auto plain = decode(backup);
    // Both decodes use the same live set indexes, 5 and 6. If the type bytes took part in choosing
    // the link, the second decode would lose it or point elsewhere.
    backup.registrations[0].upperType = 0x5D;
    backup.registrations[0].lowerType = 0x56;
    const auto changed = decode(backup);
    EXPECT_EQ(changed->registrations()[0].upperLiveSet()->orderNr(), 6);
    EXPECT_EQ(changed->registrations()[0].lowerLiveSet()->orderNr(), 7);
    EXPECT_EQ(changed->registrations()[0].upperName(), plain->registrations()[0].upperName());
}

// With no live sets in the file even index 0 is out of range. The names are then present but
// empty, unlike the missing lower name of a Jupiter-50 file.
TEST(Registration, OutOfRangeLiveSetsStayUnlinked) {
    FileSpec backup;
    backup.registrations = {{"Lonely", 0, 3}};
    const auto file = decode(backup);
    const auto& reg = file->registrations()[0];
    EXPECT_EQ(reg.upperLiveSet(), nullptr);
    EXPECT_EQ(reg.upperName(), "");
    EXPECT_EQ(reg.lowerName(), "");
    EXPECT_EQ(reg.soloName(), "");
}

TEST(LiveSet, LayersPlayTonesOrPresets) {
    FileSpec backup = manyRecords();
    // A tone index is split over two values as first * 128 + second: 0, 5 is index 5, order number
    // 6, and 1, 0 is index 128, order number 129. Type 0 in the last layer selects nothing, so its
    // values 3, 3 are ignored.
    backup.liveSets[0].layers = {PartSpec{0x5D, 0, 5}, PartSpec{0x5D, 1, 0}, PartSpec{acousticPiano, 67, 0},
                               PartSpec{0, 3, 3}};
    // Covers the layers that end without a tone: presets, a live set type, which gets no name
    // here, and 2, 0, which is index 256 and lies past the 200 tones.
    backup.liveSets[1].layers = {PartSpec::preset(svdtest::code::twOrgan, 0, 1), PartSpec{0x54, 0, 0},
                               PartSpec{0x5D, 2, 0}, PartSpec::preset(svdtest::code::drumSet1, 65, 3)};
    const auto file = decode(backup);
    const auto& first = file->liveSets()[0];
    ASSERT_EQ(first.layerNames().size(), 4U);
    EXPECT_EQ(first.layerTones()[0]->orderNr(), 6);
    EXPECT_EQ(first.layerName(0), "Tone 6");
    EXPECT_EQ(first.layerTones()[1]->orderNr(), 129);
    EXPECT_EQ(first.layerName(1), "Tone 129");
    // A preset layer has a type and a name but no tone record to point at.
    EXPECT_EQ(first.layerTones()[2], nullptr);
    EXPECT_EQ(first.layerToneTypes()[2], (SVDPartType{Main::acoustic, Sub::acousticPiano}));
    EXPECT_EQ(first.layerName(2), "Concert Grand");
    EXPECT_EQ(first.layerToneTypes()[3], SVDPartType{});
    EXPECT_EQ(first.layerName(3), "");
    // Layers are numbered 0 to 3; asking for a fifth gives no value instead of an empty name.
    EXPECT_FALSE(first.layerName(4).has_value());

    const auto& second = file->liveSets()[1];
    EXPECT_EQ(second.layerName(0), "TW Organ");
    EXPECT_EQ(second.layerToneTypes()[1], (SVDPartType{Main::liveSet, Sub::liveSet2}));
    EXPECT_EQ(second.layerName(1), "");
    EXPECT_EQ(second.layerTones()[2], nullptr);  // tone 257 is not in the file
    EXPECT_EQ(second.layerName(2), "");
    EXPECT_EQ(second.layerName(3), "Clap&TR-808");
}

TEST(Tone, PartialsByOscillatorCode) {
    struct Case {
        PartialSpec partial;
        SVDOscType type;
        std::string name;
    };
    // The expected types follow the top three bits of the oscillator byte: 0x1F >> 5 is 0, a saw,
    // and 0x3F >> 5 is 1, a square. The two wave bytes matter for PCM alone, which is why 0x17,
    // 0xC0 changes nothing under saw and superSaw. A PCM wave without a known name gives an empty
    // one.
    const Case cases[] = {
        {{0x00, {0x17, 0xC0}}, SVDOscType::saw, "Saw"},
        {{0x1F, {0, 0}}, SVDOscType::saw, "Saw"},
        {{0x3F, {0, 0}}, SVDOscType::square, "Square"},
        {{0x40, {0, 0}}, SVDOscType::pulse, "Pulse"},
        {{0x60, {0, 0}}, SVDOscType::triangle, "Triangle"},
        {{0x80, {0, 0}}, SVDOscType::sine, "Sine"},
        {{0xA0, {0, 0}}, SVDOscType::noise, "Noise"},
        {{0xC0, {0x17, 0xC0}}, SVDOscType::superSaw, "SuperSaw"},
        {{0xE0, {0x17, 0xC5}}, SVDOscType::pcm, "JD Fat Saw"},
        {{0xFF, {0x16, 0xEF}}, SVDOscType::pcm, "JP-8 Saw"},
        {{0xE0, {0x0E, 0xE5}}, SVDOscType::pcm, ""},
    };
    for (const Case& c : cases) {
        FileSpec backup;
        // Partial 2 stays a square while 1 and 3 take the case, so mixed-up partials would show.
        // The spaces around the name check the trimming.
        backup.tones = {{"   Pad  ", {c.partial, PartialSpec::oscillator(1), c.partial}}};
        const auto file = decode(backup);
        const auto& tone = file->tones()[0];
        EXPECT_EQ(tone.toneName(), "Pad");
        // The cast prints the byte as a number; streamed as it is, it would come out as a
        // character.
        EXPECT_EQ(tone.partialOscTypes()[0], c.type) << int(c.partial.oscByte);
        EXPECT_EQ(tone.partial1Name(), c.name) << int(c.partial.oscByte);
        EXPECT_EQ(tone.partial2Name(), "Square");
        EXPECT_EQ(tone.partial3Name(), c.name);
        EXPECT_TRUE(tone.registrations().empty());
        EXPECT_TRUE(tone.liveSets().empty());
    }
}

TEST(Links, UsedByListsKeepOrderAndRepeatsAndSkipInitUsers) {
    // Tone index 3 and live set index 4 get most of the users, some of them INIT records, so the
    // lists below show order, repeats and skipping at once. Tone index 7 is used by nobody.
    FileSpec backup;
    for (int i = 1; i <= 8; ++i) {
        backup.tones.push_back({"Tone " + std::to_string(i)});
    }
    for (int i = 1; i <= 5; ++i) {
        backup.liveSets.push_back({"Live " + std::to_string(i)});
    }
    backup.liveSets[1].name = "INIT LIVESET";  // an INIT live set is still a valid target
    // This live set plays tone index 3 twice, yet adds nothing to that tone's list because of its
    // name.
    backup.liveSets[2] = {"INIT LIVESET", {PartSpec::tone(3), {}, PartSpec::tone(3), {}}};
    backup.liveSets[3] = {"Twice", {PartSpec::tone(3), PartSpec::tone(3), {}, PartSpec::tone(6)}};
    backup.liveSets[0] = {"Init Liveset", {PartSpec::tone(3), {}, {}, {}}};  // not exactly INIT
    const PartSpec drums = PartSpec::preset(svdtest::code::drumSet1, 64, 1);
    backup.registrations = {
        {"One", 4, 1, PartSpec::tone(6), drums},
        {"INIT REGIST", 4, 4, PartSpec::tone(6), PartSpec::tone(6)},
        {"Three", 4, 4, PartSpec::tone(0), PartSpec::tone(6)},
        {" INIT REGIST ", 0, 0, drums, drums},  // trimmed to the INIT name
    };
    const auto file = decode(backup);
    const auto& lives = file->liveSets();
    const auto& tones = file->tones();
    using V = std::vector<std::int64_t>;
    // Registration 1 uses live set 5 as upper and registration 3 uses it as both upper and lower,
    // hence 1, 3, 3. Registration 2 names it twice as well but is an INIT one.
    EXPECT_EQ(orderNrsOf(lives[4].registrations()), (V{1, 3, 3}));
    EXPECT_EQ(orderNrsOf(lives[1].registrations()), (V{1}));
    EXPECT_EQ(orderNrsOf(lives[0].registrations()), V{});
    EXPECT_EQ(orderNrsOf(tones[6].registrations()), (V{1, 3}));
    EXPECT_EQ(orderNrsOf(tones[0].registrations()), (V{3}));
    // Live set 1 counts because its name differs from the INIT name in case, live set 3 is
    // skipped, and live set 4 appears twice for its two layers.
    EXPECT_EQ(orderNrsOf(tones[3].liveSets()), (V{1, 4, 4}));
    EXPECT_EQ(orderNrsOf(tones[6].liveSets()), (V{4}));
    EXPECT_TRUE(tones[7].registrations().empty());
    EXPECT_TRUE(tones[7].liveSets().empty());
    // INIT users still resolve their own parts.
    EXPECT_EQ(file->registrations()[1].soloTone(), &tones[6]);
    EXPECT_EQ(file->registrations()[1].upperName(), "Live 5");
    // Compares addresses, not contents: a layer must point at the file's own tone, not at a copy
    // of it.
    EXPECT_EQ(lives[2].layerTones()[0], &tones[3]);
    EXPECT_EQ(lives[2].layerTones()[2], &tones[3]);
    EXPECT_EQ(lives[2].layerName(2), "Tone 4");
}

}  // namespace
