#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SVDWriter.h"
#include "cli/Tool.h"

namespace {

using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartSpec;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(std::vector<std::string> args) {
    args.insert(args.begin(), "svd-tool");
    std::vector<const char*> argv;
    for (const auto& arg : args) {
        argv.push_back(arg.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::runTool(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("svd-tool-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string write(const std::string& name, const std::vector<std::uint8_t>& data) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path.string();
    }

    std::filesystem::path dir_;
};

FileSpec contractFile(const std::string& model) {
    FileSpec spec;
    spec.modelCode = model;
    spec.sys = true;
    spec.vcl = true;
    spec.tones = {{"Lead", {svdtest::PartialSpec::oscillator(6), svdtest::PartialSpec::pcmWave("16F"),
                            svdtest::PartialSpec::oscillator(0)}},
                  {"INIT SYNTH"}};
    spec.liveSets = {{"Stack", {PartSpec::tone(0), PartSpec::tone(0), PartSpec::preset(0x5A, 67, 1), PartSpec::tone(9)}},
                     {"INIT LIVESET", {PartSpec::tone(1), {}, {}, {}}}};
    spec.registrations = {{"Show", 0, 0, PartSpec::tone(0), PartSpec::preset(0x56, 64, 1)},
                          {"INIT REGIST", 1, 1, PartSpec::tone(1), PartSpec::tone(1)},
                          {"Missing", 7, 0, PartSpec::tone(5), PartSpec{0xD4, 0, 0}}};
    return spec;
}

TEST_F(ToolTest, DumpFollowsTheContract) {
    const std::string path = write("show.svd", svdtest::writeSVD(contractFile("JPTR")));
    const ToolRun result = run({"dump", "--json", path});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const json expected = json::parse(R"({
      "fileName": "show.svd", "format": "jupiter80", "headerOffset": 32, "truncated": false,
      "registrations": [
        {"orderNr": 1, "name": "Show",
         "upper": {"name": "Stack", "liveSet": 1}, "lower": {"name": "Stack", "liveSet": 1},
         "solo": {"name": "Lead", "mainType": "synth", "subType": "synth2", "tone": 1},
         "perc": {"name": "Standard 1", "mainType": "drumSet", "subType": "drumSet1", "tone": null}},
        {"orderNr": 2, "name": "INIT REGIST",
         "upper": {"name": "INIT LIVESET", "liveSet": 2}, "lower": {"name": "INIT LIVESET", "liveSet": 2},
         "solo": {"name": "INIT SYNTH", "mainType": "synth", "subType": "synth2", "tone": 2},
         "perc": {"name": "INIT SYNTH", "mainType": "synth", "subType": "synth2", "tone": 2}},
        {"orderNr": 3, "name": "Missing",
         "upper": {"name": "", "liveSet": null}, "lower": {"name": "Stack", "liveSet": 1},
         "solo": {"name": "", "mainType": "synth", "subType": "synth2", "tone": null},
         "perc": {"name": "", "mainType": "liveSet", "subType": "liveSet1", "tone": null}}],
      "liveSets": [
        {"orderNr": 1, "name": "Stack", "layers": [
           {"name": "Lead", "mainType": "synth", "subType": "synth2", "tone": 1},
           {"name": "Lead", "mainType": "synth", "subType": "synth2", "tone": 1},
           {"name": "Concert Grand", "mainType": "acoustic", "subType": "acousticPiano", "tone": null},
           {"name": "", "mainType": "synth", "subType": "synth2", "tone": null}],
         "registrations": [1, 1, 3]},
        {"orderNr": 2, "name": "INIT LIVESET", "layers": [
           {"name": "INIT SYNTH", "mainType": "synth", "subType": "synth2", "tone": 2},
           {"name": "", "mainType": "unknown", "subType": "unknown", "tone": null},
           {"name": "", "mainType": "unknown", "subType": "unknown", "tone": null},
           {"name": "", "mainType": "unknown", "subType": "unknown", "tone": null}],
         "registrations": []}],
      "tones": [
        {"orderNr": 1, "name": "Lead", "partials": [
           {"oscType": "superSaw", "name": "SuperSaw"}, {"oscType": "pcm", "name": "Sine"},
           {"oscType": "saw", "name": "Saw"}],
         "registrations": [1], "liveSets": [1, 1]},
        {"orderNr": 2, "name": "INIT SYNTH", "partials": [
           {"oscType": "saw", "name": "Saw"}, {"oscType": "saw", "name": "Saw"}, {"oscType": "saw", "name": "Saw"}],
         "registrations": [], "liveSets": []}]
    })");
    EXPECT_EQ(json::parse(result.out), expected) << json::diff(json::parse(result.out), expected).dump(1);
}

TEST_F(ToolTest, DumpGivesNoLowerPartOutsideTheJupiter80) {
    for (const auto& [model, format] : {std::pair{"JP50", "jupiter50"}, std::pair{"ABCD", "unknown"}}) {
        const ToolRun result = run({"dump", "--json", write("file.svd", svdtest::writeSVD(contractFile(model)))});
        ASSERT_EQ(result.status, 0);
        const json dump = json::parse(result.out);
        EXPECT_EQ(dump["format"], format);
        EXPECT_TRUE(dump["registrations"][0]["lower"].is_null());
        EXPECT_EQ(dump["liveSets"][0]["registrations"], json::parse("[1]"));
    }
}

TEST_F(ToolTest, DumpEscapesControlCharactersInNames) {
    FileSpec spec;
    spec.tones = {{std::string("A\0B\x1F\"\\", 6)}};
    const ToolRun result = run({"dump", "--json", write("names.svd", svdtest::writeSVD(spec))});
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.out.find(R"("name": "A\u0000B\u001f\"\\")"), std::string::npos) << result.out;
    EXPECT_EQ(json::parse(result.out)["tones"][0]["name"], std::string("A\0B\x1F\"\\", 6));
}

TEST_F(ToolTest, InfoDescribesTheFile) {
    FileSpec spec = contractFile("JP50");
    auto data = svdtest::writeSVD(spec);
    const ToolRun whole = run({"info", write("show.svd", data)});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out,
              "File:           show.svd\n"
              "Model:          JUPITER-50\n"
              "Header offset:  32\n"
              "Registrations:  3\n"
              "Live sets:      2\n"
              "Tones:          2\n");
    data.resize(data.size() - 1);
    const ToolRun cut = run({"info", write("cut.svd", data)});
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.out.find("Tones:          1 (the file announces 2)\n"), std::string::npos) << cut.out;
    EXPECT_NE(cut.out.find("Truncated:      yes"), std::string::npos);
    EXPECT_EQ(json::parse(run({"dump", write("cut.svd", data)}).out)["truncated"], true);
}

TEST_F(ToolTest, BadFilesGetOneLineAndStatusOne) {
    auto noReg = svdtest::writeSVD(FileSpec{});
    noReg[16] = 'X';
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {(dir_ / "missing.svd").string(), "cannot be read: No such file or directory"},
        {dir_.string(), "cannot be read: it is a folder"},
        {write("text.svd", {'h', 'e', 'l', 'l', 'o'}), "not an SVD file: no \"SVD\" signature at byte 2"},
        {write("empty.svd", {}), "not an SVD file: no \"SVD\" signature at byte 2"},
        {write("noreg.svd", noReg), "not an SVD file: no \"REG\" block at byte 16"},
    };
    for (const Case& c : cases) {
        for (const char* command : {"info", "dump"}) {
            const ToolRun result = run({command, c.path});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "svd-tool: " + c.path + ": " + c.reason + "\n");
        }
    }
}

TEST_F(ToolTest, UsageErrorsGiveStatusTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"info"}, {"frobnicate", "x.svd"},
                                                                  {"dump", "--yaml", "x.svd"}, {"info", "a", "b"}}) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
    EXPECT_EQ(run({"--help"}).status, 0);
}

}  // namespace
