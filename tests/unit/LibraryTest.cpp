// The backup library against the list rules: every search over an archive
// of generated backups must equal what `svd-tool list` shows file by file.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "JsonChecks.h"
#include "SVDWriter.h"
#include "ToolRunner.h"
#include "library/Database.h"
#include "library/Library.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using svdtest::FileSpec;
using svdtest::PartialSpec;
using svdtest::PartSpec;

using svdtest::run;
using svdtest::ToolRun;

// A backup whose names, uses, presets and PCM partials vary with `seed`.
FileSpec archiveFile(unsigned seed, const std::string& model, unsigned count = 24) {
    static const char* const words[] = {"Strings", "Brass", "Pad", "Lead", "Bass", "Organ",
                                        "Piano",   "Choir", "Kick", "Bell", "Keys", "Sax"};
    // 5 and the 12 words have no common factor, so twelve values of i in a row give twelve
    // different words, and the seed shifts where they start. With seed 1, i = 0 picks entry 1
    // (Brass) and i = 1 picks entry 6 (Piano).
    const auto word = [&](unsigned i) { return std::string(words[(i * 5 + seed) % std::size(words)]); };
    static const char* const pcmKeys[] = {"17C", "16F", "054"};
    FileSpec backup;
    backup.modelCode = model;
    backup.vcl = seed % 2 == 1;
    for (unsigned i = 0; i < count; ++i) {
        // Entries 10, 21 and so on get the INIT name, with no number, so it repeats within a
        // backup and across backups. The others carry seed * 10 + i: with seed 1 the first tone is
        // "Brass 10".
        svdtest::ToneSpec tone{i % 11 == 10 ? "INIT SYNTH" : word(i) + " " + std::to_string(seed * 10 + i)};
        tone.partials = {PartialSpec::oscillator((i + seed) % 7), PartialSpec::pcmWave(pcmKeys[(i + seed) % 3]),
                         PartialSpec::oscillator(i % 5)};
        backup.tones.push_back(tone);

        svdtest::LiveSetSpec liveSet{i % 9 == 8 ? "INIT LIVESET" : word(i + 1) + " Set " + std::to_string(i)};
        // The tone indexes are kept in range by the modulo. The second layer stays in the first
        // half of the tones, and the other two mix presets with a default part on even i.
        liveSet.layers = {PartSpec::tone((i * 5 + seed) % count), PartSpec::tone((i * 7) % (count / 2)),
                          PartSpec::preset(svdtest::code::acousticPiano, 67, 1 + i % 9),
                          i % 2 ? PartSpec::preset(svdtest::code::acoustic1, 64, 49) : PartSpec{}};
        backup.liveSets.push_back(liveSet);

        std::string regName = i % 13 == 12 ? "INIT REGIST" : word(i + 2) + " & " + word(i + 3);
        if (i == 3) regName += '\x01';  // names may hold any 7-bit value
        svdtest::RegistrationSpec reg{regName};
        // Upper parts pick from all but the last four live sets, so those can be reached through a
        // lower part alone. Because of this subtraction count must be at least 5: with 4 the
        // modulo would be by zero, and below that the unsigned value wraps around.
        reg.upper = (i * 3 + seed) % (count - 4);
        reg.lower = (i * 5) % count;
        reg.solo = PartSpec::tone((i * 11) % count);
        // Each third registration uses its own tone for percussion and the others a drum preset,
        // so the results hold both kinds of part.
        reg.perc = i % 3 ? PartSpec::preset(svdtest::code::drumSet1, 64, 1 + i % 17) : PartSpec::tone(i);
        backup.registrations.push_back(reg);
    }
    return backup;
}

// Gives each test a scratch folder and a library path of its own, and helpers to write backups
// there and to run the tool on that library. The base class of the tests is also where the paths
// used in expected output come from, so they are built from dir_ throughout.
class LibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name are both part of the folder, so tests that run at the
        // same time in several processes do not share files.
        dir_ = fs::temp_directory_path() /
               ("svd-library-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left behind by an earlier run with the same process id would add unexpected
        // backups, so it is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The path is merely chosen here. No file exists until a test opens or fills the library,
        // which the tests about missing and older libraries rely on.
        db_ = (dir_ / "library.sqlite").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& relative, const std::vector<std::uint8_t>& data) {
        const fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that is closed at the end of the statement, so the data is in
        // the file before the path is handed to the tool.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return path.string();
    }
    std::string write(const std::string& relative, const FileSpec& backup) {
        return write(relative, svdtest::writeSVD(backup));
    }
    // Rewrites a file and moves its modification time on, as a later save would.
    void rewrite(const std::string& path, const std::vector<std::uint8_t>& data) {
        const auto before = fs::last_write_time(path);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // The new time is counted from the old one and not from the clock. A rewrite within the
        // same clock tick, with a result of the same size, would otherwise look unchanged to a
        // scan.
        fs::last_write_time(path, before + std::chrono::seconds(2));
    }

    // Runs "library" followed by the given arguments, with this test's library added at the end as
    // --db. The vector is taken by value because it is extended on both sides.
    ToolRun library(std::vector<std::string> args) {
        args.insert(args.begin(), "library");
        args.push_back("--db");
        args.push_back(db_);
        return run(args);
    }

    fs::path dir_;
    std::string db_;
};

// One search, used both for `library search` and for the matching `list` calls. A filter that is
// not set is left off the command line, which differs from one set to blanks; the mode is passed
// each time.
struct Query {
    std::optional<std::string> kind;
    std::optional<std::string> name;
    std::optional<std::string> part;
    std::string mode = "all";
};

// Names the query in a failure message. Filter texts are quoted so that blanks can be told from a
// filter that is not set, shown as a dash.
std::string describe(const Query& q) {
    return "kind=" + q.kind.value_or("-") + " name=" + (q.name ? "\"" + *q.name + "\"" : "-") +
           " part=" + (q.part ? "\"" + *q.part + "\"" : "-") + " mode=" + q.mode;
}

