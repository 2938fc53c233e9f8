/*
 * Runs the command-line tool in-process and checks its exit status, standard output and standard
 * error. A typical test describes a backup as a FileSpec, turns it into bytes with writeSVD,
 * stores them in the fixture's scratch folder and passes the path to run; contractFile and
 * listFile are the two shared descriptions. The expected statuses follow one scheme: 0 for
 * success, 1 for a file, library or output that fails, 2 for a usage error. Specs count records
 * from 0 while the tool's output counts from 1, so PartSpec::tone(0) shows up as tone 1. The
 * memory test runs the tool in a child process, and the tests of printable and wantsColour call
 * those functions directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "SVDWriter.h"
#include "ToolRunner.h"
#include "cli/TerminalText.h"
#include "library/Database.h"

namespace {

using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartSpec;

using svdtest::run;
using svdtest::ToolRun;
using ToolTest = svdtest::ToolTest;

// Builds a small backup that mixes references that resolve with references that do not, so the
// expected dump covers both. The model code is the parameter because the same records must read
// differently per model: the lower part counts for "JPTR" but not for "JP50" or "ABCD".
FileSpec contractFile(const std::string& model) {
    FileSpec backup;
    backup.modelCode = model;
    backup.sys = true;
    backup.vcl = true;
    // The first tone sets its three partials, which must read back as SuperSaw, Sine and Saw. The
    // second gives none and so takes the writer's defaults, which the dump shows as three Saw
    // partials.
    backup.tones = {{"Lead", {svdtest::PartialSpec::oscillator(6), svdtest::PartialSpec::pcmWave("16F"),
                            svdtest::PartialSpec::oscillator(0)}},
                  {"INIT SYNTH"}};
    // Layers 1 and 2 hold the same tone, so that the dump has to list live set 1 twice among that
    // tone's users. The last layer points at index 9 although there are two tones, and must come
    // out with an empty name and a null tone. The empty layers of the second set must read as
    // "unknown".
    backup.liveSets = {{"Stack", {PartSpec::tone(0), PartSpec::tone(0), PartSpec::preset(0x5A, 67, 1), PartSpec::tone(9)}},
                     {"INIT LIVESET", {PartSpec::tone(1), {}, {}, {}}}};
    // The two numbers after the name are the upper and lower live set indexes, then come the solo
    // and perc parts. "Missing" has an upper index of 7 with two live sets, and a solo tone index
    // of 5 with two tones: both must give an empty name and null, while its lower index 0 still
    // resolves to "Stack".
    backup.registrations = {{"Show", 0, 0, PartSpec::tone(0), PartSpec::preset(0x56, 64, 1)},
                          {"INIT REGIST", 1, 1, PartSpec::tone(1), PartSpec::tone(1)},
                          {"Missing", 7, 0, PartSpec::tone(5), PartSpec{0xD4, 0, 0}}};
    return backup;
}

// Compares the whole document, so a key that is added, dropped or renamed fails here as much as a
// wrong value does. Key order and white space do not matter, because both sides are parsed first.
TEST_F(ToolTest, DumpFollowsTheContract) {
    const std::string path = write("show.svd", svdtest::writeSVD(contractFile("JPTR")));
    const ToolRun result = run({"dump", "--json", path});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // The user lists repeat a number for repeated use: "Stack" has [1, 1, 3], from the upper and
    // lower parts of registration 1 and the lower part of registration 3. "INIT REGIST" and "INIT
    // LIVESET" do not count as users, so live set 2 and tone 2 have empty lists although those two
    // records point at them.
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
    // On failure the message is a JSON patch from the actual to the expected document, which is
    // far easier to read than two full dumps.
    EXPECT_EQ(json::parse(result.out), expected) << json::diff(json::parse(result.out), expected).dump(1);
}

TEST_F(ToolTest, DumpGivesNoLowerPartOutsideTheJupiter80) {
    // An unrecognised model code is still dumped with status 0, as format "unknown", and is
    // treated like the JUPITER-50 as far as the lower part goes.
    for (const auto& [model, format] : {std::pair{"JP50", "jupiter50"}, std::pair{"ABCD", "unknown"}}) {
        const ToolRun result = run({"dump", "--json", write("file.svd", svdtest::writeSVD(contractFile(model)))});
        ASSERT_EQ(result.status, 0);
        const json dump = json::parse(result.out);
        EXPECT_EQ(dump["format"], format);
        EXPECT_TRUE(dump["registrations"][0]["lower"].is_null());
        // With the lower part ignored, [1, 1, 3] shrinks to [1]: the second 1 and the 3 both came
        // from lower parts, and the upper index of registration 3 points at no live set.
        EXPECT_EQ(dump["liveSets"][0]["registrations"], json::parse("[1]"));
    }
}

TEST_F(ToolTest, DumpEscapesControlCharactersInNames) {
    FileSpec backup;
    // The explicit length of 6 is needed because the name holds a zero byte: built from the bare
    // literal, the string would end after "A".
    backup.tones = {{std::string("A\0B\x1F\"\\", 6)}};
    const ToolRun result = run({"dump", "--json", write("names.svd", svdtest::writeSVD(backup))});
    ASSERT_EQ(result.status, 0);
    EXPECT_NE(result.out.find(R"("name": "A\u0000B\u001f\"\\")"), std::string::npos) << result.out;
    EXPECT_EQ(json::parse(result.out)["tones"][0]["name"], std::string("A\0B\x1F\"\\", 6));
}

TEST_F(ToolTest, InfoDescribesTheFile) {
    FileSpec backup = contractFile("JP50");
    auto data = svdtest::writeSVD(backup);
    const ToolRun whole = run({"info", write("show.svd", data)});
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.out,
              "File:           show.svd\n"
              "Model:          JUPITER-50\n"
              "Header offset:  32\n"
              "Registrations:  3\n"
              "Live sets:      2\n"
              "Tones:          2\n");
    // Dropping one byte leaves the last tone incomplete. The header still announces 2 tones, so
    // info must report 1 kept and explain the difference, yet the status stays 0: a truncated
    // backup is shown as far as it goes, not refused.
    data.resize(data.size() - 1);
    const ToolRun cut = run({"info", write("cut.svd", data)});
    EXPECT_EQ(cut.status, 0);
    EXPECT_NE(cut.out.find("Tones:          1 (the file announces 2)\n"
                           "Truncated:      yes, the tone section ends early: 2 announced, 1 kept; "
                           "only whole records are shown\n"),
              std::string::npos)
        << cut.out;
    // Also shows that dump without --json prints JSON.
    EXPECT_EQ(json::parse(run({"dump", write("cut.svd", data)}).out)["truncated"], true);
}

TEST_F(ToolTest, BadFilesGetOneLineAndStatusOne) {
    auto noReg = svdtest::writeSVD(FileSpec{});
    // Byte 16 is where the "REG" block name starts, so changing it spoils that one check while the
    // "SVD" signature at byte 2 stays intact.
    noReg[16] = 'X';
    struct Case {
        std::string path;
        std::string reason;
    };
    // The order of the checks shows in the reasons. The text file fails on its signature, though
    // it is also too short, while "start.svd" has the signature at byte 2 and ends after 10 bytes,
    // before byte 16. The FIFO has to be refused without reading from it, or the test would hang.
    // The sparse file is 268,435,457 bytes, one more than 256 MiB, so it sits just past the limit.
    const Case cases[] = {
        {(dir_ / "missing.svd").string(), "cannot be read: No such file or directory"},
        {dir_.string(), "cannot be read: it is a folder"},
        {write("text.svd", {'h', 'e', 'l', 'l', 'o'}), "is not a JUPITER-80/50 backup (no \"SVD\" signature at byte 2)"},
        {write("empty.svd", {}), "is empty (0 bytes)"},
        {write("start.svd", {0, 0, 'S', 'V', 'D', 0, 0, 0, 0, 0}), "ends early, after 10 bytes (before the \"REG\" block at byte 16)"},
        {write("noreg.svd", noReg), "is not a JUPITER-80/50 backup (no \"REG\" block at byte 16)"},
        {"/dev/null", "is not a regular file"},
        {fifo(), "is not a regular file"},
        {sparse("huge.svd", (std::uint64_t{256} << 20) + 1), "is too large: more than 256 MiB, which no backup reaches"},
    };
    for (const Case& c : cases) {
        for (const char* command : {"info", "dump"}) {
            const ToolRun result = run({command, c.path});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.out, "");
            // The path is compared as it stands, which works because these names hold no control
            // character or backslash. Names that do are expected in escaped form, as
            // FileNamesReachTheTerminalEscaped shows.
            EXPECT_EQ(result.err, "svd-tool: " + c.path + ": " + c.reason + "\n");
        }
    }
}

// Every usage error, CLI11's own included, is one line that starts with the
// program's name, and the status is 2.
TEST_F(ToolTest, UsageErrorsGiveStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{}, "svd-tool: A subcommand is required (see svd-tool --help)\n"},
        {{"info"}, "svd-tool: FILE is required (see svd-tool --help)\n"},
        {{"frobnicate", "x.svd"}, ""},
        {{"dump", "--yaml", "x.svd"}, "svd-tool: The following argument was not expected: --yaml (see svd-tool --help)\n"},
        {{"info", "a", "b"}, "svd-tool: The following argument was not expected: b (see svd-tool --help)\n"},
        {{"--color=sometimes", "info", "x.svd"},
         "svd-tool: --color: sometimes not in {auto,always,never} (see svd-tool --help)\n"},
        {{"list", "tones", "x.svd", "--sort"}, "svd-tool: --sort: 1 required TEXT missing (see svd-tool --help)\n"},
        // What the user typed comes back escaped.
        {{"dump", "--\x1b[2J", "x.svd"},
         "svd-tool: The following argument was not expected: --\\x1b[2J (see svd-tool --help)\n"},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // rfind with start position 0 can match only at the very beginning, so this is a "starts
        // with" test.
        EXPECT_EQ(result.err.rfind("svd-tool: ", 0), 0U) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // An empty expected text means that just the common shape is checked: status, prefix and a
        // single line. The exact message for "frobnicate" is compared in
        // VersionAndUnknownCommands.
        if (!c.err.empty()) {
            EXPECT_EQ(result.err, c.err);
        }
    }
    EXPECT_EQ(run({"--help"}).status, 0);
}

// --color: auto follows the terminal, NO_COLOR and TERM (as main found
// them); always and never decide alone, before or after the command.
TEST_F(ToolTest, ColorOptionOverridesTheTerminal) {
    FileSpec backup;
    backup.tones = {{"Kick Lead", {svdtest::PartialSpec::oscillator(0)}}};
    const std::string path = write("colour.svd", svdtest::writeSVD(backup));
    struct Case {
        std::vector<std::string> args;
        bool terminalColour;  // what auto would do
        bool coloured;
    };
    const Case cases[] = {
        {{"list", "tones", path}, false, false},
        {{"list", "tones", path}, true, true},
        {{"--color=auto", "list", "tones", path}, true, true},
        {{"--color=auto", "list", "tones", path}, false, false},
        {{"--color=always", "list", "tones", path}, false, true},
        {{"list", "tones", path, "--color", "always"}, false, true},
        {{"--color=never", "list", "tones", path}, true, false},
        {{"list", "tones", path, "--color=never"}, true, false},
    };
    for (const Case& c : cases) {
        // The case's terminalColour goes in as run's colour argument, the decision already made by
        // the caller. With "always" and false the output must still be coloured, and with "never"
        // and true it must be plain.
        const ToolRun result = run(c.args, c.terminalColour);
        ASSERT_EQ(result.status, 0) << result.err;
        // Any colour sequence starts with ESC and "[", so looking for that pair is enough. The
        // tone's name holds no control characters that could be mistaken for one.
        EXPECT_EQ(result.out.find("\x1b[") != std::string::npos, c.coloured)
            << c.args[0] << ' ' << c.args.back() << ' ' << c.terminalColour;
    }
}

TEST_F(ToolTest, AFileThatCannotBeReadGetsOneLine) {
    const std::string path = write("locked.svd", svdtest::writeSVD(FileSpec{}));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    // Permission bits do not stop a privileged user such as root, for whom the read would succeed
    // and the expectations below would fail, hence the skip. Removing the scratch folder
    // afterwards still works, since deleting a file depends on the rights of its folder, not its
    // own.
    if (::access(path.c_str(), R_OK) == 0) {
        GTEST_SKIP() << "running with the right to read any file";
    }
    const ToolRun result = run({"info", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "svd-tool: " + path + ": cannot be read: Permission denied\n");
}

// Running out of memory is one more reason a file cannot be read, not a crash.
TEST_F(ToolTest, AllocationFailureGivesOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 200 MB that announce a million tones: holding its bytes needs more
    // than the 64 MiB left free.
    FileSpec backup;
    // The announced count has to be raised along with the size. The bytes added by resize_file are
    // meant to belong to announced tones, so that the tool has a reason to hold them.
    backup.announcedTones = 1'200'000;
    const std::string path = write("large.svd", svdtest::writeSVD(backup));
    std::filesystem::resize_file(path, std::uint64_t{200} << 20);
    // A library with one backup, to search and to add to.
    const std::string small = write("small.svd", svdtest::writeSVD(contractFile("JPTR")));
    // The library is filled here, in the parent and without a limit, so that the search case in
    // the child finds an existing library and tests searching alone.
    const std::string db = (dir_ / "lib.sqlite").string();
    ASSERT_EQ(run({"library", "add", "--db", db, small}).status, 0);
    const std::string other = write("other.svd", svdtest::writeSVD(contractFile("JP50")));
    // The file cases must give exactly this one line: the anchors at both ends leave no room for
    // other output. The library cases use "^$" instead, meaning that nothing at all may reach
    // stderr.
    const std::string fileLine = "^svd-tool: .*large.svd: cannot be read: not enough memory\n$";
    struct Case {
        std::vector<std::string> command;
        bool threads;         // no thread can start: each stack needs more than is free
        int status;
        std::string message;  // the one line on stderr
    };
    // The library needs no thread of its own: without one it still works.
    const std::vector<Case> cases{
        {{"info", path}, false, 1, fileLine},
        {{"list", "tones", path, "--mode", "duplicates"}, false, 1, fileLine},
        {{"diff", "--json", small, path}, false, 1, fileLine},
        {{"library", "search", "--db", db, "--name", "s"}, true, 0, "^$"},
        {{"library", "add", "--db", db, other}, true, 0, "^$"},
    };
    for (const Case& c : cases) {
        // Runs inside the child process that EXPECT_EXIT starts. The address space limit, the
        // changed thread defaults and the exit therefore end with the child and do not affect the
        // later cases or tests.
        const auto limitedRun = [&] {
            if (c.threads) {
                // Raises the default stack size to 256 MiB, four times the 64 MiB of free address
                // space set below, so that starting a thread with default attributes fails.
                pthread_attr_t attributes;
                ::pthread_attr_init(&attributes);
                ::pthread_attr_setstacksize(&attributes, std::size_t{256} << 20);
                ::pthread_setattr_default_np(&attributes);
            }
            // The first number in statm is the process's total virtual size in pages. The limit is
            // that size in bytes plus 64 MiB: at 10,000 pages of 4,096 bytes, 40,960,000 +
            // 67,108,864 = 108,068,864 bytes. A fixed limit would not do, because the test
            // program's own size varies with how it is built and run.
            long pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t room =
                static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (64 << 20);
            const rlimit limit{room, room};
            ::setrlimit(RLIMIT_AS, &limit);
            const ToolRun result = run(c.command);
            // run collects the tool's messages in a string, so they are copied to the real stderr,
            // the stream that EXPECT_EXIT matches against its pattern.
            std::cerr << result.err;
            // Hands the tool's status on as the child's exit code, which ExitedWithCode then
            // checks. A crash would end the child by a signal and fail the case.
            std::exit(result.status);
        };
        EXPECT_EXIT(limitedRun(), ::testing::ExitedWithCode(c.status), c.message) << c.command[0] << ' ' << c.command[1];
    }
#endif
}

TEST_F(ToolTest, FileNamesReachTheTerminalEscaped) {
    // The name holds a line break, an ESC sequence and a backslash. The backslash must come back
    // doubled, otherwise a name containing the typed characters \x1b would look the same as one
    // containing the ESC byte.
    const std::string name = "evil\n\x1b[31mred\\x.svd";
    const std::string escaped = "evil\\x0a\\x1b[31mred\\\\x.svd";
    // Must run before the file is written below, since it expects the path not to exist.
    const ToolRun missing = run({"info", (dir_ / name).string()});
    EXPECT_EQ(missing.err, "svd-tool: " + (dir_ / escaped).string() + ": cannot be read: No such file or directory\n");
    const ToolRun info = run({"info", write(name, svdtest::writeSVD(FileSpec{}))});
    EXPECT_EQ(info.status, 0);
    // Takes the output up to its first line break. If the name's own line break came through raw,
    // the first line would stop after "evil" and the comparison would fail.
    EXPECT_EQ(info.out.substr(0, info.out.find('\n') + 1), "File:           " + escaped + "\n");
    // The JSON keeps the name exact, escaped as JSON.
    const ToolRun dump = run({"dump", (dir_ / name).string()});
    EXPECT_EQ(json::parse(dump.out)["fileName"], name);
}

// Text typed on the command line comes back escaped in every message that
// quotes it: CLI11's usage errors, library paths, the library file.
TEST_F(ToolTest, EchoedArgumentsReachTheTerminalEscaped) {
    const std::string evil = "x\x1b[2J\ny";
    const std::string shown = "x\\x1b[2J\\x0ay";
    const std::string backup = write("show.svd", svdtest::writeSVD(contractFile("JPTR")));
    // 5,000 bytes of the letter n are no SQLite database, so opening it as a library must fail,
    // and the message has to quote this path with its control characters.
    const std::string notLibrary = write("notes" + evil + ".sqlite", std::vector<std::uint8_t>(5000, 'n'));
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // The status tells the two kinds of failure apart: text refused while reading the arguments
    // gives 2, while a path that is accepted but then fails to open gives 1.
    const std::vector<Case> cases{
        {{"list", "tones" + evil, backup}, 2},
        {{"list", "tones", backup, "--mode", evil}, 2},
        {{"list", "tones", backup, "--" + evil}, 2},
        {{"info", backup, evil}, 2},
        {{"library", "search", "--db", (dir_ / "lib.sqlite").string(), "--kind", evil}, 2},
        {{"library", "add", "--db", (dir_ / "lib.sqlite").string(), (dir_ / evil).string()}, 1},
        {{"library", "list", "--db", notLibrary}, 1},
        {{"diff", backup, (dir_ / evil).string()}, 1},
    };
    for (const Case& c : cases) {
        const ToolRun result = run(c.args);
        // The failure messages go through printable too, so that a failing test does not itself
        // send the raw sequences to the terminal.
        EXPECT_EQ(result.status, c.status) << cli::printable(c.args.back()) << ": " << result.err;
        EXPECT_NE(result.err.find(shown), std::string::npos) << cli::printable(result.err);
        EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << cli::printable(result.err);
        // The message's own final line break is allowed, so this looks for one followed by "y",
        // which could come only from the typed text.
        EXPECT_EQ(result.err.find("\ny"), std::string::npos) << cli::printable(result.err);
    }
}

// A library command that fails prints one line, and no half line before it.
TEST_F(ToolTest, ALockedLibraryGivesOneLineAndNoHalfLine) {
    const std::string db = (dir_ / "lib.sqlite").string();
    const std::string backup = write("show.svd", svdtest::writeSVD(contractFile("JPTR")));
    ASSERT_EQ(run({"library", "add", "--db", db, backup}).status, 0);
    // A second connection in the same process plays the part of another program. It is opened
    // after the add above, which creates the library, and its exclusive transaction keeps the
    // tool's remove from getting the write lock.
    library::Database other(db);
    other.execute("BEGIN EXCLUSIVE");
    const ToolRun result = run({"library", "remove", "--db", db, backup});
    EXPECT_EQ(result.status, 1);
    // Nothing may be printed before the failure is known: a line such as the start of a "removed"
    // report would be left standing without its end.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("svd-tool: " + db + ": ", 0), 0U) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    other.execute("ROLLBACK");
}

// Output that cannot be written is an error, reported once, as cat does.
TEST_F(ToolTest, WriteErrorsGiveOneLineAndStatusOne) {
    const std::string path = write("show.svd", svdtest::writeSVD(contractFile("JPTR")));
    const std::string db = (dir_ / "lib.sqlite").string();
    // Covers the different ways output is produced, including --help and --version, which
    // otherwise give status 0. The library add comes before the search because both use the same
    // database path.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"info", path},
             {"dump", path},
             {"list", "tones", path},
             {"list", "tones", path, "--json"},
             {"--help"},
             {"--version"},
             {"library", "add", "--db", db, path},
             {"library", "search", "--db", db, "--name", "show"},
             {"diff", path, path}}) {
        // Builds the argument array by hand and calls runTool directly, because run creates its
        // own output stream and gives no chance to break it first.
        std::vector<const char*> argv{"svd-tool"};
        for (const auto& arg : args) argv.push_back(arg.c_str());
        std::ostringstream out;
        out.setstate(std::ios::badbit);  // as a full disk leaves it
        std::ostringstream err;
        EXPECT_EQ(cli::runTool(static_cast<int>(argv.size()), argv.data(), out, err), 1) << args[0];
        const std::string message = err.str();
        EXPECT_EQ(message.rfind("svd-tool: write error: ", 0), 0U) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
}

TEST_F(ToolTest, VersionAndUnknownCommands) {
    const ToolRun version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The macro has to expand to a string literal, as it is joined with its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "svd-tool " SVD_TOOL_VERSION "\n");
    const ToolRun unknown = run({"frobnicate", "x.svd"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "svd-tool: unknown command \"frobnicate\" (commands: info, dump, list, diff, library, completion; see svd-tool --help)\n");
}

// Printable text and valid UTF-8 pass unchanged. Control bytes and bytes that are not valid UTF-8
// become \x and two lower-case hex digits, byte by byte, and a backslash is doubled. U+009B is the
// exception among valid sequences: it is well-formed UTF-8, but a terminal may act on it, so both
// its bytes are escaped.
TEST(Printable, EscapesWhatATerminalWouldActOn) {
    struct Case {
        std::string text;
        std::string shown;
    };
    // One literal is split before "31m" because a hex escape takes as many hex digits as follow:
    // unsplit, the 3 and the 1 would become part of the \x9b escape. The last text needs its
    // explicit length to keep the zero byte.
    const Case cases[] = {
        {"Plain name.svd", "Plain name.svd"},
        {"a\nb\tc\rd", "a\\x0ab\\x09c\\x0dd"},
        {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash \\x1b", "back\\\\slash \\\\x1b"},  // an escaped byte and a typed one stay apart
        {"caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x8e\xb9", "caf\xc3\xa9 \xe2\x80\x94 \xf0\x9f\x8e\xb9"},  // UTF-8 kept
        {"c1 \xc2\x9b" "31m", "c1 \\xc2\\x9b31m"},  // U+009B, the one-byte CSI
        {"bad \xff\xfe \xc3", "bad \\xff\\xfe \\xc3"},
        {"overlong \xc0\xaf surrogate \xed\xa0\x80", "overlong \\xc0\\xaf surrogate \\xed\\xa0\\x80"},
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cli::printable(c.text), c.shown) << c.shown;
    }
}

TEST(Colour, OnlyForATerminalThatWantsIt) {
    struct Case {
        bool terminal;
        const char* noColor;
        const char* term;
        bool colour;
    };
    // A null pointer stands for a variable that is not set. An empty NO_COLOR counts as not set,
    // so the second case keeps its colour, while the value "1" turns it off. A terminal of type
    // "dumb" gets none, and output that is not a terminal gets none either.
    const Case cases[] = {
        {true, nullptr, "xterm-256color", true}, {true, "", "xterm", true},       {true, "1", "xterm", false},
        {true, "0", nullptr, false},             {true, nullptr, "dumb", false},   {false, nullptr, "xterm", false},
    };
    for (const Case& c : cases) {
        // The null pointers are replaced before they are streamed, since inserting a null
        // character pointer into a stream is undefined.
        EXPECT_EQ(cli::wantsColour(c.terminal, c.noColor, c.term), c.colour)
            << c.terminal << ' ' << (c.noColor ? c.noColor : "(unset)") << ' ' << (c.term ? c.term : "(unset)");
    }
}

}  // namespace

namespace {

// Tones 1 "Kick Lead" (saw, PCM Sine, saw), 2 "INIT SYNTH"; live sets 1
// "Stack" (tone 1 twice, a piano, a drum kit), 2 "Pads"; registrations 1
// "Show" and 2 "Ballad" on live set 1, 3 "Jam" on live set 2 with tone 1 solo.
FileSpec listFile(const std::string& model = "JPTR") {
    FileSpec backup;
    backup.modelCode = model;
    backup.tones = {{"Kick Lead", {svdtest::PartialSpec::oscillator(0), svdtest::PartialSpec::pcmWave("16F"),
                                 svdtest::PartialSpec::oscillator(0)}},
                  {"INIT SYNTH"}};
    backup.liveSets = {{"Stack", {PartSpec::tone(0), PartSpec::tone(0), PartSpec::preset(0x5A, 67, 1),
                                PartSpec::preset(0x56, 64, 1)}},
                     {"Pads", {PartSpec::tone(1), {}, {}, {}}}};
    // "Show" also has live set 2 as its lower part, which is why "Pads" is used by registrations 1
    // and 3. Tone 2 is the solo of "Show" and the perc of "Ballad". On a model without a lower
    // part the link from "Show" to "Pads" disappears.
    backup.registrations = {{"Show", 0, 1, PartSpec::tone(1), PartSpec::preset(0x56, 64, 1)},
                          {"Ballad", 0, 0, PartSpec::preset(0x59, 64, 41), PartSpec::tone(1)},
                          {"Jam", 1, 1, PartSpec::tone(0), PartSpec::preset(0x56, 64, 2)}};
    return backup;
}

// --users: each row's own users, space separated in CSV, arrays in JSON, as
// columns in the table; nothing for registrations, which nothing uses.
TEST_F(ToolTest, ListUsersAddsTheUsedByColumns) {
    const std::string path = write("users.svd", svdtest::writeSVD(listFile()));
    const ToolRun csv = run({"list", "tones", path, "--csv", "--users"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    // Only direct use counts here: tone 1 is the solo of registration 3, and registrations 1 and
    // 2, which reach it through live set 1, are not listed. A user also appears once however often
    // it refers to the row, so the two layers of "Stack" give a single 1, where dump would give
    // two.
    EXPECT_EQ(csv.out,
              "orderNr,name,partial1,partial2,partial3,usedByLiveSets,usedByRegistrations\r\n"
              "1,Kick Lead,Saw,Sine,Saw,1,3\r\n"
              "2,INIT SYNTH,Saw,Saw,Saw,2,1 2\r\n");
    const json lives = json::parse(run({"list", "live-sets", path, "--json", "--users"}).out);
    EXPECT_EQ(lives["rows"][0]["usedBy"], json::parse(R"({"registrations": [1, 2]})"));
    EXPECT_EQ(lives["rows"][1]["usedBy"], json::parse(R"({"registrations": [1, 3]})"));
    // The name filter leaves tone 2 as the one row, hence index 0. Its users still come from the
    // whole backup, not from the filtered rows.
    const json tones = json::parse(run({"list", "tones", path, "--json", "--users", "--name", "init"}).out);
    EXPECT_EQ(tones["rows"][0]["usedBy"], json::parse(R"({"liveSets": [2], "registrations": [1, 2]})"));
    const std::string table = run({"list", "live-sets", path, "--users"}).out;
    EXPECT_NE(table.find("Used by registrations"), std::string::npos) << table;
    EXPECT_NE(table.find("1 3"), std::string::npos) << table;
    // Without the flag, and for registrations, nothing is added.
    EXPECT_EQ(run({"list", "tones", path, "--csv"}).out.find("usedBy"), std::string::npos);
    EXPECT_EQ(run({"list", "registrations", path, "--csv", "--users"}).out, run({"list", "registrations", path, "--csv"}).out);
    EXPECT_FALSE(json::parse(run({"list", "tones", path, "--json"}).out)["rows"][0].contains("usedBy"));
}

TEST_F(ToolTest, ListJsonFollowsTheContract) {
    const std::string path = write("list.svd", svdtest::writeSVD(listFile()));
    // Selecting without --mode selected does not narrow the rows: both tones are listed, and the
    // selection decides whose users appear under "users". The colours expected below depend on the
    // content, blue for oscillators and purple for PCM, but an "INIT SYNTH" row is grey
    // throughout, its partials included.
    const ToolRun tones = run({"list", "tones", path, "--select", "1", "--json"});
    ASSERT_EQ(tones.status, 0) << tones.err;
    EXPECT_EQ(json::parse(tones.out), json::parse(R"({
      "rows": [
        {"orderNr": 1, "cells": {
          "orderNr": {"text": "1", "color": "labelColor"}, "name": {"text": "Kick Lead", "color": "labelColor"},
          "partial1": {"text": "Saw", "color": "systemBlueColor"},
          "partial2": {"text": "Sine", "color": "systemPurpleColor"},
          "partial3": {"text": "Saw", "color": "systemBlueColor"}}},
        {"orderNr": 2, "cells": {
          "orderNr": {"text": "2", "color": "labelColor"}, "name": {"text": "INIT SYNTH", "color": "secondaryLabelColor"},
          "partial1": {"text": "Saw", "color": "secondaryLabelColor"},
          "partial2": {"text": "Saw", "color": "secondaryLabelColor"},
          "partial3": {"text": "Saw", "color": "secondaryLabelColor"}}}],
      "users": {"registrations": [3], "liveSets": [1]}})"));

    // Widening adds the registrations that reach tone 1 through a live set. Live set 1 holds it
    // and is used by registrations 1 and 2, so [3] becomes [1, 2, 3]. The live sets stay the same.
    const json widened = json::parse(run({"list", "tones", path, "--select", "1", "--via-live-sets", "--json"}).out);
    EXPECT_EQ(widened["users"], json::parse(R"({"registrations": [1, 2, 3], "liveSets": [1]})"));

    // A number selected twice counts once, and so does registration 2, which uses live set 1 for
    // both its upper and lower parts.
    const json lives = json::parse(run({"list", "live-sets", path, "--select", "1,1", "--json"}).out);
    EXPECT_EQ(lives["users"], json::parse(R"({"registrations": [1, 2]})"));
    EXPECT_EQ(lives["rows"][0]["cells"]["layer3"], json::parse(R"({"text": "Concert Grand", "color": "systemPurpleColor"})"));
    EXPECT_EQ(lives["rows"][0]["cells"]["layer4"], json::parse(R"({"text": "Standard 1", "color": "systemBlueColor"})"));
    EXPECT_EQ(lives["rows"][1]["cells"]["layer1"], json::parse(R"({"text": "INIT SYNTH", "color": "secondaryLabelColor"})"));

    const json regs = json::parse(run({"list", "registrations", path, "--json"}).out);
    EXPECT_FALSE(regs.contains("users"));
    EXPECT_EQ(regs["rows"][1]["cells"]["solo"], json::parse(R"({"text": "Violin", "color": "systemPurpleColor"})"));
    const json jp50 =
        json::parse(run({"list", "registrations", write("jp50.svd", svdtest::writeSVD(listFile("JP50"))), "--json"}).out);
    // The stored lower index is still there in the JUPITER-50 file, but the list must show a fixed
    // text in its place.
    EXPECT_EQ(jp50["rows"][0]["cells"]["lower"], json::parse(R"({"text": "NOT USED", "color": "secondaryLabelColor"})"));

    // Written as it streams, the text is still exactly the library's own
    // serialisation of the document: key order, indentation, empty lists.
    for (const auto& args : std::vector<std::vector<std::string>>{{"list", "tones", path, "--select", "1", "--json"},
                                                                   {"list", "live-sets", path, "--json"},
                                                                   {"list", "registrations", path, "--json"},
                                                                   {"list", "tones", path, "--name", "zzz", "--json"}}) {
        // nlohmann's json sorts object keys by default, so the streamed text has to write them in
        // alphabetical order, "cells" before "orderNr" and "rows" before "users". The search for
        // "zzz" matches nothing and covers the empty list.
        const std::string out = run(args).out;
        EXPECT_EQ(out, json::parse(out).dump(2) + "\n") << args[1];
    }
}

TEST_F(ToolTest, ListModesSearchesAndSorts) {
    const std::string path = write("list.svd", svdtest::writeSVD(listFile()));
    // Runs a list command and returns the order numbers in the sequence printed, so a test can
    // check filter and sorting at once. It uses EXPECT because the ASSERT macros return without a
    // value and cannot be used in a function that returns one.
    const auto orderNrs = [&](std::vector<std::string> args) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        const json listed = json::parse(result.out);
        std::vector<int> numbers;
        for (const json& row : listed["rows"]) numbers.push_back(row["orderNr"]);
        return numbers;
    };
    using N = std::vector<int>;
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--mode", "in-use"}), (N{1, 2}));
    EXPECT_EQ(orderNrs({"list", "live-sets", path, "--json", "--mode", "not-in-use"}), (N{}));
    EXPECT_EQ(orderNrs({"list", "live-sets", path, "--json", "--mode", "in-use"}), (N{1, 2}));
    // Mode selected without a selection is no error; it lists nothing.
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--mode", "selected"}), (N{}));
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--mode", "selected", "--select", "2"}), (N{2}));
    // Nothing refers to a registration, so none can be in use.
    EXPECT_EQ(orderNrs({"list", "registrations", path, "--json", "--mode", "in-use"}), (N{}));
    // A leading minus sorts downwards: Show, Jam, Ballad are numbers 1, 3, 2.
    EXPECT_EQ(orderNrs({"list", "registrations", path, "--json", "--sort", "-regName"}), (N{1, 3, 2}));
    // Later keys settle ties in earlier ones. "Pads" (3) comes before "Stack", and the two
    // registrations on "Stack" follow with the higher number first, giving 3, 2, 1.
    EXPECT_EQ(orderNrs({"list", "registrations", path, "--json", "--sort", "upperName,-orderNr"}), (N{3, 2, 1}));
    // Searches: Unicode lower-casing and separators.
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--name", "\u212Aick"}), (N{1}));
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--name", "lead\u2028kick"}), (N{1}));
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--name", "lead\u00A0kick"}), (N{1}));
    // --name looks at the record's own name and not at its partials, so "saw" finds no tone. The
    // --part options search the other columns, as the next line shows.
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--name", "saw "}), (N{}));
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--part2", "sine "}), (N{1}));
    // Tones have three partials. A search in a fourth part is accepted and matches nothing, so it
    // empties the list instead of being ignored.
    EXPECT_EQ(orderNrs({"list", "tones", path, "--json", "--part4", "saw"}), (N{}));
    // Separate searches must all match. "a" occurs in Ballad and Jam, and part 3 of a registration
    // is its solo, which is "Violin" in Ballad alone.
    EXPECT_EQ(orderNrs({"list", "registrations", path, "--json", "--name", "a", "--part3", "VIOLIN"}), (N{2}));
    // A search in mode selected looks only at the selection.
    EXPECT_EQ(orderNrs({"list", "registrations", path, "--json", "--mode", "selected", "--select", "1,3", "--name",
                        "a"}),
              (N{3}));
}

TEST_F(ToolTest, ListTablesForPeopleAndCsv) {
    FileSpec backup = listFile();
    backup.liveSets[1].name = "Pads, \"warm\"";
    // Puts a raw ESC into a tone name, which then reaches the live set table through the layers.
    // The length of 9 counts ESC as one character.
    backup.tones[0].name = std::string("Kick\x1b]0;x", 9);
    const std::string path = write("list.svd", svdtest::writeSVD(backup));
    const ToolRun table = run({"list", "live-sets", path, "--select", "1"});
    // Column widths follow the escaped text: the ESC byte takes four places as \x1b, so the layer
    // name is 12 wide plus 2 spaces. Empty cells at the end of a row leave no trailing spaces, and
    // the selection adds the line about users.
    EXPECT_EQ(table.out,
              "#  Name          Layer 1       Layer 2       Layer 3        Layer 4\n"
              "1  Stack         Kick\\x1b]0;x  Kick\\x1b]0;x  Concert Grand  Standard 1\n"
              "2  Pads, \"warm\"  INIT SYNTH\n"
              "\n"
              "Used by registrations: 1, 2\n");
    // Colour comes from the tool's own sequences: 34 is blue, 35 magenta and 2 faint.
    const ToolRun coloured = run({"list", "tones", path}, true);
    ASSERT_EQ(coloured.status, 0);
    EXPECT_NE(coloured.out.find("\x1b[34mSaw\x1b[0m"), std::string::npos) << coloured.out;
    EXPECT_NE(coloured.out.find("\x1b[35mSine\x1b[0m"), std::string::npos);
    EXPECT_NE(coloured.out.find("\x1b[2mINIT SYNTH\x1b[0m"), std::string::npos);
    EXPECT_EQ(coloured.out.find("\x1b]"), std::string::npos);  // nothing from the file reaches the terminal raw

    // Not going to a terminal, CSV keeps the name's bytes exactly as stored. A field with a comma
    // or quotes is quoted with its inner quotes doubled, empty cells keep their commas, and lines
    // end in CR LF.
    const ToolRun csv = run({"list", "live-sets", path, "--csv"});
    EXPECT_EQ(csv.out,
              "orderNr,name,layer1,layer2,layer3,layer4\r\n"
              "1,Stack,Kick\x1b]0;x,Kick\x1b]0;x,Concert Grand,Standard 1\r\n"
              "2,\"Pads, \"\"warm\"\"\",INIT SYNTH,,,\r\n");
    // To a terminal the same CSV has its control characters escaped.
    const ToolRun shown = run({"list", "live-sets", path, "--csv"}, false, true);
    EXPECT_EQ(shown.out,
              "orderNr,name,layer1,layer2,layer3,layer4\r\n"
              "1,Stack,Kick\\x1b]0;x,Kick\\x1b]0;x,Concert Grand,Standard 1\r\n"
              "2,\"Pads, \"\"warm\"\"\",INIT SYNTH,,,\r\n");
}

TEST_F(ToolTest, ListUsageErrorsAndUnknownNumbers) {
    const std::string path = write("list.svd", svdtest::writeSVD(listFile()));
    // Each row breaks one rule: an unknown kind, an unknown mode, a sort column that tones lack, a
    // sort key with no name, a selection that is not a number, an option that does not apply to
    // live sets, and two output formats at once.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"list", "voices", path},
             {"list", "tones", path, "--mode", "used"},
             {"list", "tones", path, "--sort", "regName"},
             {"list", "tones", path, "--sort", "-"},
             {"list", "tones", path, "--select", "one"},
             {"list", "live-sets", path, "--via-live-sets"},
             {"list", "tones", path, "--csv", "--json"},
         }) {
        const ToolRun result = run(args);
        EXPECT_EQ(result.status, 2) << args[2] << ' ' << (args.size() > 4 ? args[4] : "");
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
    // An absent number is reported on stderr without failing the command: the status stays 0 and
    // tone 2, which exists, is still listed.
    const ToolRun missing = run({"list", "tones", path, "--select", "2,9", "--json", "--mode", "selected"});
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.err, "svd-tool: " + path + " has no tone 9\n");
    EXPECT_EQ(json::parse(missing.out)["rows"].size(), 1U);
    // A name that would act on the terminal is escaped: the message stays one line.
    const std::string oddPath = write("odd\n\x1b[2J.svd", svdtest::writeSVD(listFile()));
    const ToolRun odd = run({"list", "tones", oddPath, "--select", "9", "--csv"});
    EXPECT_EQ(odd.err, "svd-tool: " + cli::printable(oddPath) + " has no tone 9\n");
    EXPECT_EQ(std::count(odd.err.begin(), odd.err.end(), '\n'), 1);
    EXPECT_EQ(run({"list", "tones", (dir_ / "none.svd").string()}).status, 1);
    // Many absent numbers are one line, runs of them as ranges.
    const ToolRun several = run({"list", "tones", path, "--select", "40,2,11,9,10,9", "--mode", "selected", "--csv"});
    EXPECT_EQ(several.status, 0);
    // The numbers are sorted and repeats dropped before they are reported. Of 40, 2, 11, 9, 10, 9
    // tone 2 exists, which leaves 9, 10, 11 and 40: a range, a single number and a count of 4.
    EXPECT_EQ(several.err, "svd-tool: " + path + " has no tones 9-11, 40 (4 numbers)\n");
    std::string many = "1";
    // Appends 50000 to 64999, which is 15,000 numbers that must shrink to one range. Registration
    // 1 at the front exists, so one row is still listed.
    for (int number = 50000; number < 65000; ++number) many += ',' + std::to_string(number);
    const ToolRun lots = run({"list", "registrations", path, "--select", many, "--mode", "selected", "--json"});
    EXPECT_EQ(lots.status, 0);
    EXPECT_EQ(lots.err, "svd-tool: " + path + " has no registrations 50000-64999 (15,000 numbers)\n");
    EXPECT_EQ(json::parse(lots.out)["rows"].size(), 1U);
    std::string scattered;
    // Even numbers from 100 to 158 make 30 separate entries with no run to join. The message must
    // stop after 20 of them, at 138, and still give the full count of 30.
    for (int number = 100; number < 160; number += 2) scattered += (scattered.empty() ? "" : ",") + std::to_string(number);
    const ToolRun cut = run({"list", "tones", path, "--select", scattered});
    EXPECT_EQ(cut.err, "svd-tool: " + path + " has no tones 100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, "
                                             "124, 126, 128, 130, 132, 134, 136, 138, ... (30 numbers)\n");
}

}  // namespace

namespace {

TEST_F(ToolTest, ListDuplicatesGroupsIdenticalRecords) {
    FileSpec backup = listFile();
    // The tones differ in name alone, since none sets its partials. "Solo" has no twin and must be
    // left out.
    backup.tones = {{"Kick Lead"}, {"Pad"}, {"Kick Lead"}, {"Pad"}, {"Kick Lead"}, {"Solo"}};
    const std::string path = write("dups.svd", svdtest::writeSVD(backup));
    const ToolRun result = run({"list", "tones", path, "--mode", "duplicates", "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::pair<std::int64_t, std::int64_t>> rows;
    const json parsed = json::parse(result.out);  // kept: the loop runs over one of its members
    for (const json& row : parsed["rows"]) rows.emplace_back(row["orderNr"], row["group"]);
    // Groups are numbered by where their first member stands, and the rows come group by group,
    // not in file order: 1, 3 and 5 first, then 2 and 4.
    EXPECT_EQ(rows, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1, 1}, {3, 1}, {5, 1}, {2, 2}, {4, 2}}));
    // No group in other modes; the text table shows the same rows.
    EXPECT_FALSE(json::parse(run({"list", "tones", path, "--json"}).out)["rows"][0].contains("group"));
    // A name search narrows the groups that were found. The CSV has no group column, so the group
    // number is seen in the JSON.
    const ToolRun narrowed = run({"list", "tones", path, "--mode", "duplicates", "--name", "pad", "--csv"});
    EXPECT_EQ(narrowed.out, "orderNr,name,partial1,partial2,partial3\r\n2,Pad,Saw,Saw,Saw\r\n4,Pad,Saw,Saw,Saw\r\n");
}

}  // namespace
