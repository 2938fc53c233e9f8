/*
 * Builds a small backup, parses it into a model and checks what the lists of registrations, live
 * sets and tones show, select, sort, search and colour. After loadModel, searchRefresh and
 * dependencyChanged decide the rows in tableData and sortTableData reorders them. Selections and
 * search results are stored in the model, so they outlast a change of rows. Order numbers start at
 * 1, while rows and the fixture's indexes start at 0.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "lists/ListRules.h"
#include "lists/NameOrder.h"

namespace {

using foundation::SortDescriptors;
using lists::Cell;
using lists::Color;
using svdtest::FileSpec;
using svdtest::PartialSpec;
using svdtest::PartSpec;
using V = std::vector<std::int64_t>;
namespace code = svdtest::code;

// Mode tags taken by dependencyRecords, dependencyChanged and searchRefresh. DependencyModes also
// passes 0 and 7, tags outside these four, and expects no records for them.
constexpr int all = 1, selectedMode = 2, inUse = 3, notInUse = 4;

// Tones 1-6, live sets 1-5 and registrations 1-5 with INIT records, presets,
// shared uses and a tone and a live set that nothing uses.
FileSpec fixture(const std::string& model = "JPTR") {
    FileSpec backup;
    backup.modelCode = model;
    // The pads differ in case and digits, which gives the name order pad 1, Pad 2, Pad 10. Tones 2
    // to 6 leave their partials at the default, so their partial names are equal.
    backup.tones = {{"Saw Lead", {PartialSpec::oscillator(0), PartialSpec::pcmWave("17C"), PartialSpec::oscillator(6)}},
                  {"Pad 10"},
                  {"Pad 2"},
                  {"INIT SYNTH"},
                  {"Bells"},
                  {"pad 1"}};
    const PartSpec drums = PartSpec::preset(code::drumSet1, 64, 1);
    const PartSpec piano = PartSpec::preset(code::acousticPiano, 67, 1);
    // tone() takes an index from 0, so tone(0) is tone 1. Tone 5 is played by INIT LIVESET and
    // nothing else, tone 6 by nothing at all.
    backup.liveSets = {{"Grand Piano", {piano, PartSpec::tone(0), PartSpec::tone(3), drums}},
                     {"INIT LIVESET", {PartSpec::tone(4), {}, {}, {}}},
                     {"Strings", {PartSpec::tone(1), PartSpec::tone(1), {}, {}}},
                     {"Unused", {PartSpec::tone(2), {}, {}, {}}},
                     {"Organ", {PartSpec::preset(code::twOrgan, 0, 1), {}, {}, {}}}};
    // The two numbers are the upper and lower live sets as indexes: Show plays live sets 1 and 3.
    // Jam has a live set code as its solo part and the code 0x55 as percussion, and both names
    // come out empty.
    backup.registrations = {{"Show", 0, 2, PartSpec::tone(0), drums},
                          {"INIT REGIST", 3, 3, PartSpec::tone(2), drums},
                          {"Ballad", 1, 0, PartSpec::preset(code::acoustic1, 64, 49), PartSpec::tone(3)},
                          {"Jam", 2, 2, PartSpec{code::liveSet1, 0, 0}, PartSpec{0x55, 0, 0}},
                          {"Organ Solo", 4, 4, PartSpec::tone(1), drums}};
    return backup;
}

// Writes the backup to bytes and parses them again, so the rules work on a real SVDFile. Tests
// that check stored selections keep their own pointer to the model.
std::shared_ptr<document::Model> modelFor(const FileSpec& backup) {
    auto model = std::make_shared<document::Model>();
    model->fileName = "fixture.svd";
    model->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(backup));
    return model;
}

template <typename Record>
V orderNrsOf(const std::vector<const Record*>& records) {
    return svdtest::orderNrs(records);
}

// Selects the rows that show the given order numbers, as a user would.
template <typename Rules>
void selectOrderNrs(Rules& rules, const V& orderNrs) {
    // mergeSelection takes row indexes, so the numbers are looked up in the current table. A
    // number with no shown row is skipped silently, so select before a search hides it.
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < rules.tableData().size(); ++row) {
        if (std::find(orderNrs.begin(), orderNrs.end(), rules.tableData()[row]->orderNr()) != orderNrs.end()) {
            rows.push_back(row);
        }
    }
    rules.mergeSelection(rows);
}

// The first text is for the name, the others for a registration's upper, lower, solo and
// percussion parts or a tone's partials. An argument of {} gives an absent text, "" an empty one;
// a search skips both.
lists::SearchTexts texts(std::optional<std::string> name, std::optional<std::string> part1 = {},
                         std::optional<std::string> part2 = {}, std::optional<std::string> part3 = {},
                         std::optional<std::string> part4 = {}) {
    return {std::move(name), std::move(part1), std::move(part2), std::move(part3), std::move(part4)};
}

// Before loadModel the queries return no value; afterwards an empty selection is an empty vector.
// The last check tells the two apart, since an absent optional does not equal an empty vector.
TEST(ListRules, LoadShowsEveryRecordInFileOrderAndNothingSelected) {
    lists::TonesListRules rules;
    EXPECT_FALSE(rules.selectionIndexes().has_value());
    EXPECT_FALSE(rules.dependencyRecords(all, false).has_value());
    EXPECT_FALSE(rules.collectUsers(false).has_value());
    rules.loadModel(modelFor(fixture()));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(rules.selectionIndexes(), std::vector<std::size_t>{});
}

TEST(ListRules, WithoutAFileTheModesShowNothing) {
    lists::TonesListRules rules;
    rules.loadModel(std::make_shared<document::Model>());
    EXPECT_EQ(rules.dependencyRecords(all, false), std::vector<const svd::SVDTone*>{});
    EXPECT_TRUE(rules.tableData().empty());
}

TEST(ListRules, SelectionMergeKeepsHiddenRecordsAndOrdersByNumber) {
    auto model = modelFor(fixture());
    lists::TonesListRules rules;
    rules.loadModel(model);
    rules.mergeSelection(std::vector<std::size_t>{4, 1, 2});  // picked in any order
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{2, 3, 5}));

    // Search so that only tones 2 and 3 ("Pad 10", "Pad 2") and 6 show.
    ASSERT_TRUE(rules.searchRefresh(all, texts("pad"), {}));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{2, 3, 6}));
    // Tones 2 and 3 sit in rows 0 and 1 of the narrowed table. Tone 5 is still selected but has no
    // row, and so no index.
    EXPECT_EQ(rules.selectionIndexes(), (std::vector<std::size_t>{0, 1}));
    // Re-selecting exactly the stored selection changes nothing.
    rules.mergeSelection(*rules.selectionIndexes());
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{2, 3, 5}));
    // Deselecting the shown tone 2 and selecting 6 keeps the hidden tone 5.
    rules.mergeSelection(std::vector<std::size_t>{1, 2});
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{3, 5, 6}));
    // Deselecting every row removes only the shown ones.
    rules.mergeSelection({});
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{5}));
    EXPECT_TRUE(model->selectedRegistrations.empty());
    EXPECT_TRUE(model->selectedLiveSets.empty());
}

// Checks each mode alone and together with a search. INIT records do not count as users: live set
// 4 has only INIT REGIST and tone 5 only INIT LIVESET, so both are not in use. Tone 3 counts as in
// use because live set 4 plays it, although live set 4 is itself not in use. Both use modes are
// empty for registrations.
TEST(ListRules, DependencyModes) {
    struct Case {
        int tag;
        bool searched;  // a search for "a" in the names is in force
        V liveSets;
        V tones;
        V registrations;
    };
    // Selected: live sets 2 and 4, tones 4 and 5, registrations 1 and 3. The
    // search leaves live sets 1 and 5, tones 1, 2, 3 and 6, registrations 3-5.
    const Case cases[] = {
        {all, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
        {selectedMode, false, {2, 4}, {4, 5}, {1, 3}},
        {inUse, false, {1, 2, 3, 5}, {1, 2, 3, 4}, {}},
        {notInUse, false, {4}, {5, 6}, {}},
        {7, false, {}, {}, {}},
        {0, false, {}, {}, {}},
        {all, true, {1, 5}, {1, 2, 3, 6}, {3, 4, 5}},
        {selectedMode, true, {}, {}, {3}},
        {inUse, true, {1, 5}, {1, 2, 3}, {}},
        {notInUse, true, {}, {6}, {}},
    };
    for (const Case& c : cases) {
        const SCOPED_TRACE("tag " + std::to_string(c.tag) + (c.searched ? " after a search" : ""));
        // Selections and search results are stored in the model, so a fresh one keeps a case from
        // leaking into the next.
        auto model = modelFor(fixture());
        lists::RegistrationsListRules regs;
        lists::LiveSetsListRules lives;
        lists::TonesListRules tones;
        regs.loadModel(model);
        lives.loadModel(model);
        tones.loadModel(model);
        // Selecting comes before searching: the search for "a" hides registration 1, and a hidden
        // record has no row to pick.
        selectOrderNrs(regs, {1, 3});
        selectOrderNrs(lives, {2, 4});
        selectOrderNrs(tones, {4, 5});
        if (c.searched) {
            regs.searchRefresh(all, texts("a"), {});
            lives.searchRefresh(all, texts("a"), {});
            tones.searchRefresh(all, texts("a"), {});
        }
        // With a search in force the result is the mode's records that the search also found. For
        // tones in use, 1, 2, 3, 4 cut by 1, 2, 3, 6 leaves 1, 2, 3.
        EXPECT_EQ(orderNrsOf(*lives.dependencyRecords(c.tag, false)), c.liveSets);
        EXPECT_EQ(orderNrsOf(*tones.dependencyRecords(c.tag, false)), c.tones);
        EXPECT_EQ(orderNrsOf(*regs.dependencyRecords(c.tag, false)), c.registrations);
        // Changing the mode shows the same records, and leaves the search result alone.
        const V filteredBefore = orderNrsOf(model->filteredTones);
        // If a mode change stored its narrower rows as the search result, going back to a wider
        // mode would lose records.
        ASSERT_TRUE(tones.dependencyChanged(c.tag, {}));
        EXPECT_EQ(orderNrsOf(tones.tableData()), c.tones);
        EXPECT_EQ(orderNrsOf(model->filteredTones), filteredBefore);
    }
}

// A search takes its candidates from the mode's records of the whole kind and replaces
// filteredTones, whereas a mode change reads filteredTones and leaves it alone.
TEST(ListRules, ASearchStartsFromTheModeOverTheWholeKind) {
    auto model = modelFor(fixture());
    lists::TonesListRules rules;
    rules.loadModel(model);
    selectOrderNrs(rules, {2, 4, 6});
    ASSERT_TRUE(rules.searchRefresh(all, texts("pad"), {}));
    EXPECT_EQ(orderNrsOf(model->filteredTones), (V{2, 3, 6}));
    // A second search does not narrow the first one, and in mode selected it
    // looks only at the selected tones.
    ASSERT_TRUE(rules.searchRefresh(selectedMode, texts("i"), {}));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{4}));
    EXPECT_EQ(orderNrsOf(model->filteredTones), (V{4}));
    // With every field empty a search shows and stores the mode's records.
    ASSERT_TRUE(rules.searchRefresh(notInUse, texts(""), {}));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{5, 6}));
    EXPECT_EQ(orderNrsOf(model->filteredTones), (V{5, 6}));
}

// An empty filteredTones reads the same as no search at all. After a search without hits a mode
// change shows the mode's records uncut, while a search with hits keeps limiting later modes.
TEST(ListRules, AnEmptySearchResultLetsTheModeShowTheWholeKind) {
    auto model = modelFor(fixture());
    lists::TonesListRules rules;
    rules.loadModel(model);
    ASSERT_TRUE(rules.searchRefresh(all, texts("no such tone"), {}));
    EXPECT_TRUE(rules.tableData().empty());
    EXPECT_TRUE(model->filteredTones.empty());
    ASSERT_TRUE(rules.dependencyChanged(inUse, {}));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{1, 2, 3, 4}));
    ASSERT_TRUE(rules.dependencyChanged(selectedMode, {}));
    EXPECT_TRUE(rules.tableData().empty());  // nothing selected, no search result
}

// Text and name are lower-cased, the text is split at whitespace, and each word must occur
// somewhere in the field. Parts match by the name of what they play: "grand" as upper part finds
// registration 1 through live set 1.
TEST(ListRules, SearchMatching) {
    struct Case {
        lists::SearchTexts texts;
        V registrations;
    };
    // Registrations: 1 "Show" (Grand Piano, Strings, Saw Lead, Standard 1),
    // 2 "INIT REGIST", 3 "Ballad" (INIT LIVESET, Grand Piano, Strings, INIT SYNTH),
    // 4 "Jam" (Strings, Strings, "", ""), 5 "Organ Solo" (Organ, Organ, Pad 10, Standard 1).
    const Case cases[] = {
        {texts("SHOW"), {1}},
        {texts("o"), {1, 5}},
        {texts("solo organ"), {5}},                       // every word, in any order
        {texts("  solo \t  organ "), {5}},                // extra whitespace changes nothing
        {texts("   "), {1, 2, 3, 4, 5}},                  // whitespace alone matches every name
        {texts("solo\u2028organ"), {5}},                  // line separator
        {texts("solo\u00a0organ"), {5}},                  // no-break space
        {texts("solo\u3000organ"), {5}},                  // ideographic space
        {texts("\u212Aa"), {}},                           // Kelvin sign: "ka" is in no name
        {texts("\u00c5"), {}},                            // a non-ASCII letter matches nothing
        {texts({}, "grand"), {1}},                        // upper part
        {texts({}, {}, "strings"), {1, 4}},               // lower part
        {texts({}, {}, {}, "strings"), {3}},              // solo part: the acoustic preset
        {texts({}, {}, {}, {}, "standard"), {1, 2, 5}},   // percussion part
        {texts("o", "grand"), {1}},                       // fields combine as AND
        {texts("a", {}, "grand"), {3}},
        {texts("", "", "", "", ""), {1, 2, 3, 4, 5}},     // empty fields are skipped
    };
    for (const Case& c : cases) {
        lists::RegistrationsListRules rules;
        rules.loadModel(modelFor(fixture()));
        ASSERT_TRUE(rules.searchRefresh(all, c.texts, {}));
        EXPECT_EQ(orderNrsOf(rules.tableData()), c.registrations)
            << c.texts[0].value_or("-") << " | " << c.texts[1].value_or("-") << " | " << c.texts[2].value_or("-");
    }
}

TEST(ListRules, SearchLowerCasesWithTheFullUnicodeMapping) {
    FileSpec backup = fixture();
    backup.tones[0].name = "Kick Drum";
    lists::TonesListRules rules;
    rules.loadModel(modelFor(backup));
    ASSERT_TRUE(rules.searchRefresh(all, texts("\u212Aick"), {}));  // KELVIN SIGN lower-cases to k
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{1}));
    ASSERT_TRUE(rules.searchRefresh(all, texts("KICK\u2029DRUM"), {}));
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{1}));
}

TEST(ListRules, FieldsARecordLacksNeverMatch) {
    // A JUPITER-50 registration has no lower part.
    lists::RegistrationsListRules regs;
    regs.loadModel(modelFor(fixture("JP50")));
    ASSERT_TRUE(regs.searchRefresh(all, texts({}, {}, "s"), {}));
    EXPECT_TRUE(regs.tableData().empty());
    // Whitespace alone matches every name a record has, as SearchMatching shows, but an absent
    // part is not an empty name and fails even this.
    ASSERT_TRUE(regs.searchRefresh(all, texts({}, {}, " "), {}));
    EXPECT_TRUE(regs.tableData().empty());
    // A tone has no fourth partial.
    lists::TonesListRules tones;
    tones.loadModel(modelFor(fixture()));
    ASSERT_TRUE(tones.searchRefresh(all, texts({}, {}, {}, {}, "saw"), {}));
    EXPECT_TRUE(tones.tableData().empty());
    ASSERT_TRUE(tones.searchRefresh(all, texts({}, "saw", {}, "supersaw"), {}));
    EXPECT_EQ(orderNrsOf(tones.tableData()), (V{1}));
}

// Sorting is stable and goes through the descriptors in order, with true for ascending. An unknown
// key ranks all records as equal, so the order stays as it was.
TEST(ListRules, SortingByDescriptors) {
    struct Case {
        SortDescriptors descriptors;
        V tones;
    };
    // Tones: 1 "Saw Lead", 2 "Pad 10", 3 "Pad 2", 4 "INIT SYNTH", 5 "Bells", 6 "pad 1".
    const Case cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},
        {{{"toneName", true}}, {5, 4, 6, 3, 2, 1}},
        {{{"toneName", false}}, {1, 2, 3, 6, 4, 5}},
        {{{"orderNr", false}}, {6, 5, 4, 3, 2, 1}},
        // Equal keys keep their order; the next descriptor breaks ties.
        {{{"partial3Name", true}}, {2, 3, 4, 5, 6, 1}},
        {{{"partial3Name", true}, {"orderNr", false}}, {6, 5, 4, 3, 2, 1}},
        {{{"partial1Name", true}, {"toneName", true}}, {5, 4, 6, 3, 2, 1}},
        {{{"noSuchKey", true}}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        lists::TonesListRules rules;
        rules.loadModel(modelFor(fixture()));
        // Each case starts in file order, which equal keys rely on: by partial3Name alone, tones 2
        // to 6 keep their sequence.
        rules.sortTableData(c.descriptors);
        EXPECT_EQ(orderNrsOf(rules.tableData()), c.tones)
            << (c.descriptors.empty() ? "" : c.descriptors[0].key);
    }
}

TEST(ListRules, AbsentNamesSortFirst) {
    lists::RegistrationsListRules rules;
    rules.loadModel(modelFor(fixture("JP50")));
    auto model = rules.model();
    // No lower parts: every key is absent, so the order stays.
    rules.sortTableData({{"lowerName", false}});
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{1, 2, 3, 4, 5}));
    // Solo names: "Saw Lead", "Pad 2", "Strings", "" (live set type), "Pad 10".
    rules.sortTableData({{"soloName", true}});
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{4, 2, 5, 1, 3}));
    rules.sortTableData({{"soloName", false}});
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{3, 1, 5, 2, 4}));
}

// Letters compare without case and a run of digits compares as one number, so Piano 2 comes before
// Piano 10 and equals Piano 02. The number decides before what follows it: x10y sorts after x9z
// although y comes before z. The bracket sorts before a, which is true of lower-case letters in
// ASCII but not of capitals.
TEST(NameOrder, CaseInsensitiveWithNumbersByValue) {
    struct Case {
        std::string a;
        std::string b;
        int order;
    };
    const Case cases[] = {
        {"Piano 2", "Piano 10", -1}, {"piano", "PIANO", 0},    {"Piano 02", "Piano 2", 0}, {"a", "B", -1},
        {"Pad", "Pad 1", -1},        {"", "a", -1},            {"9", "10", -1},            {"x10y", "x9z", 1},
        {"Piano 10", "Piano 9", 1},  {"000", "0", 0},          {"A1B2", "a1b10", -1},      {"[", "a", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::compareNames(c.a, c.b), c.order) << c.a << " vs " << c.b;
        // Swapping the names must flip the sign and keep 0 at 0; a sort needs this to give a
        // consistent order.
        EXPECT_EQ(lists::compareNames(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(ListRules, UpdateTableDataSortsAndReselectsTheStoredSelection) {
    auto model = modelFor(fixture());
    lists::TonesListRules rules;
    rules.loadModel(model);
    selectOrderNrs(rules, {1, 5});
    const SortDescriptors byName{{"toneName", true}};
    rules.updateTableData(*rules.dependencyRecords(all, false), byName);
    EXPECT_EQ(orderNrsOf(rules.tableData()), (V{5, 4, 6, 3, 2, 1}));
    EXPECT_EQ(rules.selectionIndexes(), (std::vector<std::size_t>{0, 5}));
    // Re-sorting leaves the stored selection alone.
    rules.sortTableData({{"orderNr", true}});
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{1, 5}));
    // Back in number order, tones 1 and 5 are in rows 0 and 4: the indexes follow the sort while
    // the stored selection stays.
    EXPECT_EQ(rules.selectionIndexes(), (std::vector<std::size_t>{0, 4}));
}

TEST(ListRules, CollectUsersOfLiveSets) {
    auto model = modelFor(fixture());
    lists::LiveSetsListRules rules;
    rules.loadModel(model);
    // Live set 3 is used by registration 1 (lower) and twice by 4; live set 1 by 1 and 3.
    selectOrderNrs(rules, {3});
    EXPECT_EQ(orderNrsOf(rules.collectUsers(false)->registrations), (V{1, 4}));
    selectOrderNrs(rules, {1, 3});
    EXPECT_EQ(orderNrsOf(rules.collectUsers(false)->registrations), (V{1, 3, 4}));
    EXPECT_TRUE(rules.collectUsers(false)->liveSets.empty());
    // A selected live set that a search hides adds nobody.
    ASSERT_TRUE(rules.searchRefresh(all, texts("grand"), {}));
    // Only live set 1 has a row left, so only its users 1 and 3 are counted, although live set 3
    // stays selected.
    EXPECT_EQ(orderNrsOf(rules.collectUsers(false)->registrations), (V{1, 3}));
    EXPECT_EQ(orderNrsOf(model->selectedLiveSets), (V{1, 3}));
    rules.mergeSelection({});
    // The merge took out the shown live set 1. Live set 3 is still selected but hidden, so it adds
    // no users.
    EXPECT_TRUE(rules.collectUsers(false)->registrations.empty());
}

TEST(ListRules, CollectUsersOfTonesWithAndWithoutTheirLiveSets) {
    lists::TonesListRules rules;
    rules.loadModel(modelFor(fixture()));
    EXPECT_TRUE(rules.collectUsers(true)->registrations.empty());  // nothing selected
    // Tone 2: solo of registration 5, played twice by live set 3, which
    // registrations 1 and 4 use.
    selectOrderNrs(rules, {2});
    lists::Users direct = *rules.collectUsers(false);
    EXPECT_EQ(orderNrsOf(direct.registrations), (V{5}));
    EXPECT_EQ(orderNrsOf(direct.liveSets), (V{3}));
    // With true, the registrations that play one of the found live sets join the direct users: 1
    // and 4 come in through live set 3.
    lists::Users widened = *rules.collectUsers(true);
    EXPECT_EQ(orderNrsOf(widened.registrations), (V{1, 4, 5}));
    EXPECT_EQ(orderNrsOf(widened.liveSets), (V{3}));
    // Tones 1 and 4 share live set 1; registration 3 uses tone 4 and live set 1.
    selectOrderNrs(rules, {1, 4});
    widened = *rules.collectUsers(true);
    // Registration 1 qualifies by its solo tone 1 and by live set 1, registration 3 by its
    // percussion tone 4 and live set 1; each is listed once.
    EXPECT_EQ(orderNrsOf(widened.registrations), (V{1, 3}));
    EXPECT_EQ(orderNrsOf(widened.liveSets), (V{1}));
}

// rowForOrderNumber gives the row in the current sort order, the table's size for a whole number
// without a row, and no value for other text. A caller must compare the result with the table's
// size before using it as a row.
TEST(ListRules, OrderNumberJump) {
    struct Case {
        std::string text;
        std::optional<std::size_t> row;
    };
    lists::TonesListRules rules;
    rules.loadModel(modelFor(fixture()));
    rules.sortTableData({{"toneName", true}});  // 5, 4, 6, 3, 2, 1
    // One sign is allowed, spaces are not. The largest 64-bit value parses and gives 6, the row
    // count; one more overflows and gives no value.
    const Case cases[] = {
        {"5", 0},   {"1", 5},    {"+3", 3},          {"-3", 6},           {"0", 6},    {"99", 6},
        {"", {}},   {" 3", {}},  {"3 ", {}},         {"3.0", {}},         {"x", {}},   {"+", {}},
        {"+-3", {}}, {"--3", {}}, {"9223372036854775807", 6}, {"9223372036854775808", {}}, {"-9223372036854775808", 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules.rowForOrderNumber(c.text), c.row) << '"' << c.text << '"';
    }
    // A record the search hides is not found.
    ASSERT_TRUE(rules.searchRefresh(all, texts("pad"), {}));
    EXPECT_EQ(rules.rowForOrderNumber("5"), rules.tableData().size());
}

struct CellCase {
    std::int64_t orderNr;
    std::string column;
    Cell cell;
};

template <typename Rules>
void expectCells(const Rules& rules, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        const auto& rows = rules.tableData();
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](const auto* record) { return record->orderNr() == c.orderNr; });
        // A failed ASSERT_NE returns from this helper, not from the calling test. It skips the
        // remaining cases and keeps the end iterator from being used as a row below.
        ASSERT_NE(found, rows.end());
        const Cell cell = rules.cell(static_cast<std::size_t>(found - rows.begin()), c.column);
        EXPECT_EQ(cell.text, c.cell.text) << c.orderNr << ' ' << c.column;
        EXPECT_EQ(lists::colorName(cell.color), lists::colorName(c.cell.color)) << c.orderNr << ' ' << c.column;
    }
}

// The drum kit preset is blue and the acoustic preset purple, but dimming wins over both: Standard
// 1 is blue in registration 1 and dimmed in the initial registration 2. An unknown column gives
// empty text.
TEST(ListCells, Registrations) {
    lists::RegistrationsListRules rules;
    rules.loadModel(modelFor(fixture()));
    expectCells(rules, {
        {1, "orderNr", {"1", Color::labelColor}},
        {1, "name", {"Show", Color::labelColor}},
        {1, "upper", {"Grand Piano", Color::labelColor}},
        {1, "lower", {"Strings", Color::labelColor}},
        {1, "solo", {"Saw Lead", Color::labelColor}},
        {1, "perc", {"Standard 1", Color::systemBlueColor}},
        {1, "noSuchColumn", {"", Color::labelColor}},
        // An initial row: every cell but the order number dimmed.
        {2, "orderNr", {"2", Color::labelColor}},
        {2, "name", {"INIT REGIST", Color::secondaryLabelColor}},
        {2, "upper", {"Unused", Color::secondaryLabelColor}},
        {2, "lower", {"Unused", Color::secondaryLabelColor}},
        {2, "solo", {"Pad 2", Color::secondaryLabelColor}},
        {2, "perc", {"Standard 1", Color::secondaryLabelColor}},
        // The initial live set and tone dim only their own cells.
        {3, "name", {"Ballad", Color::labelColor}},
        {3, "upper", {"INIT LIVESET", Color::secondaryLabelColor}},
        {3, "lower", {"Grand Piano", Color::labelColor}},
        {3, "solo", {"Strings", Color::systemPurpleColor}},
        {3, "perc", {"INIT SYNTH", Color::secondaryLabelColor}},
        {4, "solo", {"", Color::labelColor}},
        {4, "perc", {"", Color::labelColor}},
    });
}

// The fixture gives these registrations lower live sets, yet with model code JP50 the cell shows a
// fixed text. Searches do not see that text: FieldsARecordLacksNeverMatch looks for "s" in the
// lower part and finds nothing.
TEST(ListCells, Jupiter50LowerPartsAreNotUsed) {
    lists::RegistrationsListRules rules;
    rules.loadModel(modelFor(fixture("JP50")));
    expectCells(rules, {
        {1, "lower", {"NOT USED", Color::secondaryLabelColor}},
        {2, "lower", {"NOT USED", Color::secondaryLabelColor}},
    });
}

// An empty layer has no text but still takes the row's colour, dimmed in live set 2 and normal in
// live set 3. INIT SYNTH dims its own cell in an otherwise normal row.
TEST(ListCells, LiveSets) {
    lists::LiveSetsListRules rules;
    rules.loadModel(modelFor(fixture()));
    expectCells(rules, {
        {1, "name", {"Grand Piano", Color::labelColor}},
        {1, "layer1", {"Concert Grand", Color::systemPurpleColor}},
        {1, "layer2", {"Saw Lead", Color::labelColor}},
        {1, "layer3", {"INIT SYNTH", Color::secondaryLabelColor}},
        {1, "layer4", {"Standard 1", Color::systemBlueColor}},
        {2, "orderNr", {"2", Color::labelColor}},
        {2, "name", {"INIT LIVESET", Color::secondaryLabelColor}},
        {2, "layer1", {"Bells", Color::secondaryLabelColor}},
        {2, "layer2", {"", Color::secondaryLabelColor}},
        {3, "layer3", {"", Color::labelColor}},
        {5, "layer1", {"TW Organ", Color::systemPurpleColor}},
    });
}

// Oscillator partials are blue and the PCM wave with key 17C is purple. In an initial row the same
// Saw is dimmed instead.
TEST(ListCells, Tones) {
    lists::TonesListRules rules;
    rules.loadModel(modelFor(fixture()));
    expectCells(rules, {
        {1, "name", {"Saw Lead", Color::labelColor}},
        {1, "partial1", {"Saw", Color::systemBlueColor}},
        {1, "partial2", {"JD Fat Saw", Color::systemPurpleColor}},
        {1, "partial3", {"SuperSaw", Color::systemBlueColor}},
        {4, "orderNr", {"4", Color::labelColor}},
        {4, "name", {"INIT SYNTH", Color::secondaryLabelColor}},
        {4, "partial1", {"Saw", Color::secondaryLabelColor}},
    });
}

// userCell works on a record alone, without a rules object. It answers for the order number and
// the name; the other key tried here gives a default Cell.
TEST(ListCells, UserTables) {
    const auto model = modelFor(fixture());
    const auto& reg = model->openedSVDFile->registrations()[2];
    EXPECT_EQ(lists::userCell(reg, "orderNr"), (Cell{"3", Color::labelColor}));
    EXPECT_EQ(lists::userCell(reg, "name"), (Cell{"Ballad", Color::labelColor}));
    EXPECT_EQ(lists::userCell(model->openedSVDFile->liveSets()[4], "name"), (Cell{"Organ", Color::labelColor}));
    EXPECT_EQ(lists::userCell(reg, "other"), Cell{});
}

}  // namespace