// The searches that several tests run against the library and compare with expectedResults(). The
// first has no filter and so covers all records. A new entry here is checked by each of those
// tests, before and after their changes.
const std::vector<Query>& queries() {
    static const std::vector<Query> table{
        {},
        {"tones", std::nullopt, std::nullopt, "in-use"},
        {"live-sets", std::nullopt, std::nullopt, "not-in-use"},
        {"registrations", std::nullopt, std::nullopt, "in-use"},  // registrations are never in use
        {std::nullopt, "pad", std::nullopt},
        {std::nullopt, "PAD 1", std::nullopt},
        {std::nullopt, "set 1 keys", std::nullopt},
        {std::nullopt, "a", std::nullopt},                 // one character: no index to narrow with
        {std::nullopt, "e s", std::nullopt},
        {std::nullopt, "   ", std::nullopt},               // whitespace only: every record that has a name
        {std::nullopt, "\xE2\x84\xAA", std::nullopt},      // KELVIN SIGN lower-cases to "k"
        {std::nullopt, "\xC3\x84rger", std::nullopt},      // non-ASCII that no name holds
        {std::nullopt, "& \x01", std::nullopt},            // a control character in a name
        {std::nullopt, "bass\xE3\x80\x80" "12", std::nullopt},  // an ideographic space splits words
        {"tones", std::nullopt, "saw"},
        {std::nullopt, std::nullopt, "piano"},
        {std::nullopt, std::nullopt, "n"},
        {std::nullopt, std::nullopt, " "},   // any part name, so not a JUPITER-50 lower part
        {"registrations", "bass", "set", "all"},
        {"live-sets", "set", "string", "in-use"},
        {"tones", "lead", "sine", "not-in-use"},
        {std::nullopt, "\"a\" OR b*", std::nullopt},  // text that means something to the index
    };
    return table;
}

// What `svd-tool list` shows for `query`, file by file, in the form of the
// library's search results; names and parts as `dump` gives them.
json expectedResults(std::vector<std::string> files, const Query& query) {
    // Results are compared as arrays, so order counts: by file path, then by kind in the order of
    // the table below, then by orderNr.
    std::sort(files.begin(), files.end());
    // Per kind: the name used on the command line, the key in the dump, and the number of parts.
    // Tones have three partials, the other kinds four parts.
    static const std::vector<std::tuple<std::string, std::string, std::size_t>> kinds{
        {"registrations", "registrations", 4}, {"live-sets", "liveSets", 4}, {"tones", "tones", 3}};
    json results = json::array();
    for (const std::string& file : files) {
        const ToolRun dump = run({"dump", "--json", file});
        // A file that dump refuses is no backup and adds no results. Callers can therefore leave
        // damaged files in the list.
        if (dump.status != 0) {
            continue;
        }
        const json records = json::parse(dump.out);
        for (const auto& [option, key, partCount] : kinds) {
            if (query.kind && *query.kind != option) {
                continue;
            }
            // A record can match through several of its parts. The set keeps it once and gives the
            // numbers back in ascending order.
            std::set<std::int64_t> orderNrs;
            // Runs one `list` call and adds the numbers of its rows. ASSERT_EQ needs a function
            // that returns void, and on failure it leaves this lambda but not the function around
            // it.
            const auto collect = [&](std::vector<std::string> args) {
                args.insert(args.begin(), {"list", option, file, "--json", "--mode", query.mode});
                if (query.name) args.push_back("--name=" + *query.name);
                const ToolRun list = run(args);
                ASSERT_EQ(list.status, 0) << list.err;
                const json rows = json::parse(list.out)["rows"];
                for (const json& row : rows) orderNrs.insert(row["orderNr"].get<std::int64_t>());
            };
            if (query.part) {
                // The library's --part matches a part at any position, while `list` has one option
                // per position. So the list is asked once for each position and the hits are
                // united; the name filter goes along each time, which keeps it as a condition for
                // all of them.
                for (std::size_t p = 1; p <= partCount; ++p) collect({"--part" + std::to_string(p) + "=" + *query.part});
            } else {
                collect({});
            }
            for (const std::int64_t orderNr : orderNrs) {
                // orderNr counts from 1, the array from 0.
                const json& record = records[key][orderNr - 1];
                json parts = json::array();
                if (key == "registrations") {
                    // A missing lower part stays in the list as null, so the solo and percussion
                    // names keep their third and fourth places.
                    parts = {record["upper"]["name"], record["lower"].is_null() ? json(nullptr) : record["lower"]["name"],
                             record["solo"]["name"], record["perc"]["name"]};
                } else {
                    for (const json& part : record[key == "liveSets" ? "layers" : "partials"]) parts.push_back(part["name"]);
                }
                results.push_back(
                    {{"file", file}, {"kind", key}, {"orderNr", orderNr}, {"name", record["name"]}, {"parts", parts}});
            }
        }
    }
    return results;
}

// Runs one search and returns its results. The tool is reached through a callable because
// library() is a protected member, which a free function cannot call; the tests pass a lambda that
// wraps it.
json searchResults(LibraryTest& test, const Query& query, const std::function<ToolRun(std::vector<std::string>)>& lib) {
    std::vector<std::string> args{"search", "--json", "--mode", query.mode};
    if (query.kind) args.insert(args.end(), {"--kind", *query.kind});
    // Joining option and text with an equals sign keeps them one argument, also when the text is
    // blank or starts with a quote.
    if (query.name) args.push_back("--name=" + *query.name);
    if (query.part) args.push_back("--part=" + *query.part);
    const ToolRun result = lib(args);
    // EXPECT_EQ is used because the ASSERT macros cannot stand in a function that returns a value.
    EXPECT_EQ(result.status, 0) << result.err;
    (void)test;
    return json::parse(result.out)["results"];
}

