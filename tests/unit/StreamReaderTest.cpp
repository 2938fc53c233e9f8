#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "TestFiles.h"
#include "cli/JsonDump.h"
#include "svd/StreamReader.h"

namespace {

using svd::StreamReader;
using svdtest::FileSpec;

// Bytes handed over in pieces of the given sizes, used in turn.
class PieceStream : public svd::ByteStream {
public:
    PieceStream(std::vector<std::uint8_t> data, std::vector<std::size_t> pieces)
        : data_(std::move(data)), pieces_(std::move(pieces)) {}

    std::size_t readSome(std::span<std::uint8_t> into) override {
        const std::size_t piece = pieces_[calls_++ % pieces_.size()];
        const std::size_t n = std::min({into.size(), data_.size() - position_, piece});
        if (n != 0) std::memcpy(into.data(), data_.data() + position_, n);
        position_ += n;
        return n;
    }

private:
    std::vector<std::uint8_t> data_;
    std::vector<std::size_t> pieces_;
    std::size_t position_ = 0;
    std::size_t calls_ = 0;
};

std::vector<std::uint8_t> counting(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>(i * 7);
    return data;
}

// Reads that straddle the stream's pieces and the buffer's refills return
// the right bytes; one that runs past the end returns nothing.
TEST(StreamReader, ReadsWholeAcrossPiecesOrNotAtAll) {
    const std::size_t size = 2 * StreamReader::bufferSize - 1000;
    const auto data = counting(size);
    PieceStream stream(data, {1, 3, 4096, 70000});
    StreamReader reader(stream);
    EXPECT_TRUE(std::ranges::equal(reader.peek(112), std::span(data).first(112)));
    std::size_t position = 0;
    for (const std::size_t count : {std::size_t{5}, std::size_t{1166}, StreamReader::bufferSize - 3, std::size_t{0}}) {
        const auto bytes = reader.read(count);
        ASSERT_TRUE(bytes.has_value()) << count;
        EXPECT_TRUE(std::ranges::equal(*bytes, std::span(data).subspan(position, count))) << count;
        position += count;
    }
    const std::size_t left = size - position;
    EXPECT_FALSE(reader.read(left + 1).has_value());
    EXPECT_EQ(reader.peek(left + 1).size(), left);
    EXPECT_EQ(reader.readU32BigEndian(), (std::uint32_t{data[position]} << 24) | (data[position + 1] << 16) |
                                             (data[position + 2] << 8) | data[position + 3]);
    EXPECT_TRUE(reader.skip(left - 4));
    EXPECT_FALSE(reader.read<1>().has_value());
    EXPECT_THROW(reader.read(StreamReader::bufferSize + 1), std::length_error);
}

// Everything a decoded file tells: the dump and every used-by list.
std::string describe(const svd::SVDFile& file) {
    std::ostringstream out;
    cli::writeDumpJson(file, "a.svd", out);
    const auto users = [&](const auto& list) {
        for (const auto* user : list) out << ' ' << user->orderNr();
        out << ';';
    };
    for (const auto& liveSet : file.liveSets()) users(liveSet.registrations());
    for (const auto& tone : file.tones()) {
        users(tone.registrations());
        users(tone.liveSets());
    }
    out << file.isFileValid() << static_cast<int>(file.problem());
    return out.str();
}

// A file decoded as its bytes stream in, without keeping them, is the file
// decoded from memory: cut anywhere, and handed over in any pieces.
TEST(StreamReader, AStreamedFileDecodesAsFromMemory) {
    FileSpec backup = svdtest::smallFile();
    backup.rbn = true;
    const auto small = svdtest::writeSVD(backup);
    for (std::size_t length = 0; length <= small.size(); ++length) {
        const std::vector<std::uint8_t> cut(small.begin(), small.begin() + static_cast<std::ptrdiff_t>(length));
        PieceStream stream(cut, {1, 2, 3, 500});
        const svd::SVDFile streamed(stream, cut.size());
        const auto fromMemory = svdtest::decode(cut);
        ASSERT_EQ(describe(streamed), describe(*fromMemory)) << "length " << length;
        EXPECT_EQ(streamed.truncation(), fromMemory->truncation()) << "length " << length;
        EXPECT_FALSE(streamed.hasBytes());
        EXPECT_TRUE(streamed.fileData().empty());
    }
    // A full-size file in the pieces a disk gives, and told a wrong size.
    const auto full = svdtest::writeSVD(svdtest::fullSizeFile());
    for (const std::size_t expected : {std::size_t{0}, full.size(), 10 * full.size()}) {
        PieceStream stream(full, {4096, 131072, 17});
        const svd::SVDFile streamed(stream, expected);
        ASSERT_EQ(streamed.tones().size(), 2560U);
        EXPECT_EQ(describe(streamed), describe(*svdtest::decode(full))) << expected;
        EXPECT_TRUE(streamed.tones()[0].bytes().empty());
    }
}

}  // namespace
