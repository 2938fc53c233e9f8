/*
 * Runs the diff command on files in the fixture's directory and checks what a caller sees: exit
 * status, standard output and standard error. The inputs are variants of smallFile, many of them
 * made by changedFile, and the expected text is matched exactly, line ends included. Text, CSV and
 * JSON output are covered, and the JSON records are checked against what the dump command prints
 * for the same files. The status is 0 when the records are identical, 3 when they differ, 1 when a
 * file cannot be read as a backup and 2 for wrong usage.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "JsonChecks.h"
#include "TestFiles.h"
#include "ToolRunner.h"

namespace {

using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartSpec;
using svdtest::run;
using svdtest::ToolRun;
using DiffCommand = svdtest::ToolTest;

// Against svdtest::smallFile(): registration 2 renamed, live set 1 plays
// tone 3 in layer 2, tone 3 overwritten with tone 1, a fourth tone.
FileSpec changedFile() {
    FileSpec backup = svdtest::smallFile();
    backup.registrations[1].name = "Ballad 2";
    // Position 2 is tone 3, which the next line overwrites with "Lead", so this layer is reported
    // as going from "Pad" to "Lead".
    backup.liveSets[0].layers[1] = PartSpec::tone(2);
    backup.tones[2] = backup.tones[0];
    backup.tones.push_back({"Choir"});
    return backup;
}

TEST_F(DiffCommand, PrintsASummaryAndOneLinePerChangedSlot) {
    const std::string a = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    const std::string b = write("b.svd", svdtest::writeSVD(changedFile()));
    const ToolRun result = run({"diff", a, b});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "");
    // The whole output is compared, so the order, the spacing and the blank line are fixed too.
    // Tone 3 is counted as renamed and again as moved, because it now holds the bytes of tone 1.
    EXPECT_EQ(result.out,
              "registrations: 0 added, 0 removed, 1 renamed, 0 edited, 0 replaced, 0 moved\n"
              "live sets:     0 added, 0 removed, 0 renamed, 1 edited, 0 replaced, 0 moved\n"
              "tones:         1 added, 0 removed, 1 renamed, 0 edited, 0 replaced, 1 moved\n"
              "\n"
              "registration 2  renamed  \"Ballad\" -> \"Ballad 2\"\n"
              "live set 1  edited  \"Stack\"\n"
              "  layer 2: \"Pad\" -> \"Lead\"\n"
              "tone 3  renamed  \"Bass\" -> \"Lead\" (moved from 1)\n"
              "tone 4  added  \"Choir\"\n");

    const ToolRun back = run({"diff", b, a});
    EXPECT_EQ(back.status, 3);
    // The line break right after the name shows that no source is given: the changed file holds
    // "Bass" in no slot.
    EXPECT_NE(back.out.find("tone 3  renamed  \"Lead\" -> \"Bass\"\n"), std::string::npos) << back.out;
    EXPECT_NE(back.out.find("tone 4  removed  \"Choir\"\n"), std::string::npos) << back.out;
}

TEST_F(DiffCommand, ColoursTheChangesOnlyWhenAsked) {
    const std::string a = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    const std::string b = write("b.svd", svdtest::writeSVD(changedFile()));
    const ToolRun coloured = run({"diff", a, b}, true);
    EXPECT_NE(coloured.out.find("registration 2  \x1b[36mrenamed\x1b[0m  \"Ballad\""), std::string::npos);
    EXPECT_NE(coloured.out.find("tone 4  \x1b[32madded\x1b[0m"), std::string::npos);
    // Plain text must hold no escape character, and JSON none even when colour is asked for.
    EXPECT_EQ(run({"diff", a, b}).out.find('\x1b'), std::string::npos);
    EXPECT_EQ(run({"diff", "--json", a, b}, true).out.find('\x1b'), std::string::npos);
}

TEST_F(DiffCommand, NamesPartsAFileDoesNotHave) {
    FileSpec jupiter50 = svdtest::smallFile();
    jupiter50.modelCode = "JP50";
    jupiter50.registrations[0].name = "Opening";
    const ToolRun result = run({"diff", write("a.svd", svdtest::writeSVD(svdtest::smallFile())),
                                write("b.svd", svdtest::writeSVD(jupiter50))});
    // The expected text spans two lines, so the part line must come directly below its
    // registration. The lower part reads NOT USED because of B's model, not because of a change in
    // the registration's reference.
    EXPECT_NE(result.out.find("registration 1  renamed  \"Show\" -> \"Opening\"\n  lower: \"Keys\" -> NOT USED\n"),
              std::string::npos)
        << result.out;
}

TEST_F(DiffCommand, SaysWhichFileEndsEarly) {
    auto cut = svdtest::writeSVD(svdtest::smallFile());
    // Ten bytes less leave the third tone incomplete, so two of the three announced tones are
    // kept.
    cut.resize(cut.size() - 10);
    const std::string whole = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    const ToolRun result = run({"diff", whole, write("cut.svd", cut)});
    EXPECT_EQ(result.status, 3);
    // Position 0 puts the warning ahead of the summary.
    EXPECT_EQ(result.out.find("cut.svd (B) ends early: the tone section ends early: 3 announced, 2 kept; the slots "
                              "past its end are not in B, not removed\n"),
              0U)
        << result.out;
    // The last count is printed only when there is something to count; for two whole files the
    // line ends with the moved count.
    EXPECT_NE(result.out.find("tones:         0 added, 0 removed, 0 renamed, 0 edited, 0 replaced, 0 moved, 1 not in B "
                              "(file ends early)\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("tone 3  not in B (file ends early)  \"Bass\"\n"), std::string::npos) << result.out;
    // The CSV words it as the text does; the JSON keeps its "removed" and
    // says on each side whether the file is truncated.
    const ToolRun csv = run({"diff", "--csv", whole, (dir_ / "cut.svd").string()});
    // The empty fields are the name in B, the source and the part changes.
    EXPECT_NE(csv.out.find("tone,3,not in B (file ends early),Bass,,,\r\n"), std::string::npos) << csv.out;
    const json diff = json::parse(run({"diff", "--json", whole, (dir_ / "cut.svd").string()}).out);
    EXPECT_EQ(diff["b"]["truncated"], true);
    EXPECT_EQ(diff["tones"][0]["change"], "removed");
}

TEST_F(DiffCommand, PrintsTheChangedPartialsOfTonesAndOtherSettings) {
    FileSpec before = svdtest::smallFile();
    before.tones[0].partials = {svdtest::PartialSpec::oscillator(6), svdtest::PartialSpec::pcmWave("17C"),
                                svdtest::PartialSpec::oscillator(0)};
    // Starts as a copy, so the partials of tone 1 are all that differs between the two
    // descriptions.
    FileSpec after = before;
    after.tones[0].partials = {svdtest::PartialSpec::oscillator(0), svdtest::PartialSpec::oscillator(0),
                               svdtest::PartialSpec::oscillator(0)};
    std::vector<std::uint8_t> bytesAfter = svdtest::writeSVD(after);
    // One byte of tone 2 that neither its name nor a partial is read from.
    const auto file = svdtest::decode(bytesAfter);
    // The distance between the two pointers is where tone 2 starts in the file, and it holds for
    // bytesAfter as well.
    bytesAfter.at(static_cast<std::size_t>(file->tones()[1].bytes().data() - file->fileData().data()) + 40) ^= 1;
    const std::string a = write("a.svd", svdtest::writeSVD(before));
    const std::string b = write("b.svd", bytesAfter);
    const ToolRun result = run({"diff", a, b});
    EXPECT_EQ(result.status, 3);
    // Partial 3 played Saw before too.
    const std::string pcmName(svdtest::decode(svdtest::writeSVD(before))->tones()[0].partialName(1));
    // Ending the expected text with "tone 2" shows that no line for partial 3 comes in between.
    EXPECT_NE(result.out.find("tone 1  edited  \"Lead\"\n"
                              "  partial 1: \"SuperSaw\" -> \"Saw\"\n"
                              "  partial 2: \"" + pcmName + "\" -> \"Saw\"\n"
                              "tone 2"),
              std::string::npos)
        << result.out;
    // Neither a name nor a part accounts for this edit, so the line gives the number of differing
    // bytes, in the singular for one.
    EXPECT_NE(result.out.find("tone 2  edited  \"Pad\"\n  other settings differ (1 byte)\n"), std::string::npos)
        << result.out;
    const ToolRun csv = run({"diff", "--csv", a, b});
    // The header row must come first. Unlike the text form, CSV gives the type after each
    // partial's name and joins the part changes in one field with semicolons.
    EXPECT_EQ(csv.out.find("kind,orderNr,change,nameBefore,nameAfter,movedFrom,parts\r\n"), 0U) << csv.out;
    EXPECT_NE(csv.out.find("tone,1,edited,Lead,Lead,,partial 1: \u201cSuperSaw\u201d (superSaw) \u2192 \u201cSaw\u201d (saw); "
                           "partial 2: "),
              std::string::npos)
        << csv.out;
    EXPECT_NE(csv.out.find("tone,2,edited,Pad,Pad,,other settings differ (1 byte)\r\n"), std::string::npos) << csv.out;
}

TEST_F(DiffCommand, ExitStatuses) {
    const std::string a = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    FileSpec withHeader = svdtest::smallFile();
    // Only header entries differ in this file, so comparing it must give status 0 in either order.
    withHeader.vcl = withHeader.sys = true;
    const std::string sameRecords = write("same.svd", svdtest::writeSVD(withHeader));
    const std::string b = write("b.svd", svdtest::writeSVD(changedFile()));
    const std::string notBackup = write("notes.txt", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'});
    const std::string missing = (dir_ / "missing.svd").string();

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string named;  // the file the one stderr line names
    };
    // The rows with status 2 cover one file, no file, an unknown option and a third file.
    const std::vector<Case> cases{
        {{"diff", a, sameRecords}, 0, ""},
        {{"diff", "--json", sameRecords, a}, 0, ""},
        {{"diff", a, b}, 3, ""},
        {{"diff", "--json", b, a}, 3, ""},
        {{"diff", missing, a}, 1, missing},
        {{"diff", a, notBackup}, 1, notBackup},
        {{"diff", a}, 2, ""},
        {{"diff"}, 2, ""},
        {{"diff", "--colour", a, b}, 2, ""},
        {{"diff", a, b, a}, 2, ""},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.args);
        const std::string shown = c.args.back();
        EXPECT_EQ(result.status, c.status) << shown << '\n' << result.err;
        if (c.status == 0) {
            EXPECT_EQ(result.err, "");
        }
        // A file that cannot be used leaves standard output empty and gives exactly one line on
        // standard error, starting with the tool's name and the path, so a caller can tell which
        // of the two files failed.
        if (!c.named.empty()) {
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err.find("svd-tool: " + c.named + ": "), 0U) << result.err;
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        }
    }
}

TEST_F(DiffCommand, JsonFollowsTheContract) {
    const std::string a = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    FileSpec changed = changedFile();
    changed.modelCode = "JP50";
    auto changedBytes = svdtest::writeSVD(changed);
    // One byte less leaves tone 4 incomplete. The other file has no tone 4 either, so it gets no
    // row and the cut shows only in "truncated".
    changedBytes.resize(changedBytes.size() - 1);  // the new tone ends early
    const std::string b = write("b.svd", changedBytes);

    const ToolRun result = run({"diff", "--json", a, b});
    ASSERT_EQ(result.status, 3) << result.err;
    const json diff = json::parse(result.out);
    // ordered_json keeps the keys in printed order; plain json sorts them itself and would hide a
    // wrong order.
    EXPECT_TRUE(svdtest::keysSorted(nlohmann::ordered_json::parse(result.out)));
    const json dumpA = json::parse(run({"dump", "--json", a}).out);
    const json dumpB = json::parse(run({"dump", "--json", b}).out);
    // The records as dump gives them, without the lists of their users.
    const auto withoutUsers = [](json record) {
        record.erase("registrations");
        record.erase("liveSets");
        return record;
    };

    EXPECT_EQ(diff["a"], json::parse(R"({"fileName": "a.svd", "format": "jupiter80", "truncated": false})"));
    EXPECT_EQ(diff["b"], json::parse(R"({"fileName": "b.svd", "format": "jupiter50", "truncated": true})"));
    EXPECT_EQ(diff.size(), 5U);
    // Taking the records from dump holds both commands to one record format. The indexes are one
    // below the order numbers.
    const json expected{
        {"registrations",
         {{{"orderNr", 2}, {"change", "renamed"}, {"movedFrom", nullptr},
           {"before", dumpA["registrations"][1]}, {"after", dumpB["registrations"][1]}}}},
        {"liveSets",
         {{{"orderNr", 1}, {"change", "edited"}, {"movedFrom", nullptr},
           {"before", withoutUsers(dumpA["liveSets"][0])}, {"after", withoutUsers(dumpB["liveSets"][0])}}}},
        {"tones",
         {{{"orderNr", 3}, {"change", "renamed"}, {"movedFrom", 1},
           {"before", withoutUsers(dumpA["tones"][2])}, {"after", withoutUsers(dumpB["tones"][2])}}}},
    };
    for (const char* kind : {"registrations", "liveSets", "tones"}) {
        EXPECT_EQ(diff[kind], expected[kind]) << kind;
    }
    // A JUPITER-50 registration has no lower part; a live set keeps no users.
    EXPECT_TRUE(diff["registrations"][0]["before"]["lower"].is_object());
    EXPECT_TRUE(diff["registrations"][0]["after"]["lower"].is_null());
    EXPECT_FALSE(diff["liveSets"][0]["before"].contains("registrations"));

    // A slot in one file only has null on the other side.
    const json back = json::parse(run({"diff", "--json", write("whole.svd", svdtest::writeSVD(changedFile())), a}).out);
    // Tones 3 and 4 have rows, so index 1 is the fourth tone, which only the first file has.
    ASSERT_EQ(back["tones"].size(), 2U);
    EXPECT_EQ(back["tones"][1]["change"], "removed");
    EXPECT_EQ(back["tones"][1]["after"], nullptr);
    EXPECT_EQ(back["tones"][1]["movedFrom"], nullptr);
    EXPECT_EQ(back["tones"][1]["before"]["name"], "Choir");
}

}  // namespace

namespace {

// Names from a file reach the terminal escaped in every line diff prints:
// the record's own name and the part names beneath it.
TEST_F(DiffCommand, NamesReachTheTerminalEscaped) {
    // Holds a sequence that clears a terminal's screen and a line break, nine characters in all,
    // which fits within a tone's twelve. Printed raw, it would act on the terminal and split a
    // row.
    const std::string evil = "Red\x1b[2J\nX";
    // Each control character appears as a backslash, an x and two hex digits, while the printable
    // characters around it stay as they are.
    const std::string shown = "\"Red\\x1b[2J\\x0aX\"";
    FileSpec renamed = svdtest::smallFile();
    renamed.registrations[1].name = evil;
    // The live set needs a change of its own to get a row, since renaming a tone does not alter
    // the live set's bytes; without the row its part line would not be printed.
    renamed.liveSets[0].name = evil;
    renamed.tones[1].name = evil;  // the tone live set 1 plays in layer 1
    const std::string a = write("a.svd", svdtest::writeSVD(svdtest::smallFile()));
    const std::string b = write("b.svd", svdtest::writeSVD(renamed));
    // Escaping has to hold with colour on too, when the tool writes escape characters itself.
    for (const bool colour : {false, true}) {
        const ToolRun result = run({"diff", a, b}, colour, true);
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_NE(result.out.find("\"Ballad\" -> " + shown + "\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("renamed" + std::string(colour ? "\x1b[0m" : "") + "  \"Pad\" -> " + shown + "\n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(": \"Pad\" -> " + shown + "\n"), std::string::npos) << result.out;
        // Only the colours diff adds itself, and no line split inside a name.
        std::string withoutColours = result.out;
        // Strips the tool's own colour codes, so that an escape character left over would have to
        // come from a name.
        for (const std::string_view code : {"\x1b[0m", "\x1b[32m", "\x1b[31m", "\x1b[36m", "\x1b[33m", "\x1b[35m"}) {
            for (std::size_t at; (at = withoutColours.find(code)) != std::string::npos;) withoutColours.erase(at, code.size());
        }
        EXPECT_EQ(withoutColours.find('\x1b'), std::string::npos) << withoutColours;
        EXPECT_EQ(withoutColours.find("\nX"), std::string::npos) << withoutColours;
    }
}

}  // namespace