TEST_F(LibraryTest, SearchEqualsTheListsBeforeAndAfterChangesAndAScan) {
    // The positions in this list matter, as later steps refer to them by index. The endings differ
    // in case on purpose, and the last two files are not backups: they must neither stop the add
    // nor show up in a search.
    std::vector<std::string> files{
        write("archive/a/one.svd", archiveFile(1, "JPTR")),
        write("archive/a/b/two.SVD", archiveFile(2, "JP50")),
        write("archive/a/b/c/three.sVd", archiveFile(3, "ABCD", 12)),
        write("archive/d/bad.svd", std::vector<std::uint8_t>(300, 'x')),
        write("archive/d/empty.svd", std::vector<std::uint8_t>{}),
    };
    FileSpec truncated = archiveFile(4, "JPTR");
    // More tones are announced than the 24 that are written. The file still has to be indexed with
    // what it holds, and be marked as truncated in the list.
    truncated.announcedTones = 40;
    files.push_back(write("archive/d/cut.svd", truncated));
    write("archive/d/notes.txt", archiveFile(5, "JPTR"));  // not a backup by its name
    fs::create_directory_symlink("../..", dir_ / "archive/a/b/up");  // a loop

    const auto lib = [this](std::vector<std::string> args) { return library(std::move(args)); };
    const ToolRun added = library({"add", (dir_ / "archive").string()});
    // The add succeeds although two of the files cannot be indexed, and it has to come to an end
    // despite the link that leads back to a parent folder.
    ASSERT_EQ(added.status, 0) << added.err;
    for (const Query& query : queries()) {
        const json expected = expectedResults(files, query);
        EXPECT_EQ(searchResults(*this, query, lib), expected) << describe(query);
    }

    // Changed, new, fixed and deleted backups, then a scan.
    rewrite(files[0], svdtest::writeSVD(archiveFile(6, "JP50")));
    // This was bad.svd. It becomes a real backup with 5 records of each kind, so the scan has to
    // take it up even though its earlier reading failed.
    rewrite(files[3], svdtest::writeSVD(archiveFile(7, "JPTR", 5)));
    fs::remove(files[1]);
    // Erasing moves the later entries up by one: files[3] is now empty.svd and files[4] cut.svd,
    // as used further down.
    files.erase(files.begin() + 1);
    files.push_back(write("archive/a/new.svd", archiveFile(8, "JPTR")));
    const ToolRun scanned = library({"scan"});
    ASSERT_EQ(scanned.status, 0) << scanned.err;
    // Indexed are one.svd, the repaired bad.svd and new.svd. Unchanged are three.sVd, empty.svd
    // and cut.svd, and two.SVD is forgotten. The empty file counts as unchanged because it was not
    // read again, so it is not reported as a failure here.
    EXPECT_EQ(scanned.out, "Indexed 3 backups, 3 files unchanged, 1 forgotten.\n");
    for (const Query& query : queries()) {
        const json expected = expectedResults(files, query);
        EXPECT_EQ(searchResults(*this, query, lib), expected) << describe(query);
    }
    const std::string listed = library({"list", "--json"}).out;
    EXPECT_TRUE(svdtest::keysSorted(nlohmann::ordered_json::parse(listed)));
    const json list = json::parse(listed);
    // The five are one.svd, three.sVd, bad.svd, cut.svd and new.svd.
    EXPECT_EQ(list["backups"].size(), 5U);
    ASSERT_EQ(list["notIndexed"].size(), 1U);
    EXPECT_EQ(list["notIndexed"][0]["file"], files[3]);  // empty.svd
    for (const json& backup : list["backups"]) {
        EXPECT_EQ(backup["truncated"], backup["file"] == files[4]) << backup["file"];  // cut.svd
    }
}

TEST_F(LibraryTest, AScanOfAnUnchangedLibraryReadsNoBackup) {
    const std::string one = write("archive/one.svd", archiveFile(1, "JPTR"));
    write("archive/two.svd", archiveFile(2, "JP50"));
    ASSERT_EQ(library({"add", (dir_ / "archive").string()}).status, 0);
    const std::string before = library({"search", "--json"}).out;

    // Same size, same modification time, other bytes: a scan that read the
    // file would find it is no backup any more.
    const auto time = fs::last_write_time(one);
    const auto size = fs::file_size(one);
    std::ofstream(one, std::ios::binary | std::ios::trunc) << std::string(size, 'x');
    // Writing moved the time on, so it has to be put back after the stream above has been closed.
    fs::last_write_time(one, time);
    EXPECT_EQ(library({"scan"}).out, "Indexed 0 backups, 2 files unchanged, 0 forgotten.\n");
    EXPECT_EQ(library({"search", "--json"}).out, before);

    // A nanosecond later it is read again.
    fs::last_write_time(one, time + std::chrono::nanoseconds(1));
    // This needs the stored time to be exact to the nanosecond; kept in whole seconds it would
    // still match. The file is no longer a backup, yet it counts as one that could not be indexed
    // and not as forgotten, since it is still there.
    EXPECT_EQ(library({"scan"}).out,
              "Indexed 0 backups, 1 file unchanged, 0 forgotten; 1 file could not be indexed (see library list).\n");
    EXPECT_NE(library({"list"}).out.find(one + ": is not a JUPITER-80/50 backup"), std::string::npos);
}

TEST_F(LibraryTest, RemovingAFolderForgetsItsBackupsUntilItIsAddedAgain) {
    // Large enough that what is forgotten fills most of the library's pages.
    const std::string one = write("archive/a/one.svd", archiveFile(1, "JPTR", 400));
    const std::string two = write("archive/a/b/two.svd", archiveFile(2, "JP50", 400));
    const std::string three = write("archive/three.svd", archiveFile(3, "JPTR"));
    ASSERT_EQ(library({"add", (dir_ / "archive").string()}).status, 0);
    // The paths of the indexed backups in the order the list shows them, which the comparisons
    // below depend on.
    const auto indexed = [this] {
        std::vector<std::string> paths;
        const json backups = json::parse(library({"list", "--json"}).out)["backups"];
        for (const json& backup : backups) paths.push_back(backup["file"]);
        return paths;
    };

    // The folder was not added itself but lies below one that was, and it is given with a slash at
    // the end. Both have to be accepted.
    EXPECT_EQ(library({"remove", (dir_ / "archive/a/b/").string()}).out, "Forgot 1 file.\n");
    EXPECT_EQ(indexed(), (std::vector<std::string>{one, three}));
    // The archive folder is still remembered and this scan walks through it, so the removed folder
    // has to be remembered too, or its backup would come back.
    library({"scan"});
    EXPECT_EQ(indexed(), (std::vector<std::string>{one, three}));
    EXPECT_EQ(expectedResults({one, three}, {}), json::parse(library({"search", "--json"}).out)["results"]);

    library({"add", (dir_ / "archive/a/b").string()});
    // Adding the folder by name lifts the exclusion. The order is by path: archive/a/b/two.svd
    // comes before archive/a/one.svd, and that before archive/three.svd.
    EXPECT_EQ(indexed(), (std::vector<std::string>{two, one, three}));
    const auto before = fs::file_size(db_);
    EXPECT_EQ(library({"remove", (dir_ / "archive/a").string()}).out, "Forgot 2 files.\n");
    library({"scan"});
    EXPECT_EQ(indexed(), std::vector<std::string>{three});
    // The room of what was forgotten is given back, the file written anew.
    EXPECT_LT(fs::file_size(db_), before * 3 / 4);
    // The size of the main file alone would not show pages waiting in SQLite's write-ahead log, so
    // the log must be absent or empty as well.
    EXPECT_FALSE(fs::exists(db_ + "-wal") && fs::file_size(db_ + "-wal") != 0);
    EXPECT_EQ(expectedResults({three}, {}), json::parse(library({"search", "--json"}).out)["results"]);
}

