/*
 * Builds a compact byte map from trigrams to the chunks of names that hold them, and looks
 * trigrams up in it without loading it whole. The encoder collects trigram and chunk pairs, sorts
 * them, drops repeats and writes a table of entries followed by the chunk lists. The lookup
 * bisects that table through a BlobReader, decodes the list it finds and intersects the lists of
 * several trigrams. Encoder and lookup must agree on byte order and layout, and forEachTrigram and
 * the encoder's own loop must cut text into trigrams alike, or a search would miss names that
 * match.
 */
#include "library/TrigramMap.h"

#include <algorithm>
#include <utility>

#include "library/Database.h"
#include "library/RecordTable.h"

namespace library {

namespace {

constexpr std::size_t entryBytes = 6;

// The space, 0x20, is left out, so a trigram does not reach across words; the bytes of non-ASCII
// UTF-8 characters end a run too.
bool printable(unsigned char byte) { return byte >= 0x21 && byte <= 0x7E; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Low byte first: the bytes 34 12 00 (hex) give 0x1234.
std::uint32_t get24(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16;
}

}  // namespace

// "Grand A" gives gra, ran and and; the space ends the run, and the single A is too short for a
// trigram.
void forEachTrigram(std::string_view text, const std::function<void(const Trigram&)>& visit) {
    Trigram trigram{};
    std::size_t run = 0;  // printable characters in a row, up to this one
    for (const char c : text) {
        if (!printable(static_cast<unsigned char>(c))) {
            // The old characters may stay in `trigram`: three new ones have pushed them out by the
            // time the run counts 3 again.
            run = 0;
            continue;
        }
        trigram = {trigram[1], trigram[2], asciiLower(c)};
        if (++run >= 3) visit(trigram);
    }
}

// Hex digits turn punctuation into an ordinary word as well, which a full-text tokenizer will not
// split: "gra" becomes 677261.
std::string trigramTerm(const Trigram& trigram) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string term;
    for (const char c : trigram) {
        term += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
        term += hex[static_cast<unsigned char>(c) & 0xF];
    }
    return term;
}

std::vector<std::uint8_t> encodeTrigramMap(std::span<const std::string_view> names) {
    // (trigram << 16 | chunk) for every trigram of every name, in chunk order.
    std::vector<std::uint64_t> pairs;
    for (std::size_t position = 0; position < names.size(); ++position) {
        // Position 35 lies in chunk 2. With at most maxNames names the highest chunk is 4095,
        // which fits the 16 bits it gets in a pair.
        const auto chunk = static_cast<std::uint64_t>(position / namesPerChunk);
        std::uint32_t key = 0;
        std::size_t run = 0;
        for (const char c : names[position]) {
            if (!printable(static_cast<unsigned char>(c))) {
                run = 0;
                continue;
            }
            // The mask keeps the last three characters, the oldest in the highest byte, so the
            // order of the keys as numbers is the byte order of the trigrams.
            key = (key << 8 | static_cast<unsigned char>(asciiLower(c))) & 0xFFFFFF;
            if (++run >= 3) pairs.push_back(static_cast<std::uint64_t>(key) << 16 | chunk);
        }
    }
    // Sorted by trigram, a character at a time from the last, each pass
    // stable: each trigram's chunks stay in the order they came.
    std::vector<std::uint64_t> sorted(pairs.size());
    // The shifts pick the third, second and first character of the trigram. The chunk in the low
    // 16 bits needs no pass, as the pairs were made in chunk order.
    for (const unsigned shift : {16U, 24U, 32U}) {
        constexpr std::size_t buckets = 1U << 8;
        std::vector<std::size_t> starts(buckets + 1, 0);
        // Counts go one bucket up, so that after the running sum starts[b] is where byte b begins:
        // for the bytes a, a, b, a starts at 0 and b at 2. Placing a pair then moves its bucket's
        // start on, which keeps equal bytes in order.
        for (const std::uint64_t pair : pairs) ++starts[((pair >> shift) & (buckets - 1)) + 1];
        for (std::size_t b = 1; b <= buckets; ++b) starts[b] += starts[b - 1];
        for (const std::uint64_t pair : pairs) sorted[starts[(pair >> shift) & (buckets - 1)]++] = pair;
        pairs.swap(sorted);
    }
    // A trigram found several times in one chunk gives equal pairs, which now lie side by side.
    // With them gone, each difference below is at least 1.
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

    std::vector<std::uint8_t> entries;
    std::vector<std::uint8_t> lists;
    std::size_t count = 0;
    for (std::size_t i = 0; i < pairs.size();) {
        const std::uint64_t trigram = pairs[i] >> 16;
        // Chunks 0, 3 and 200 give the differences 1, 3 and 197, stored as 01 03 C5 01: 197 does
        // not fit in 7 bits, so its low group carries the high bit as a sign that more follows.
        long previous = -1;
        for (; i < pairs.size() && pairs[i] >> 16 == trigram; ++i) {
            const auto chunk = static_cast<long>(pairs[i] & 0xFFFF);
            auto delta = static_cast<unsigned long>(chunk - previous);
            previous = chunk;
            while (delta >= 0x80) {
                lists.push_back(static_cast<std::uint8_t>(delta | 0x80));
                delta >>= 7;
            }
            lists.push_back(static_cast<std::uint8_t>(delta));
        }
        // The end counts from the start of the list area, not of the map. A list's start is not
        // stored: it is the end in the entry before.
        const auto end = static_cast<std::uint32_t>(lists.size());
        // The trigram goes in highest byte first, so that comparing entries byte by byte gives the
        // sorted order; the end goes in lowest byte first, as get24 reads it.
        entries.insert(entries.end(),
                       {static_cast<std::uint8_t>(trigram >> 16), static_cast<std::uint8_t>(trigram >> 8),
                        static_cast<std::uint8_t>(trigram), static_cast<std::uint8_t>(end),
                        static_cast<std::uint8_t>(end >> 8), static_cast<std::uint8_t>(end >> 16)});
        ++count;
    }
    std::vector<std::uint8_t> out;
    out.reserve(4 + entries.size() + lists.size());
    for (unsigned shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(count >> shift));
    out.insert(out.end(), entries.begin(), entries.end());
    out.insert(out.end(), lists.begin(), lists.end());
    return out;
}

std::string trigramTerms(std::span<const std::uint8_t> map) {
    std::string terms;
    if (map.size() < 4) return terms;
    const std::size_t count = get24(map.data()) | static_cast<std::size_t>(map[3]) << 24;
    // The second condition stops at the last whole entry when the count announces more than the
    // map holds.
    for (std::size_t i = 0; i < count && 4 + (i + 1) * entryBytes <= map.size(); ++i) {
        const std::uint8_t* entry = map.data() + 4 + i * entryBytes;
        if (!terms.empty()) terms += ' ';
        terms += trigramTerm({static_cast<char>(entry[0]), static_cast<char>(entry[1]), static_cast<char>(entry[2])});
    }
    return terms;
}

// Only a reference to the reader is kept, so it must outlive the lookup. If the count cannot be
// read, count_ stays 0 and no trigram is found.
TrigramLookup::TrigramLookup(BlobReader& reader) : reader_(reader) {
    std::array<std::uint8_t, 4> head{};
    if (reader_.readAt(0, head)) {
        const std::size_t announced = get24(head.data()) | static_cast<std::size_t>(head[3]) << 24;
        // A damaged map holds no trigrams rather than reading past its end.
        count_ = announced <= (reader_.size() - 4) / entryBytes ? announced : 0;
    }
}

std::vector<std::uint16_t> TrigramLookup::chunksWith(const Trigram& trigram) {
    // The first entry not below the trigram, read one entry at a time.
    std::array<std::uint8_t, entryBytes> entry{};
    std::size_t low = 0;
    std::size_t high = count_;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        reader_.readAt(4 + middle * entryBytes, entry);
        // Compares as unsigned bytes, the order in which the encoder sorted the entries; bisecting
        // depends on it.
        if (std::lexicographical_compare(entry.begin(), entry.begin() + 3, trigram.begin(), trigram.end(),
                                         [](std::uint8_t a, char b) { return a < static_cast<unsigned char>(b); })) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    std::vector<std::uint16_t> chunks;
    // Every entry is below the trigram, or the map is empty.
    if (low == count_) return chunks;
    // This entry and the one before it: the list's end and its start.
    std::array<std::uint8_t, 2 * entryBytes> pair{};
    // The two entries are neighbours, so one read fetches both. The first entry has none before
    // it, and its list starts at 0.
    const std::size_t first = low == 0 ? 0 : low - 1;
    if (!reader_.readAt(4 + first * entryBytes, std::span(pair).first(low == 0 ? entryBytes : 2 * entryBytes))) {
        return chunks;
    }
    const std::uint8_t* found = pair.data() + (low == 0 ? 0 : entryBytes);
    // The bisection stops at the next higher trigram when the wanted one is missing: with abc and
    // abe in the map, a search for abd ends at abe.
    if (!std::equal(trigram.begin(), trigram.end(), found,
                    [](char a, std::uint8_t b) { return static_cast<unsigned char>(a) == b; })) {
        return chunks;
    }
    const std::size_t listsStart = 4 + count_ * entryBytes;
    const std::size_t start = low == 0 ? 0 : get24(pair.data() + 3);
    const std::size_t end = get24(found + 3);
    if (end < start) return chunks;
    std::vector<std::uint8_t> list(end - start);
    if (!reader_.readAt(listsStart + start, list)) return chunks;
    long previous = -1;
    unsigned delta = 0;
    unsigned shift = 0;
    for (const std::uint8_t byte : list) {
        // Undoes the encoder's 7-bit groups: C5 01 gives 0x45 plus 1 << 7, which is 197.
        delta |= static_cast<unsigned>(byte & 0x7F) << shift;
        shift += 7;
        if ((byte & 0x80) == 0) {
            previous += static_cast<long>(delta);
            // Too large for a chunk number, so the list is damaged; the chunks decoded so far are
            // still returned.
            if (previous > 0xFFFF) break;
            chunks.push_back(static_cast<std::uint16_t>(previous));
            delta = 0;
            shift = 0;
        } else if (shift > 21) {
            // Four groups in a row have asked for another, more than any difference between 16-bit
            // chunk numbers needs; stopping also keeps the shift within the width of `delta`.
            break;  // damaged
        }
    }
    return chunks;
}

// An empty list of trigrams gives no chunks, not all of them.
std::vector<std::uint16_t> TrigramLookup::chunksWithAll(std::span<const Trigram> trigrams) {
    std::vector<std::uint16_t> result;
    for (std::size_t i = 0; i < trigrams.size(); ++i) {
        std::vector<std::uint16_t> chunks = chunksWith(trigrams[i]);
        if (i == 0) {
            result = std::move(chunks);
        } else {
            std::vector<std::uint16_t> both;
            // Needs both lists ascending, which the order of the stored differences provides.
            std::set_intersection(result.begin(), result.end(), chunks.begin(), chunks.end(), std::back_inserter(both));
            result = std::move(both);
        }
        // Nothing can come back into an empty intersection, so the remaining trigrams are not
        // read.
        if (result.empty()) break;
    }
    return result;
}

}  // namespace library
