// The streamed dump against the same document built whole with
// nlohmann-json and serialised by it: byte for byte the same text.
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "TestFiles.h"
#include "cli/JsonDump.h"
#include "lists/JsonWriter.h"

namespace {

using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartSpec;

template <typename Record>
json orderNrOrNull(const Record* record) {
    return record != nullptr ? json(record->orderNr()) : json(nullptr);
}

template <typename Records>
json orderNrs(const Records& records) {
    json list = json::array();
    for (const auto* record : records) list.push_back(record->orderNr());
    return list;
}

json part(json object, const std::optional<svd::SVDPartType>& partType) {
    const svd::SVDPartType type = partType.value_or(svd::SVDPartType{});
    object["mainType"] = svd::caseName(type.mainType);
    object["subType"] = svd::caseName(type.subType);
    return object;
}

// The document as a tree, from the records' public accessors.
json wholeDocument(const svd::SVDFile& file, const std::string& fileName) {
    json registrations = json::array();
    for (const auto& reg : file.registrations()) {
        json item{{"orderNr", reg.orderNr()}, {"name", reg.regName()}};
        item["upper"] = {{"name", *reg.upperName()}, {"liveSet", orderNrOrNull(reg.upperLiveSet())}};
        item["lower"] = file.fileFormat() == svd::SVDFileFormat::jupiter80
                            ? json{{"name", *reg.lowerName()}, {"liveSet", orderNrOrNull(reg.lowerLiveSet())}}
                            : json(nullptr);
        item["solo"] = part({{"name", *reg.soloName()}, {"tone", orderNrOrNull(reg.soloTone())}}, reg.soloToneType());
        item["perc"] = part({{"name", *reg.percName()}, {"tone", orderNrOrNull(reg.percTone())}}, reg.percToneType());
        registrations.push_back(item);
    }
    json liveSets = json::array();
    for (const auto& liveSet : file.liveSets()) {
        json layers = json::array();
        for (std::size_t i = 0; i < 4; ++i) {
            layers.push_back(part({{"name", liveSet.layerNames()[i]}, {"tone", orderNrOrNull(liveSet.layerTones()[i])}},
                                  liveSet.layerToneTypes()[i]));
        }
        liveSets.push_back({{"orderNr", liveSet.orderNr()},
                            {"name", liveSet.liveName()},
                            {"layers", layers},
                            {"registrations", orderNrs(liveSet.registrations())}});
    }
    json tones = json::array();
    for (const auto& tone : file.tones()) {
        json partials = json::array();
        for (std::size_t i = 0; i < 3; ++i) {
            partials.push_back({{"oscType", svd::caseName(tone.partialOscTypes()[i])}, {"name", tone.partialNames()[i]}});
        }
        tones.push_back({{"orderNr", tone.orderNr()},
                         {"name", tone.toneName()},
                         {"partials", partials},
                         {"registrations", orderNrs(tone.registrations())},
                         {"liveSets", orderNrs(tone.liveSets())}});
    }
    return {{"fileName", fileName},      {"format", svd::caseName(file.fileFormat())},
            {"headerOffset", file.headerOffset()}, {"truncated", file.isTruncated()},
            {"registrations", registrations}, {"liveSets", liveSets}, {"tones", tones}};
}

std::string streamed(const svd::SVDFile& file, const std::string& fileName) {
    std::ostringstream out;
    cli::writeDumpJson(file, fileName, out);
    return out.str();
}

TEST(JsonDump, StreamsTheSameTextAsTheWholeDocument) {
    FileSpec odd = svdtest::smallFile();
    odd.modelCode = "JP50";
    odd.tones[0].name = std::string("A\0B\x1F\"\\\x7F", 7);
    odd.liveSets[1].name = "\t\x1b]0;title\x07";
    FileSpec empty;
    empty.modelCode = "ABCD";
    auto cut = svdtest::writeSVD(svdtest::smallFile());
    cut.resize(cut.size() - 100);
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {svdtest::writeSVD(svdtest::fullSizeFile()), "full.svd"},
        {svdtest::writeSVD(odd), "odd\x01name\xff\xfe.svd"},
        {svdtest::writeSVD(empty), "caf\xc3\xa9 \"quoted\".svd"},
        {cut, ""},
    };
    for (const auto& [data, fileName] : cases) {
        const auto file = svdtest::decode(data);
        const std::string text = streamed(*file, fileName);
        EXPECT_EQ(text, cli::serialize(wholeDocument(*file, fileName), 2) + '\n') << fileName;
        EXPECT_TRUE(json::accept(text)) << fileName;
    }
}

// A stream that stops taking output ends the dump early.
TEST(JsonDump, StopsWhenTheStreamFails) {
    class Limited : public std::streambuf {
    public:
        std::size_t written = 0;

    protected:
        std::streamsize xsputn(const char*, std::streamsize count) override {
            if (written > 100000) return 0;
            written += static_cast<std::size_t>(count);
            return count;
        }
        int overflow(int c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }
    };
    Limited buffer;
    std::ostream out(&buffer);
    const auto file = svdtest::decode(svdtest::fullSizeFile());
    cli::writeDumpJson(*file, "full.svd", out);
    EXPECT_TRUE(out.fail());
    EXPECT_LT(buffer.written, 200000U);
}

}  // namespace

TEST(JsonWriter, EscapesStringsAsTheLibraryDoes) {
    std::vector<std::string> texts = {"", "plain", "quote \" and \\ back", "tab\there", "caf\xc3\xa9",
                                      "bad \xff byte", std::string("nul\0end", 7), "mixed \x01 \x7f \x1b[2J"};
    for (int byte = 0; byte < 256; ++byte) texts.push_back(std::string(1, static_cast<char>(byte)));
    for (const std::string& text : texts) {
        std::string written;
        lists::appendJsonString(written, text);
        EXPECT_EQ(written, json(text).dump(-1, ' ', false, json::error_handler_t::replace)) << written;
    }
}