TEST_F(LibraryTest, DuplicatesAndFilesThatCannotBeIndexedAreListed) {
    const std::string one = write("archive/one.svd", archiveFile(1, "JPTR"));
    const std::string copy = write("archive/old/copy.SVD", archiveFile(1, "JPTR"));
    const std::string junk = write("archive/junk.svd", std::vector<std::uint8_t>{'x', 'y', 'S', 'V', 'D'});
    fs::create_symlink(dir_ / "nowhere.svd", dir_ / "archive/dangling.svd");
    // One of the two paths does not exist. That is reported and makes the status 1, but the other
    // folder is still indexed, as the list below shows.
    const ToolRun added = library({"add", (dir_ / "archive").string(), (dir_ / "missing").string()});
    EXPECT_EQ(added.status, 1);
    EXPECT_EQ(added.err, "svd-tool: " + (dir_ / "missing").string() + ": no such file or folder\n");

    const json list = json::parse(library({"list", "--json"}).out);
    // archive/old/copy.SVD sorts before archive/one.svd, because l comes before n.
    EXPECT_EQ(list["backups"][0]["file"], copy);
    // Each backup names the others with the same content and not itself, so the two entries point
    // at each other.
    EXPECT_EQ(list["backups"][0]["sameContentAs"], json::array({one}));
    EXPECT_EQ(list["backups"][1]["sameContentAs"], json::array({copy}));
    EXPECT_EQ(list["backups"][1]["model"], "jupiter80");
    EXPECT_EQ(list["backups"][1]["registrations"], 24);
    // The paths are pasted into the JSON without escaping, which works as long as the temporary
    // folder's path has no quotes or backslashes. The last piece uses the delimiter x because its
    // text contains a parenthesis followed by a quote, which would end a plain raw string.
    EXPECT_EQ(list["notIndexed"],
              json::parse(R"([{"file": ")" + (dir_ / "archive/dangling.svd").string() +
                          R"(", "reason": "cannot be read: No such file or directory"},
                          {"file": ")" + junk + R"x(", "reason": "ends early, after 5 bytes (before the \"REG\" block at byte 16)"}])x"));
}

TEST_F(LibraryTest, AFileThatIsNotALibraryIsRefusedAndLeftUntouched) {
    const std::string text = write("notes.sqlite", std::vector<std::uint8_t>(5000, 'n'));
    const std::string foreign = (dir_ / "foreign.sqlite").string();
    const std::string foreignVersioned = (dir_ / "foreign-1.sqlite").string();
    const std::string negative = (dir_ / "negative.sqlite").string();
    const std::string newer = (dir_ / "newer.sqlite").string();
    {
        // The inner block closes the connection, so the file is complete before its bytes are
        // recorded below.
        library::Database db(foreign);
        db.execute("CREATE TABLE songs(title TEXT)");
    }
    {
        // Another program's tables with a version this program also wrote.
        library::Database db(foreignVersioned);
        db.execute("CREATE TABLE songs(title TEXT); PRAGMA user_version = 1");
    }
    { library::Library created(negative); }
    {
        // The next two files are real libraries with nothing but their version number altered, so
        // the refusal has to come from that number.
        library::Database db(negative);
        db.execute("PRAGMA user_version = -1");
    }
    { library::Library created(newer); }
    {
        library::Database db(newer);
        db.execute("PRAGMA user_version = 99");
    }
    const std::vector<std::pair<std::string, std::string>> cases{
        {text, "is not a backup library (not a SQLite database)"},
        {foreign, "is a SQLite database, but not a backup library"},
        {foreignVersioned, "is a SQLite database, but not a backup library"},
        {negative, "is a SQLite database, but not a backup library"},
        {newer, "written by a newer version of this program (library format 99, this version reads up to " +
                    std::to_string(library::schemaVersion) + ")"}};
    for (const auto& [path, reason] : cases) {
        // Contents and time are taken before the first command and compared after all four, so a
        // change by any one of them is caught.
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const auto time = fs::last_write_time(path);
        // Commands that read and commands that write have to refuse the file alike, with the same
        // message and nothing on standard output.
        for (const std::string command : {"list", "scan", "search", "add"}) {
            std::vector<std::string> args{"library", command, "--db", path};
            // add needs something to add, or it would fail for the lack of a path and not because
            // of the library.
            if (command == "add") args.push_back(dir_.string());
            const ToolRun result = run(args);
            EXPECT_EQ(result.status, 1) << path;
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.err, "svd-tool: " + path + ": " + reason + "\n");
        }
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes) << path;
        EXPECT_EQ(fs::last_write_time(path), time) << path;
    }
}

