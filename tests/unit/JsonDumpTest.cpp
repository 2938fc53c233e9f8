// The JSON writer's layout and escaping, and the dump it writes read back
// against the records' accessors.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "JsonChecks.h"
#include "TestFiles.h"
#include "lists/JsonDump.h"
#include "lists/JsonWriter.h"

namespace {

using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartSpec;

// A reference to another record is written as that record's orderNr, and a null pointer as JSON
// null. Both branches are wrapped in json because the conditional operator needs a common type.
template <typename Record>
json orderNrOrNull(const Record* record) {
    return record != nullptr ? json(record->orderNr()) : json(nullptr);
}

template <typename Records>
json orderNrs(const Records& records) {
    // Starting from an explicit array makes an empty list compare as []; a default json would be
    // null.
    json list = json::array();
    for (const auto* record : records) list.push_back(record->orderNr());
    return list;
}

// Adds the two type members to an object that already holds the name and tone. Both keys are set
// even without a part type, in which case they carry the case names of a default SVDPartType.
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
        // Formats other than jupiter80 get null for the whole lower part. The conditional also
        // keeps lowerName() from being dereferenced for them.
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
            // The braced pairs turn into a JSON object because each one starts with a string;
            // part() then adds the types to it. The position in the array is the layer's number,
            // so a layer without a tone still takes its place, with a null tone.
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
    // The order of the members does not matter here: json keeps its keys in a sorted map, so
    // comparing two trees says nothing about the order in the text. That is why the test also
    // parses the dump as ordered_json and calls keysSorted.
    return {{"fileName", fileName},      {"format", svd::caseName(file.fileFormat())},
            {"headerOffset", file.headerOffset()}, {"truncated", file.isTruncated()},
            {"registrations", registrations}, {"liveSets", liveSets}, {"tones", tones}};
}

std::string streamed(const svd::SVDFile& file, const std::string& fileName) {
    std::ostringstream out;
    lists::writeDumpJson(file, fileName, out);
    return out.str();
}

TEST(JsonDump, HoldsWhatTheRecordsSay) {
    FileSpec odd = svdtest::smallFile();
    odd.modelCode = "JP50";
    // The length is given because the text holds a NUL, at which a plain C string would end. The 7
    // characters are A, NUL, B, 0x1F, a quote, a backslash and 0x7F.
    odd.tones[0].name = std::string("A\0B\x1F\"\\\x7F", 7);
    odd.liveSets[1].name = "\t\x1b]0;title\x07";
    FileSpec empty;
    empty.modelCode = "ABCD";
    auto cut = svdtest::writeSVD(svdtest::smallFile());
    // Cuts off the last 100 bytes. Whatever the decoder makes of the rest, the dump has to agree
    // with the accessors, isTruncated() included.
    cut.resize(cut.size() - 100);
    struct Case {
        std::vector<std::uint8_t> data;
        std::string fileName;
        std::string shownName;  // as the JSON reads back: invalid UTF-8 replaced
    };
    const Case cases[] = {
        {svdtest::writeSVD(svdtest::fullSizeFile()), "full.svd", "full.svd"},
        {svdtest::writeSVD(odd), "odd\x01name\xff\xfe.svd", "odd\x01name\xEF\xBF\xBD\xEF\xBF\xBD.svd"},
        {svdtest::writeSVD(empty), "caf\xc3\xa9 \"quoted\".svd", "caf\xc3\xa9 \"quoted\".svd"},
        {cut, "", ""},
    };
    for (const Case& c : cases) {
        const auto file = svdtest::decode(c.data);
        const std::string text = streamed(*file, c.fileName);
        // Stops the test here on malformed text, since json::parse below would throw on it.
        ASSERT_TRUE(json::accept(text)) << c.fileName;
        EXPECT_EQ(json::parse(text), wholeDocument(*file, c.shownName)) << c.fileName;
        EXPECT_TRUE(svdtest::keysSorted(nlohmann::ordered_json::parse(text))) << c.fileName;
        EXPECT_EQ(text.back(), '\n');
    }
}

// A stream that stops taking output ends the dump early.
TEST(JsonDump, StopsWhenTheStreamFails) {
    // A stream buffer that counts what it is given and refuses everything once more than 100000
    // characters have been accepted. It sets up no storage of its own, so single characters arrive
    // through overflow and blocks through xsputn.
    class Limited : public std::streambuf {
    public:
        std::size_t written = 0;

    protected:
        std::streamsize xsputn(const char*, std::streamsize count) override {
            // Accepting fewer characters than offered makes the ostream go into a failed state.
            // The limit is tested before the block is added, so the block that crosses it is still
            // taken whole.
            if (written > 100000) return 0;
            written += static_cast<std::size_t>(count);
            return count;
        }
        // A single character counts as a block of one. The null pointer does no harm because
        // xsputn does not look at the characters.
        int overflow(int c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }
    };
    Limited buffer;
    std::ostream out(&buffer);
    const auto file = svdtest::decode(svdtest::fullSizeFile());
    lists::writeDumpJson(*file, "full.svd", out);
    EXPECT_TRUE(out.fail());
    // The counter stops with the block that takes it past 100000, so staying below 200000 shows
    // that the dump arrives in pieces and not as one huge block.
    EXPECT_LT(buffer.written, 200000U);
}

}  // namespace

