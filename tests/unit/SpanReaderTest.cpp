/*
 * Checks that SpanReader takes bytes in order, moving on after a successful read and staying put
 * after one that does not fit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "svd/SpanReader.h"

namespace {

using svd::SpanReader;

TEST(SpanReader, ReadsBigEndianAndMovesOn) {
    const std::array<std::uint8_t, 7> data{0x00, 0x00, 0x0A, 0x00, 0xFF, 0x12, 0x34};
    SpanReader reader(data);
    // 00 00 0A 00 is 10 * 256 = 2560; read in the other byte order it would be 655360.
    EXPECT_EQ(reader.readU32BigEndian(), 2560U);
    EXPECT_EQ(reader.position(), 4U);
    EXPECT_EQ(reader.readU8(), 0xFF);
    const auto rest = reader.read<2>();
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ((*rest)[0], 0x12);
    EXPECT_EQ((*rest)[1], 0x34);
    EXPECT_EQ(reader.remaining(), 0U);
    // Reading zero bytes succeeds even at the end.
    EXPECT_TRUE(reader.read(0).has_value());
}

// A read that does not fit returns nothing and leaves the position alone.
TEST(SpanReader, AShortReadDoesNothing) {
    const std::array<std::uint8_t, 3> data{0xFF, 0xFF, 0xFF};
    SpanReader reader(data);
    ASSERT_TRUE(reader.skip(1));
    EXPECT_FALSE(reader.readU32BigEndian().has_value());
    EXPECT_FALSE(reader.read(3).has_value());
    EXPECT_FALSE(reader.read<3>().has_value());
    // Added to position 1, SIZE_MAX would wrap round to 0 and seem to fit.
    EXPECT_FALSE(reader.skip(SIZE_MAX));
    EXPECT_EQ(reader.position(), 1U);
    EXPECT_EQ(reader.remaining(), 2U);
    // The two bytes left can still be read after the failures.
    EXPECT_EQ(reader.read(2)->size(), 2U);
    EXPECT_FALSE(reader.readU8().has_value());
    EXPECT_EQ(reader.position(), 3U);

    SpanReader empty(std::span<const std::uint8_t>{});
    EXPECT_FALSE(empty.readU8().has_value());
    EXPECT_EQ(empty.remaining(), 0U);
}

}  // namespace