TEST_F(LibraryTest, ALibraryOfAnEarlierFormatIsRebuiltFromItsBackupsWithProgress) {
    const std::vector<std::string> files{write("archive/one.svd", archiveFile(1, "JPTR")),
                                         write("loose/two.svd", archiveFile(2, "JP50"))};
    {
        // The earlier formats' tables that name the backups and folders.
        library::Database db(db_);
        // These are the tables of format 2. The rebuild can learn from them which files and
        // folders were known, but the records themselves have to be read from the backups again.
        db.execute(R"sql(
            CREATE TABLE roots(path TEXT PRIMARY KEY, excluded INTEGER NOT NULL) WITHOUT ROWID;
            CREATE TABLE files(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, size INTEGER NOT NULL,
                               mtime_ns INTEGER NOT NULL, hash BLOB, problem TEXT, model TEXT);
            CREATE TABLE names(file_id INTEGER PRIMARY KEY, value BLOB NOT NULL);
            CREATE VIRTUAL TABLE name_index USING fts5(trigrams, tokenize = 'ascii', content = '', detail = 'none');
            PRAGMA user_version = 2;
        )sql");
        library::Statement root = db.prepare("INSERT INTO roots VALUES(?1, 0)");
        root.bind(1, (dir_ / "archive").string()).run();
        // Size and time are set to 1, which does not match the real files. two.svd lies outside
        // the remembered folder, so its row here is the one trace of it. The statements are
        // declared after db and so are destroyed before the connection closes.
        library::Statement file = db.prepare("INSERT INTO files(path, size, mtime_ns) VALUES(?1, 1, 1)");
        for (const std::string& path : files) file.bind(1, path).run();
    }
    std::vector<std::string> progress;
    {
        // Opening the library is enough to start the rebuild, even with read access, and it
        // reports each backup through the callback. Returning true lets it go on.
        library::Library lib(db_, library::Library::Access::read, [&](const library::Progress& step) {
            progress.push_back(std::to_string(step.done) + "/" + std::to_string(step.total) + " " + step.path);
            return true;
        });
    }
    // done counts from 1 and includes the backup being reported, so the last step reads 2/2.
    EXPECT_EQ(progress, (std::vector<std::string>{"1/2 " + files[0], "2/2 " + files[1]}));
    const auto lib = [this](std::vector<std::string> args) { return library(std::move(args)); };
    for (const Query& query : queries()) {
        EXPECT_EQ(searchResults(*this, query, lib), expectedResults(files, query)) << describe(query);
    }
    // The remembered folder stays: a new backup there is found by a scan.
    write("archive/three.svd", archiveFile(3, "JPTR"));
    // The two unchanged files include loose/two.svd, which shows that the rebuild kept a backup
    // that was added on its own. Their real sizes and times must have been stored too, or this
    // scan would read them again.
    EXPECT_EQ(library({"scan"}).out, "Indexed 1 backup, 2 files unchanged, 0 forgotten.\n");
    library::Database db(db_);
    library::Statement version = db.prepare("PRAGMA user_version");
    // The statement has to be stepped to its first row before a column can be read.
    ASSERT_TRUE(version.step());
    EXPECT_EQ(version.integer(0), library::schemaVersion);
}

TEST_F(LibraryTest, AKillInTheMiddleOfAnAddLeavesALibraryThatAScanCompletes) {
    std::vector<std::string> files;
    for (unsigned i = 0; i < 4; ++i) {
        files.push_back(write("archive/file" + std::to_string(i) + ".svd", archiveFile(i, i % 2 ? "JP50" : "JPTR")));
    }
    // The add runs in a child process so that killing it leaves the test itself alive.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while the third backup's rows are written, before they are
        // committed (the earlier ones may or may not be).
        library::Library lib(db_);
        lib.add({dir_ / "archive"}, [](const library::Progress& progress) {
            // SIGKILL cannot be caught and no destructor runs, so the library gets no chance to
            // tidy up or roll back.
            if (progress.done == 3) ::raise(SIGKILL);
            return true;
        });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the callback were not reached for a third backup, the child would leave through _exit and
    // this check would fail, so the test cannot pass without the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const ToolRun list = library({"list", "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    const std::size_t kept = json::parse(list.out)["backups"].size();
    // The third backup was never committed and the fourth not begun, so at most two can be there.
    EXPECT_LE(kept, 2U);
    const auto count = [](std::size_t n, const std::string& noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
    };
    // What was kept and what the scan adds make four together: with 2 kept the text is "Indexed 2
    // backups, 2 files unchanged", with 1 kept "Indexed 3 backups, 1 file unchanged". The scan can
    // find the rest only if the folder was stored before the kill.
    EXPECT_EQ(library({"scan"}).out,
              "Indexed " + count(4 - kept, "backup") + ", " + count(kept, "file") + " unchanged, 0 forgotten.\n");
    EXPECT_EQ(json::parse(library({"search", "--json"}).out)["results"], expectedResults(files, {}));
}

TEST_F(LibraryTest, CancellingKeepsTheBackupsAlreadyIndexed) {
    for (unsigned i = 0; i < 3; ++i) write("archive/file" + std::to_string(i) + ".svd", archiveFile(i, "JPTR"));
    library::Library lib(db_);
    // The callback returns false when the second backup is reported, which cancels the add before
    // that one is stored. One backup remains, and the folder is remembered.
    const library::UpdateReport report =
        lib.add({dir_ / "archive"}, [](const library::Progress& progress) { return progress.done < 2; });
    EXPECT_TRUE(report.cancelled);
    EXPECT_EQ(report.indexed, 1U);
    EXPECT_EQ(lib.backups().size(), 1U);
    // The same object has to stay usable after a cancelled add. This scan takes up the two backups
    // that were left out.
    EXPECT_EQ(lib.scan().indexed, 2U);
    EXPECT_EQ(lib.backups().size(), 3U);
}

}  // namespace

