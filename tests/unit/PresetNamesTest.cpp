/*
 * Checks how two bytes become a key, a readable key text and a name. Presets need the part type as
 * well, since the same key can name different sounds; waves are looked up by key alone. A key
 * without an entry gives an empty name.
 */
#include <gtest/gtest.h>

#include <set>

#include "svd/PresetNames.h"

namespace {

using svd::SVDPartType;
using Main = svd::SVDPartTypeMainType;
using Sub = svd::SVDPartTypeSubType;

TEST(PresetNames, TablesHoldTheirEntries) {
    EXPECT_EQ(svd::pianoNameTable().size(), 9U);
    EXPECT_EQ(svd::acousticNameTable().size(), 108U);
    EXPECT_EQ(svd::drumKitNameTable().size(), 25U);
    EXPECT_EQ(svd::pcmWaveNameTable().size(), 363U);
}

TEST(PresetNames, NamesByKeyAndPartType) {
    struct Case {
        std::uint8_t first;
        std::uint8_t second;
        SVDPartType type;
        std::string key;
        std::string name;
    };
    // The key text counts the second byte from 1, so 67 and 0 read "67 1". The subtype picks the
    // name: "67 5" is Mellow Piano as acousticPiano and Pure Vintage EP3 as acoustic3. The synth,
    // live set and unknown types give no name.
    const Case cases[] = {
        {67, 0, {Main::acoustic, Sub::acousticPiano}, "67 1", "Concert Grand"},
        {67, 0, {Main::acoustic, Sub::acoustic1}, "67 1", ""},
        {67, 4, {Main::acoustic, Sub::acousticPiano}, "67 5", "Mellow Piano"},
        {67, 4, {Main::acoustic, Sub::acoustic3}, "67 5", "Pure Vintage EP3"},
        {0, 0, {Main::acoustic, Sub::acousticTWOrgan}, "0 1", "TW Organ"},
        {65, 2, {Main::drumSet, Sub::drumSet2}, "65 3", "Clap&TR-808"},
        {64, 0, {Main::drumSet, Sub::drumSet1}, "64 1", "Standard 1"},
        {82, 110, {Main::acoustic, Sub::acoustic2}, "82 111", "APS Sarangi"},
        {64, 0, {Main::synth, Sub::synth1}, "64 1", ""},
        {64, 0, {Main::liveSet, Sub::liveSet1}, "64 1", ""},
        {64, 0, {Main::unknown, Sub::unknown}, "64 1", ""},
        {127, 127, {Main::acoustic, Sub::acoustic1}, "127 128", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(svd::presetKeyText(svd::presetKey(c.first, c.second)), c.key);
        EXPECT_EQ(svd::presetName(c.first, c.second, c.type), c.name) << c.key;
    }
}

TEST(PresetNames, PcmWaveKeysUseThreeDigits) {
    struct Case {
        std::uint8_t first;
        std::uint8_t second;
        std::string key;
        std::string name;
    };
    // The key is the upper 12 bits of the two bytes: 0x16 with 0xE0 and 0x16 with 0xEF both give
    // 16E, as the low four bits are dropped.
    const Case cases[] = {
        {0x16, 0xE0, "16E", "JP-8 Saw"}, {0x16, 0xEF, "16E", "JP-8 Saw"}, {0x17, 0xC5, "17C", "JD Fat Saw"},
        {0x00, 0x00, "000", ""},         {0x0E, 0xE5, "0EE", ""},         {0x00, 0x1F, "001", "Sync Sweep"},
        {0xAB, 0x00, "AB0", ""},
    };
    for (const Case& c : cases) {
        const std::uint16_t key = svd::pcmWaveKey(c.first, c.second);
        EXPECT_EQ(svd::pcmWaveKeyText(key), c.key);
        EXPECT_EQ(svd::pcmWaveName(key), c.name) << c.key;
    }
}

TEST(PresetNames, PcmWaveTableCoversEveryKeyUpTo17CButTheKnownGaps) {
    // There are 18 gaps, 3 here and 9 and 6 from the loops. Keys 0 to 0x17C are 381, and 381 less
    // 18 is the table size of 363 checked above.
    std::set<unsigned> gaps{0x000, 0x0EE, 0x133};
    for (unsigned key = 0x0EF; key <= 0x0F7; ++key) gaps.insert(key);
    for (unsigned key = 0x100; key <= 0x105; ++key) gaps.insert(key);
    for (unsigned key = 0; key <= 0xFFF; ++key) {
        const bool expectName = key <= 0x17C && !gaps.contains(key);
        EXPECT_EQ(!svd::pcmWaveName(static_cast<std::uint16_t>(key)).empty(), expectName) << key;
    }
}

}  // namespace