namespace {

std::string jsonString(std::string_view text) {
    std::string written;
    lists::appendJsonString(written, text);
    return written;
}

}  // namespace

TEST(JsonWriter, EscapesControlCharactersAndReplacesInvalidUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"quote \" and \\ back", R"("quote \" and \\ back")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("nul\0\x01\x1b\x1f", 7), R"("nul\u0000\u0001\u001b\u001f")"},
        {"del \x7f stays", "\"del \x7f stays\""},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
        // Each stray byte is one replacement.
        {"bad \x80 \xff\xfe", "\"bad " + fffd + " " + fffd + fffd + "\""},
        // Forms UTF-8 does not allow: overlong, surrogate, above U+10FFFF.
        {"\xc0\x80", '"' + fffd + fffd + '"'},
        {"\xe0\x80\x80", '"' + fffd + fffd + fffd + '"'},
        {"\xed\xa0\x80", '"' + fffd + fffd + fffd + '"'},
        {"\xf4\x90\x80\x80", '"' + fffd + fffd + fffd + fffd + '"'},
        {"\xf5\x80", '"' + fffd + fffd + '"'},
        // A sequence cut short is one replacement; the byte that cut it counts again.
        {"end \xe2\x82", "\"end " + fffd + '"'},
        {"\xf0\x9f\x98" "A", '"' + fffd + "A\""},
        {"\xe2\x82\"", '"' + fffd + "\\\"\""},
        {"\xc3\xc3\xa9", '"' + fffd + "\xc3\xa9\""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(jsonString(text), expected) << expected;
        // Checks the table itself: each expected text has to be valid JSON, or a match with it
        // would prove little.
        EXPECT_TRUE(json::accept(expected)) << expected;
    }
    // Every single byte: controls escaped, 7-bit text kept, the rest replaced.
    const std::map<char, std::string> shortEscapes{{'"', R"(\")"}, {'\\', R"(\\)"}, {'\b', R"(\b)"},
                                                   {'\f', R"(\f)"}, {'\n', R"(\n)"}, {'\r', R"(\r)"},
                                                   {'\t', R"(\t)"}};
    static constexpr char hex[] = "0123456789abcdef";
    for (int byte = 0; byte < 256; ++byte) {
        // Where char is signed, c is negative from 0x80 on, so the range checks below use byte
        // instead.
        const char c = static_cast<char>(byte);
        std::string expected(1, c);
        if (shortEscapes.contains(c)) {
            expected = shortEscapes.at(c);
        } else if (byte < 0x20) {
            expected = std::string("\\u00") + hex[byte >> 4] + hex[byte & 0xF];
        } else if (byte >= 0x80) {
            // A byte from 0x80 up cannot be a whole UTF-8 sequence by itself, so each one is
            // expected as a single replacement.
            expected = fffd;
        }
        EXPECT_EQ(jsonString(std::string(1, c)), '"' + expected + '"') << byte;
    }
}

TEST(JsonWriter, LaysOutOneMemberOrElementPerLine) {
    std::ostringstream out;
    {
        // The writer goes out of scope before out.str() is read, so the comparison does not depend
        // on when it hands its text to the stream.
        lists::JsonWriter writer(out);
        writer.beginObject();
        writer.key("empty array");
        writer.beginArray();
        writer.endArray();
        writer.key("empty object");
        writer.beginObject();
        writer.endObject();
        writer.key("values");
        // Array elements are written without a key, while inside an object each value follows a
        // call of key(). The calls have to nest as the containers do, as each level adds two
        // spaces to the indentation expected below.
        writer.beginArray();
        writer.value(std::int64_t{-12});
        writer.boolean(true);
        writer.null();
        writer.value("text");
        writer.beginObject();
        writer.key("flag");
        writer.boolean(false);
        writer.endObject();
        writer.endArray();
        writer.endObject();
        // The line break at the end of the text is a call of its own; the last endObject() is not
        // expected to add one.
        writer.newline();
    }
    EXPECT_EQ(out.str(), "{\n"
                         "  \"empty array\": [],\n"
                         "  \"empty object\": {},\n"
                         "  \"values\": [\n"
                         "    -12,\n"
                         "    true,\n"
                         "    null,\n"
                         "    \"text\",\n"
                         "    {\n"
                         "      \"flag\": false\n"
                         "    }\n"
                         "  ]\n"
                         "}\n");
}