namespace {

TEST_F(LibraryTest, TheDefaultLibraryFollowsXdgDataHome) {
    // Tells a variable that is not set from an empty one. The value is copied because the pointer
    // from getenv may not outlast the setenv calls below.
    const auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME");
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    const std::string data = (dir_ / "data").string();
    const std::vector<std::pair<std::optional<std::string>, fs::path>> cases{
        {data, dir_ / "data/svd-browser/library.sqlite"},
        {std::nullopt, dir_ / ".local/share/svd-browser/library.sqlite"},
        {"relative/data", dir_ / ".local/share/svd-browser/library.sqlite"},  // not absolute: ignored
    };
    ::setenv("HOME", dir_.c_str(), 1);
    // HOME points into the scratch folder throughout, so the cases that fall back to it do not
    // touch the user's own library.
    for (const auto& [value, expected] : cases) {
        if (value) {
            ::setenv("XDG_DATA_HOME", value->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(library::defaultLibraryPath(), expected);
        // Two cases expect the same path. Removing the folder first makes sure that the file found
        // below comes from this round.
        fs::remove_all(expected.parent_path());
        // Without --db the tool has to work out the path itself, and scan, unlike list and search,
        // makes a library that is not there.
        const ToolRun scan = run({"library", "scan"});
        EXPECT_EQ(scan.status, 0) << scan.err;
        EXPECT_TRUE(fs::exists(expected)) << expected;
    }
    // The environment belongs to the whole process, so later tests would see the changes. The loop
    // uses EXPECT and not ASSERT, so a failed check does not skip these two lines.
    home ? ::setenv("HOME", home->c_str(), 1) : ::unsetenv("HOME");
    dataHome ? ::setenv("XDG_DATA_HOME", dataHome->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
}

TEST_F(LibraryTest, TwoConnectionsShareOneLibraryAndEmptyTextsAreNotApplied) {
    write("archive/one.svd", archiveFile(1, "JPTR"));
    library::Library writer(db_);
    // Both connections are open before anything is added, so the reader has to see what the other
    // one commits later without being opened again.
    library::Library reader(db_);
    EXPECT_TRUE(reader.search({}).empty());
    writer.add({dir_ / "archive"});
    const std::vector<library::SearchResult> all = reader.search({});
    // 24 tones, 24 live sets and 24 registrations.
    EXPECT_EQ(all.size(), 72U);
    library::SearchQuery empty;
    // A filter set to an empty text counts as no filter. Blanks are different: in queries() they
    // select the records that have a name.
    empty.name = "";
    empty.part = "";
    EXPECT_EQ(reader.search(empty).size(), all.size());
}

}  // namespace

namespace {

// The whole file as a string, read in binary mode so that two readings can be compared byte for
// byte.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST_F(LibraryTest, ReadCommandsNeitherMakeNorWriteALibrary) {
    // A library that is not there is said to be missing, and not made.
    const std::string missing = (dir_ / "typo" / "library.sqlite").string();
    for (const std::string command : {"list", "search"}) {
        const ToolRun result = run({"library", command, "--db", missing});
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "svd-tool: " + missing + ": no library there (add backups to make one)\n");
        EXPECT_FALSE(fs::exists(dir_ / "typo")) << command;
        // An empty name is a mistake, not the default library.
        const ToolRun empty = run({"library", command, "--db", ""});
        // Status 2 marks a mistake in the command line, where a library that cannot be opened
        // gives 1.
        EXPECT_EQ(empty.status, 2) << command;
        EXPECT_NE(empty.err.find("--db"), std::string::npos) << empty.err;
    }

    // An existing library is read without a byte of it changing.
    write("archive/one.svd", archiveFile(1, "JPTR"));
    {
        // The library is closed at the end of the block, so whatever closing writes is already in
        // the bytes recorded next.
        library::Library lib(db_);
        lib.add({dir_ / "archive"});
    }
    const std::string before = bytesOf(db_);
    const auto time = fs::last_write_time(db_);
    EXPECT_EQ(library({"list"}).status, 0);
    EXPECT_EQ(library({"search", "--name", "pad"}).status, 0);
    EXPECT_EQ(library({"search", "--group", "--json"}).status, 0);
    EXPECT_EQ(bytesOf(db_), before);
    EXPECT_EQ(fs::last_write_time(db_), time);
}

TEST_F(LibraryTest, AFileThatCannotBeIndexedKeepsItsReasonAsASentenceToTranslate) {
    const std::string junk = write("archive/junk.svd", std::vector<std::uint8_t>{'x', 'y', 'S', 'V', 'D'});
    const std::string other = write("archive/other.svd", std::vector<std::uint8_t>(40, 'z'));
    fs::create_symlink(dir_ / "nowhere.svd", dir_ / "archive/dangling.svd");
    const std::string pipe = (dir_ / "archive/pipe.svd").string();
    // Opening a named pipe for reading normally waits until something opens it for writing.
    // Indexing has to look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    {
        library::Library lib(db_);
        lib.add({dir_ / "archive"});
    }
    // What is expected for one file: a sentence with its gaps, and the values that fill them.
    // facts go into %1 and so on, count into %n, where it also decides between singular and
    // plural.
    struct Case {
        std::string path;
        std::string reasonTemplate;
        std::vector<std::string> facts;
        std::optional<std::int64_t> count;
    };
    // In the order of the paths (dangling, junk, other, pipe), since the entries are compared by
    // index with what problems() returns.
    const std::vector<Case> cases{
        {(dir_ / "archive/dangling.svd").string(), "cannot be read: %1", {"No such file or directory"}, {}},
        {junk, "ends early, after %n byte(s) (before the \"REG\" block at byte 16)", {}, 5},
        {other, "is not a JUPITER-80/50 backup (no \"SVD\" signature at byte 2)", {}, {}},
        {pipe, "cannot be read: it is not a regular file", {}, {}},
    };
    const std::vector<library::Problem> problems = library::Library(db_, library::Library::Access::read).problems();
    // Ends the test if the numbers differ, so that the loop does not index past the end of
    // problems.
    ASSERT_EQ(problems.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const library::Problem& problem = problems[i];
        EXPECT_EQ(problem.path, cases[i].path);
        EXPECT_EQ(problem.reasonTemplate, cases[i].reasonTemplate) << problem.path;
        EXPECT_EQ(problem.facts, cases[i].facts) << problem.path;
        EXPECT_EQ(problem.count, cases[i].count) << problem.path;
        // The sentence filled in must give exactly the stored English text. For junk.svd, "%n
        // byte(s)" with 5 becomes "5 bytes".
        EXPECT_EQ(svd::toEnglish(problem.message()), problem.reason) << problem.path;
    }
    EXPECT_EQ(problems[0].reason, "cannot be read: No such file or directory");
    const std::string listed = library({"list"}).out;

    // A library written before the sentences were kept: read as it is, and
    // given their columns when it is next written.
    {
        // Changes the tables through a plain connection, bypassing Library, to get the layout
        // without the three columns.
        library::Database db(db_);
        db.execute("ALTER TABLE backups DROP COLUMN problem_template; ALTER TABLE backups DROP COLUMN problem_facts; "
                   "ALTER TABLE backups DROP COLUMN problem_count");
    }
    const std::string before = bytesOf(db_);
    for (const library::Problem& problem : library::Library(db_, library::Library::Access::read).problems()) {
        EXPECT_EQ(problem.reasonTemplate, "") << problem.path;
        // Without a sentence, message() falls back to the stored English text, so there is still
        // something to show.
        EXPECT_EQ(problem.message().text, problem.reason) << problem.path;
    }
    EXPECT_EQ(library({"list"}).out, listed);
    // Reading must not add the missing columns; that is left to the next command that writes.
    EXPECT_EQ(bytesOf(db_), before);
    fs::remove(pipe);
    // The removed pipe is the one forgotten. The other three count as unchanged although their
    // sentences are gone, so the scan does not read them again just to fill the new columns.
    EXPECT_EQ(library({"scan"}).out, "Indexed 0 backups, 3 files unchanged, 1 forgotten.\n");
    // Another size and a later time make the scan read this one file again, which is what gives it
    // a sentence.
    rewrite(other, std::vector<std::uint8_t>(30, 'z'));
    EXPECT_EQ(library({"scan"}).status, 0);
    const std::vector<library::Problem> after = library::Library(db_, library::Library::Access::read).problems();
    ASSERT_EQ(after.size(), 3U);
    EXPECT_EQ(after[0].reasonTemplate, "");  // as the earlier version left it
    EXPECT_EQ(after[2].path, other);
    EXPECT_EQ(after[2].reasonTemplate, cases[2].reasonTemplate);

    // A sentence that no longer gives the stored English text (an earlier
    // version wrote that since) gives way to the text.
    {
        library::Database db(db_);
        // Changes the text alone and leaves the sentence as it is, so the two no longer agree.
        db.prepare("UPDATE backups SET problem = 'cannot be read: Permission denied' WHERE path = ?1")
            .bind(1, other)
            .run();
    }
    const library::Problem changed = library::Library(db_, library::Library::Access::read).problems()[2];
    EXPECT_EQ(changed.reasonTemplate, "");
    EXPECT_EQ(changed.message().text, "cannot be read: Permission denied");
}

TEST_F(LibraryTest, TwoProcessesIndexAtOnceAndReadersNeverFail) {
    std::vector<std::string> files;
    for (unsigned i = 0; i < 8; ++i) {
        files.push_back(write("archive/file" + std::to_string(i) + ".svd", archiveFile(i, i % 2 ? "JP50" : "JPTR")));
    }
    { library::Library created(db_); }
    // The library was created and closed above, so the writers and the reader find it complete and
    // none of them depends on who comes first.
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not return into the test runner, which would then run twice. So both
            // ways out, success and exception, end in _exit, and the status carries the result.
            try {
                library::Library lib(db_);
                // Both children add the same folder at once, so they compete for the same backups.
                // The counts at the end show that none was stored twice or lost.
                lib.add({dir_ / "archive"});
                lib.scan();
                ::_exit(0);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "writer: %s\n", e.what());
                ::_exit(1);
            }
        }
        writers.push_back(child);
    }
    // Reading all the while: never "database is locked".
    std::size_t reads = 0;
    for (int running = 2; running > 0;) {
        // Opened anew in each round, so opening is tried against the running writers as well as
        // searching and listing.
        library::Library reader(db_, library::Library::Access::read);
        EXPECT_NO_THROW(reader.search({}));
        EXPECT_NO_THROW(reader.backups());
        ++reads;
        running = 0;
        // With WNOHANG, waitpid returns 0 while the child is still running. A child that has
        // ended, or was collected in an earlier round, does not count, so the loop stops when both
        // are done.
        for (const pid_t writer : writers) running += ::waitpid(writer, nullptr, WNOHANG) == 0 ? 1 : 0;
    }
    for (const pid_t writer : writers) {
        int status = 0;
        if (::waitpid(writer, &status, 0) == writer) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    EXPECT_GT(reads, 0U);
    EXPECT_EQ(json::parse(library({"list", "--json"}).out)["backups"].size(), files.size());
    EXPECT_EQ(json::parse(library({"search", "--json"}).out)["results"], expectedResults(files, {}));
}

