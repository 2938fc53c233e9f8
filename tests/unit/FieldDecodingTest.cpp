/*
 * Checks the decoders for packed 7-bit text, names, numbers and part type codes against byte
 * windows that are written out by hand or packed by svdtest::packSevenBit. The round trips rest on
 * packer and unpacker agreeing on the bit order, and the hand-written windows pin that order down.
 * The number and part type checks pass their bytes straight to the decoder, with no packing in
 * between.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "SVDWriter.h"
#include "svd/FieldDecoding.h"

namespace {

using svd::SVDPartType;
using Main = svd::SVDPartTypeMainType;
using Sub = svd::SVDPartTypeSubType;

std::vector<std::uint8_t> unpacked(std::vector<std::uint8_t> window) {
    const svd::SevenBitValues values = svd::unpackSevenBit(window);
    return {values.begin(), values.end()};
}

TEST(UnpackSevenBit, TwoValuesFromTwoBytes) {
    // 0x83 0x08 is 10000011 00001000 in bits. Read from the top in sevens, that gives 1000001
    // (0x41) and 1000010 (0x42); the two bits left over are padding.
    EXPECT_EQ(unpacked({0x83, 0x08}), (std::vector<std::uint8_t>{0x41, 0x42}));
    EXPECT_EQ(svd::decodeName(std::vector<std::uint8_t>{0x83, 0x08}), "AB");
}

TEST(UnpackSevenBit, SixteenValuesFillFourteenBytesAndIgnoreTheLastTwo) {
    std::vector<std::uint8_t> window(16, 0);
    window[13] = 0x55;  // value 15 is the low 7 bits of byte 13
    window[14] = 0xFF;  // bytes 14 and 15 contribute nothing
    window[15] = 0xFF;
    const auto values = unpacked(window);
    ASSERT_EQ(values.size(), 16U);
    EXPECT_EQ(values[15], 0x55);
    // The lowest bit of value 14 is the top bit of byte 13, which 0x55 leaves clear, so a decoder
    // that is one bit off shows up here.
    EXPECT_EQ(values[14], 0x00);
}

TEST(UnpackSevenBit, InvertsPackingForEveryWidthAndValue) {
    std::mt19937 random(7);
    for (std::size_t count = 1; count <= 16; ++count) {
        for (int round = 0; round < 200; ++round) {
            std::vector<std::uint8_t> values(count);
            for (auto& value : values) {
                value = static_cast<std::uint8_t>(random() & 0x7F);
            }
            std::vector<std::uint8_t> window(count, 0);
            svdtest::packSevenBit(values, window);
            EXPECT_EQ(unpacked(window), values) << "count " << count;
        }
    }
}

TEST(DecodeName, TrimsSpacesAndTabsAtBothEndsOnly) {
    struct Case {
        std::string stored;
        std::string expected;
    };
    const Case cases[] = {
        {"                ", ""},
        {"Warm  Pad       ", "Warm  Pad"},
        {"  Lead\t\t", "Lead"},
        {"\tPad\nX         ", "Pad\nX"},
        {std::string("Bass\0 End", 9), std::string("Bass\0 End", 9)},
        {std::string("Bass\0", 5), std::string("Bass\0", 5)},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        // Shorter texts are filled up to 16 values with spaces, so "Bass\0" gets 11 spaces behind
        // it and must keep its NUL when they are trimmed. A text may not be longer than 16, as the
        // copy has no bounds check.
        std::vector<std::uint8_t> values(16, ' ');
        std::copy(c.stored.begin(), c.stored.end(), values.begin());
        std::vector<std::uint8_t> window(16, 0);
        svdtest::packSevenBit(values, window);
        EXPECT_EQ(svd::decodeName(window), c.expected) << "stored \"" << c.stored << '"';
    }
}

TEST(NumberFromBytes, ReadsMostSignificantValueFirst) {
    struct Case {
        std::vector<std::uint8_t> values;
        unsigned bits;
        std::uint64_t expected;
    };
    const Case cases[] = {
        {{0x00, 0x00, 0x0A, 0x00}, 8, 2560}, {{0x00, 0x01, 0x00, 0x00}, 8, 65536},
        {{0x00, 0x00, 0x00, 0x00}, 8, 0},    {{0xFF, 0xFF, 0xFF, 0xFF}, 8, 0xFFFFFFFFU},
        {{0x01, 0x00}, 7, 128},              {{0x13, 0x7F}, 7, 2559},
    };
    for (const Case& c : cases) {
        // Each value is a digit in base 2^bits: {0x13, 0x7F} with 7 bits is 19 * 128 + 127 = 2559.
        EXPECT_EQ(svd::numberFromBytes(c.values, c.bits), c.expected);
    }
}

TEST(PartTypeFromByte, MapsEveryCode) {
    // Codes not set below keep the default SVDPartType, so an unknown code has to decode to the
    // same result as an empty span.
    std::array<SVDPartType, 256> expected{};
    expected[0x54] = {Main::liveSet, Sub::liveSet2};
    expected[0xD4] = {Main::liveSet, Sub::liveSet1};
    expected[0x56] = {Main::drumSet, Sub::drumSet1};
    expected[0xD6] = {Main::drumSet, Sub::drumSet2};
    expected[0x59] = {Main::acoustic, Sub::acoustic1};
    expected[0xD9] = {Main::acoustic, Sub::acoustic2};
    expected[0x5A] = {Main::acoustic, Sub::acousticPiano};
    expected[0xDA] = {Main::acoustic, Sub::acoustic3};
    expected[0x5C] = {Main::acoustic, Sub::acousticTWOrgan};
    expected[0x5D] = {Main::synth, Sub::synth2};
    expected[0xDD] = {Main::synth, Sub::synth1};
    for (unsigned code = 0; code < 256; ++code) {
        const std::uint8_t byte[] = {static_cast<std::uint8_t>(code)};
        EXPECT_EQ(svd::partTypeFromByte(byte), expected[code]) << "code " << code;
    }
    EXPECT_EQ(svd::partTypeFromByte(std::span<const std::uint8_t>{}), (SVDPartType{}));
}

}  // namespace
