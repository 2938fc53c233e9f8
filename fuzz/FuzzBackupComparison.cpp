// Feeds two backups made of arbitrary bytes to the comparison and to both of
// diff's writers. The input is a little-endian 32-bit length, that many bytes
// of the earlier backup, and the later backup in the rest; damaged and cut
// files are compared as diff compares them.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/DiffCommand.h"
#include "compare/BackupComparison.h"
#include "svd/SVDFile.h"

namespace {

std::unique_ptr<const svd::SVDFile> decode(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_unique<std::uint8_t[]>(size);
    if (size != 0) std::memcpy(bytes.get(), data, size);
    return std::make_unique<const svd::SVDFile>(std::move(bytes), size);
}

// Text for a terminal holds no control character but the line ends, and no
// colour unless asked for.
void requirePrintable(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F) std::abort();
    }
}

// Both writers on one pair; answers whether the records differ.
bool writeBoth(const svd::SVDFile& a, const svd::SVDFile& b) {
    std::ostringstream text;
    const bool differ = cli::writeDiff(a, "a\x1b.svd", b, "b.svd", false, text, false);
    requirePrintable(text.str());
    std::ostringstream json;
    if (cli::writeDiff(a, "a\x1b.svd", b, "b.svd", true, json, false) != differ) std::abort();
    const auto parsed = nlohmann::json::parse(json.str(), nullptr, false);
    if (parsed.is_discarded() || parsed["a"]["fileName"] != "a\x1b.svd") std::abort();
    std::size_t slots = 0;
    for (const char* kind : {"registrations", "liveSets", "tones"}) slots += parsed[kind].size();
    if ((slots != 0) != differ) std::abort();
    std::ostringstream coloured;
    if (cli::writeDiff(a, "a.svd", b, "b.svd", false, coloured, true) != differ) std::abort();
    return differ;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | data[i];
    const std::size_t sizeA = std::min<std::size_t>(length, size - 4);
    const auto a = decode(data + 4, sizeA);
    const auto b = decode(data + 4 + sizeA, size - 4 - sizeA);
    // diff refuses a file that is not a backup before comparing.
    if (!a->isFileValid() || !b->isFileValid()) return 0;
    const bool differ = writeBoth(*a, *b);
    // A backup is identical to itself, and a change seen one way is seen the other.
    if (writeBoth(*a, *a) || writeBoth(*b, *b)) std::abort();
    if (writeBoth(*b, *a) != differ) std::abort();
    const compare::BackupComparison there = compare::compareBackups(*a, *b);
    const compare::BackupComparison back = compare::compareBackups(*b, *a);
    if (there.registrations.size() != back.registrations.size() || there.liveSets.size() != back.liveSets.size() ||
        there.tones.size() != back.tones.size()) {
        std::abort();
    }
    return 0;
}