TEST_F(LibraryTest, IdenticalRecordsAreOneGroupWithTheirBackupsAndDates) {
    // Three weekly backups: the second a copy of the first, the third with
    // one tone renamed.
    FileSpec changed = archiveFile(1, "JPTR");
    // One renamed tone makes that tone a record of its own, while the other tones of the third
    // backup stay identical to those of the first two.
    changed.tones[0].name = "Renamed Tone";
    // And a larger one, so that the groups of most names come from one pass over the records.
    const std::vector<std::string> files{write("weeks/1.svd", archiveFile(1, "JPTR")),
                                         write("weeks/2.svd", archiveFile(1, "JPTR")), write("weeks/3.svd", changed),
                                         write("weeks/4.svd", archiveFile(9, "JP50", 600))};
    const auto week = fs::file_time_type::clock::now() - std::chrono::hours(24 * 21);
    // Puts the files one week apart: the first 21 days ago, the last at the present time. The
    // earliest and latest dates of a group then depend on which backups it holds.
    for (std::size_t i = 0; i < files.size(); ++i) fs::last_write_time(files[i], week + std::chrono::hours(24 * 7 * i));
    ASSERT_EQ(library({"add", (dir_ / "weeks").string()}).status, 0);

    for (const Query& query : queries()) {
        // Every result is in exactly one group, with its backup.
        std::vector<std::string> args{"search", "--group", "--json", "--mode", query.mode};
        if (query.kind) args.insert(args.end(), {"--kind", *query.kind});
        if (query.name) args.push_back("--name=" + *query.name);
        if (query.part) args.push_back("--part=" + *query.part);
        const ToolRun grouped = library(args);
        ASSERT_EQ(grouped.status, 0) << grouped.err;
        EXPECT_TRUE(svdtest::keysSorted(nlohmann::ordered_json::parse(grouped.out)));
        // A multiset of one line per slot, so that a result listed twice or left out changes the
        // comparison; a plain set would hide repeats.
        std::multiset<std::string> fromGroups;
        const json records = json::parse(grouped.out)["records"];
        // In the order of the kinds, then of the names' bytes.
        const auto place = [](const json& record) {
            const auto kind = std::find_if(svd::allKinds.begin(), svd::allKinds.end(), [&](svd::RecordKind each) {
                return svd::kindInfo(each).jsonKey == record["kind"].get<std::string>();
            });
            return std::pair(kind - svd::allKinds.begin(), record["name"].get<std::string>());
        };
        // Equal neighbours are allowed, since records of the same name with different parts form
        // separate groups.
        for (std::size_t i = 1; i < records.size(); ++i) EXPECT_LE(place(records[i - 1]), place(records[i])) << describe(query);
        for (const json& record : records) {
            std::set<std::string> backups;
            for (const json& slot : record["slots"]) {
                backups.insert(slot["file"].get<std::string>());
                fromGroups.insert(slot["file"].get<std::string>() + " " + record["kind"].get<std::string>() + " " +
                                  std::to_string(slot["orderNr"].get<int>()) + " " + record["name"].get<std::string>() +
                                  " " + record["parts"].dump());
            }
            // The number of different files, not of slots: a backup that holds the same record
            // twice counts once.
            EXPECT_EQ(record["backups"], backups.size());
        }
        std::multiset<std::string> plain;
        for (const json& result : expectedResults(files, query)) {
            plain.insert(result["file"].get<std::string>() + " " + result["kind"].get<std::string>() + " " +
                         std::to_string(result["orderNr"].get<int>()) + " " + result["name"].get<std::string>() + " " +
                         result["parts"].dump());
        }
        EXPECT_EQ(fromGroups, plain) << describe(query);
    }

    const json tones = json::parse(library({"search", "--group", "--json", "--kind", "tones"}).out)["records"];
    // The first group of that name, or null when there is none, which the assertions below turn
    // into a clear failure.
    const auto named = [&](const std::string& name) {
        for (const json& record : tones) {
            if (record["name"] == name) return record;
        }
        return json();
    };
    // The second tone was left alone in the changed backup, so it is found in weeks 1, 2 and 3.
    // The fourth backup uses another seed and its numbers start at 90.
    const json kept = named(archiveFile(1, "JPTR").tones[1].name);
    ASSERT_FALSE(kept.is_null());
    EXPECT_EQ(kept["backups"], 3);
    EXPECT_LT(kept["earliest"].get<std::string>(), kept["latest"].get<std::string>());
    const json original = named(archiveFile(1, "JPTR").tones[0].name);
    const json renamed = named("Renamed Tone");
    ASSERT_FALSE(original.is_null());
    ASSERT_FALSE(renamed.is_null());
    // The first tone has its old name in weeks 1 and 2 only, so its latest date is that of week 2,
    // the second slot of the tone found in three backups.
    EXPECT_EQ(original["backups"], 2);
    EXPECT_EQ(original["latest"], kept["slots"][1]["modified"]);
    EXPECT_EQ(renamed["backups"], 1);
    // The renamed tone still has orderNr 1, because a group is made from the contents and the
    // position is noted per slot. Its date is that of week 3.
    EXPECT_EQ(renamed["slots"], json::parse(R"([{"file": ")" + files[2] + R"(", "model": "jupiter80", "modified": )" +
                                            kept["latest"].dump() + R"(, "orderNr": 1}])"));

    // The same results as CSV: a header and a line each, the fields quoted where needed.
    const ToolRun csv = library({"search", "--csv", "--name", "&"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const json results = json::parse(library({"search", "--json", "--name", "&"}).out)["results"];
    // The line breaks can be counted this way because none of the generated names contains one.
    // The extra line is the header.
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), static_cast<long>(results.size()) + 1);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n') + 1), "file,model,kind,orderNr,name,part1,part2,part3,part4\r\n");
    // Grouped, the output has a line for each group and not for each slot.
    const ToolRun groupedCsv = library({"search", "--csv", "--group", "--kind", "tones"});
    EXPECT_EQ(std::count(groupedCsv.out.begin(), groupedCsv.out.end(), '\n'), static_cast<long>(tones.size()) + 1);
    // The two output formats exclude each other, and asking for both is a mistake in the command
    // line.
    EXPECT_EQ(library({"search", "--csv", "--json"}).status, 2);

    // The list names the dates, and states each group of identical backups once.
    const std::string list = library({"list"}).out;
    // The line break in the searched text matters: it matches the entry that gives just the
    // number, while the other copy goes on to name the first backup of the group.
    EXPECT_NE(list.find("same content as 1 other backup\n"), std::string::npos) << list;
    EXPECT_NE(list.find("same content as 1 other backup, the first " + files[0] + "\n"), std::string::npos) << list;
}

TEST_F(LibraryTest, AddingNeverEntersTheFileSystemsOfProcessesAndDevices) {
    // A backup reachable only through /proc (the process's working folder).
    const fs::path elsewhere = dir_ / "elsewhere";
    write("elsewhere/hidden.svd", archiveFile(1, "JPTR"));
    write("archive/real.svd", archiveFile(2, "JPTR"));
    fs::create_directory_symlink("/proc", dir_ / "archive/proc");
    fs::create_directory_symlink("/dev", dir_ / "archive/dev");
    fs::create_directory_symlink("/sys", dir_ / "archive/sys");
    const fs::path saved = fs::current_path();
    // The working folder applies to the whole process, so it is put back right after the run,
    // before any check and before the scratch folder is deleted.
    fs::current_path(elsewhere);
    const ToolRun added = library({"add", (dir_ / "archive").string()});
    fs::current_path(saved);
    EXPECT_EQ(added.status, 0) << added.err;
    // One backup is real.svd. Following the link to /proc would reach hidden.svd through the
    // working folder and make it two.
    EXPECT_EQ(added.out, "Indexed 1 backup, 0 files unchanged, 0 forgotten.\n");
}

}  // namespace
