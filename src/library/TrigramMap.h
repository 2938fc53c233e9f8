// The trigram index of one backup: for every trigram of its names, which
// chunks of namesPerChunk names hold it. A search looks up the trigrams of
// its text and reads only the names of the chunks that hold them all.
//
// Trigrams are taken from the runs of printable ASCII characters (0x21 to
// 0x7E) of a name, lower-cased: what any name a search text matches must
// hold (see Library.cpp). The library also keeps each backup's distinct
// trigrams in its full-text index, which finds the backups that hold them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace library {

class BlobReader;

using Trigram = std::array<char, 3>;

// Calls `visit` for every trigram of `text`'s printable ASCII runs,
// lower-cased; a trigram may come more than once.
void forEachTrigram(std::string_view text, const std::function<void(const Trigram&)>& visit);

// The trigram as one word of the full-text index: six hex digits.
std::string trigramTerm(const Trigram& trigram);

// Layout: a 4-byte count n; n entries of a trigram (3 bytes) and the end of
// its chunk list (3 bytes), in trigram byte order; then the chunk lists, each
// chunk number as the difference to the one before (the first to -1) in
// 7-bit groups, low group first. Little-endian.
std::vector<std::uint8_t> encodeTrigramMap(std::span<const std::string_view> names);

// The distinct trigrams of an encoded map, as full-text index words
// separated by spaces.
std::string trigramTerms(std::span<const std::uint8_t> map);

// Looks trigrams up in one backup's encoded map through `reader`, opened on
// its row, reading only the entries it needs.
class TrigramLookup {
public:
    explicit TrigramLookup(BlobReader& reader);
    // The chunks that hold every trigram, ascending; none when a trigram is
    // missing.
    std::vector<std::uint16_t> chunksWithAll(std::span<const Trigram> trigrams);

private:
    std::vector<std::uint16_t> chunksWith(const Trigram& trigram);
    BlobReader& reader_;
    std::size_t count_ = 0;
};

}  // namespace library
