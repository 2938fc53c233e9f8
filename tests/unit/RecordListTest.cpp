#include <gtest/gtest.h>

#include <set>

#include "TestFiles.h"
#include "lists/Duplicates.h"
#include "lists/Links.h"
#include "lists/NameOrder.h"
#include "lists/RecordCells.h"
#include "lists/RecordList.h"
#include "lists/UserList.h"

namespace {

using lists::Cell;
using lists::Color;
using svd::FieldId;
using lists::DependencyMode;
using svd::RecordKind;
using lists::SortKeys;
using svdtest::FileSpec;
using svdtest::PartialSpec;
using svdtest::PartSpec;
using V = std::vector<std::int64_t>;
namespace code = svdtest::code;

// Tones 1-6, live sets 1-5 and registrations 1-5 with INIT records, presets,
// shared uses and a tone and a live set that nothing uses.
FileSpec fixture(const std::string& model = "JPTR") {
    FileSpec backup;
    backup.modelCode = model;
    backup.tones = {{"Saw Lead", {PartialSpec::oscillator(0), PartialSpec::pcmWave("17C"), PartialSpec::oscillator(6)}},
                  {"Pad 10"},
                  {"Pad 2"},
                  {"INIT SYNTH"},
                  {"Bells"},
                  {"pad 1"}};
    const PartSpec drums = PartSpec::preset(code::drumSet1, 64, 1);
    const PartSpec piano = PartSpec::preset(code::acousticPiano, 67, 1);
    backup.liveSets = {{"Grand Piano", {piano, PartSpec::tone(0), PartSpec::tone(3), drums}},
                     {"INIT LIVESET", {PartSpec::tone(4), {}, {}, {}}},
                     {"Strings", {PartSpec::tone(1), PartSpec::tone(1), {}, {}}},
                     {"Unused", {PartSpec::tone(2), {}, {}, {}}},
                     {"Organ", {PartSpec::preset(code::twOrgan, 0, 1), {}, {}, {}}}};
    backup.registrations = {{"Show", 0, 2, PartSpec::tone(0), drums},
                          {"INIT REGIST", 3, 3, PartSpec::tone(2), drums},
                          {"Ballad", 1, 0, PartSpec::preset(code::acoustic1, 64, 49), PartSpec::tone(3)},
                          {"Jam", 2, 2, PartSpec{code::liveSet1, 0, 0}, PartSpec{0x55, 0, 0}},
                          {"Organ Solo", 4, 4, PartSpec::tone(1), drums}};
    return backup;
}

std::shared_ptr<document::Document> modelFor(const FileSpec& backup) {
    auto model = std::make_shared<document::Document>();
    model->fileName = "fixture.svd";
    model->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(backup));
    return model;
}

std::unique_ptr<lists::RecordList> listOf(RecordKind kind, const std::shared_ptr<document::Document>& model) {
    auto list = lists::makeRecordList(kind);
    list->setDocument(model);
    return list;
}

V shown(const lists::RecordList& list) {
    V numbers;
    for (std::size_t row = 0; row < list.rowCount(); ++row) numbers.push_back(list.orderNrAt(row));
    return numbers;
}

using lists::orderNrsOf;

V orderNrsOf(const std::vector<lists::UserList::Row>& rows) {
    V numbers;
    for (const auto& row : rows) numbers.push_back(row.orderNr);
    return numbers;
}

// Selects exactly the shown rows of the given order numbers, as a user would.
void pick(lists::RecordList& list, const V& orderNrs) {
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        if (std::find(orderNrs.begin(), orderNrs.end(), list.orderNrAt(row)) != orderNrs.end()) rows.push_back(row);
    }
    list.mergeSelection(rows);
}

lists::SearchTexts texts(std::string name, std::string part1 = {}, std::string part2 = {}, std::string part3 = {},
                         std::string part4 = {}) {
    return {std::move(name), std::move(part1), std::move(part2), std::move(part3), std::move(part4)};
}

TEST(RecordList, ADocumentShowsEveryRecordInFileOrderAndNothingSelected) {
    const auto empty = lists::makeRecordList(RecordKind::tone);
    EXPECT_EQ(empty->rowCount(), 0u);
    EXPECT_TRUE(empty->selectedRows().empty());
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    EXPECT_EQ(shown(*list), (V{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(list->selectedRows().empty());
    // A document without a file shows nothing in any mode.
    const auto noFile = listOf(RecordKind::tone, std::make_shared<document::Document>());
    noFile->setMode(DependencyMode::notInUse);
    EXPECT_EQ(noFile->rowCount(), 0u);
}

TEST(RecordList, SelectionMergeKeepsHiddenRecordsAndOrdersByNumber) {
    auto model = modelFor(fixture());
    const auto list = listOf(RecordKind::tone, model);
    list->mergeSelection(std::vector<std::size_t>{4, 1, 2, 1});  // picked in any order, one twice
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{2, 3, 5}));

    // Search so that only tones 2 and 3 ("Pad 10", "Pad 2") and 6 show.
    ASSERT_TRUE(list->setSearchText(svd::SearchField::name, "pad"));
    EXPECT_EQ(shown(*list), (V{2, 3, 6}));
    EXPECT_EQ(list->selectedRows(), (std::vector<std::size_t>{0, 1}));
    // Re-selecting exactly the stored selection changes nothing.
    list->mergeSelection(list->selectedRows());
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{2, 3, 5}));
    // Deselecting the shown tone 2 and selecting 6 keeps the hidden tone 5.
    list->mergeSelection(std::vector<std::size_t>{1, 2});
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{3, 5, 6}));
    // Deselecting every row removes only the shown ones.
    list->mergeSelection({});
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{5}));
    EXPECT_TRUE(model->selectedRegistrations.empty());
    EXPECT_TRUE(model->selectedLiveSets.empty());
}

TEST(RecordList, ModesAndSearchesBothStartFromTheWholeKind) {
    struct Case {
        DependencyMode mode;
        bool searched;  // a search for "a" in the names is in force
        V liveSets;
        V tones;
        V registrations;
    };
    // Selected: live sets 2 and 4, tones 4 and 5, registrations 1 and 3. The
    // search leaves live sets 1 and 5, tones 1, 2, 3 and 6, registrations 3-5.
    const Case cases[] = {
        {DependencyMode::all, false, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5}},
        {DependencyMode::selected, false, {2, 4}, {4, 5}, {1, 3}},
        {DependencyMode::inUse, false, {1, 2, 3, 5}, {1, 2, 3, 4}, {}},
        {DependencyMode::notInUse, false, {4}, {5, 6}, {}},
        {DependencyMode::all, true, {1, 5}, {1, 2, 3, 6}, {3, 4, 5}},
        {DependencyMode::selected, true, {}, {}, {3}},
        {DependencyMode::inUse, true, {1, 5}, {1, 2, 3}, {}},
        {DependencyMode::notInUse, true, {}, {6}, {}},
    };
    for (const Case& c : cases) {
        for (const bool searchFirst : {true, false}) {
            const SCOPED_TRACE(std::string(lists::modeInfo(c.mode).cliName) + (c.searched ? " with a search" : "") +
                               (searchFirst ? ", searched first" : ", mode first"));
            auto model = modelFor(fixture());
            const auto regs = listOf(RecordKind::registration, model);
            const auto lives = listOf(RecordKind::liveSet, model);
            const auto tones = listOf(RecordKind::tone, model);
            pick(*regs, {1, 3});
            pick(*lives, {2, 4});
            pick(*tones, {4, 5});
            for (auto* list : {regs.get(), lives.get(), tones.get()}) {
                // The order of the two changes does not matter.
                if (searchFirst && c.searched) list->setSearchText(svd::SearchField::name, "a");
                list->setMode(c.mode);
                if (!searchFirst && c.searched) list->setSearchText(svd::SearchField::name, "a");
            }
            EXPECT_EQ(shown(*lives), c.liveSets);
            EXPECT_EQ(shown(*tones), c.tones);
            EXPECT_EQ(shown(*regs), c.registrations);
        }
    }
}

TEST(RecordList, ASearchThatMatchesNothingStaysEmptyUnderEveryMode) {
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    ASSERT_TRUE(list->setSearchText(svd::SearchField::name, "no such tone"));
    for (const DependencyMode mode : lists::allModes) {
        list->setMode(mode);
        EXPECT_EQ(list->rowCount(), 0u) << lists::modeInfo(mode).cliName;
    }
    // Emptying the field shows the mode's records again.
    list->setMode(DependencyMode::notInUse);
    ASSERT_TRUE(list->setSearchText(svd::SearchField::name, ""));
    EXPECT_EQ(shown(*list), (V{5, 6}));
}

TEST(RecordList, AnEmptySearchInSelectedModeThenAllShowsAll) {
    auto model = modelFor(fixture());
    const auto list = listOf(RecordKind::registration, model);
    pick(*list, {1, 4});
    list->setMode(DependencyMode::selected);
    EXPECT_EQ(shown(*list), (V{1, 4}));
    EXPECT_FALSE(list->setSearchText(svd::SearchField::name, ""));  // Return in the empty field
    list->setMode(DependencyMode::all);
    EXPECT_EQ(shown(*list), (V{1, 2, 3, 4, 5}));
}

TEST(RecordList, SettingWhatIsAlreadySetChangesNothing) {
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    EXPECT_FALSE(list->setMode(DependencyMode::all));
    EXPECT_FALSE(list->setSearchTexts({}));
    EXPECT_FALSE(list->setSortKeys({}).has_value());
    // A search that matches every shown record leaves the rows as they are.
    EXPECT_FALSE(list->setSearchText(svd::SearchField::name, "   "));
    EXPECT_TRUE(list->setSearchText(svd::SearchField::name, "pad"));
}

TEST(RecordList, OnlyTheKindsThatCanBeUsedOfferTheUseModes) {
    const auto model = modelFor(fixture());
    for (const RecordKind kind : svd::allKinds) {
        const auto list = listOf(kind, model);
        const bool usable = kind != RecordKind::registration;
        EXPECT_TRUE(list->offersMode(DependencyMode::all));
        EXPECT_TRUE(list->offersMode(DependencyMode::selected));
        EXPECT_EQ(list->offersMode(DependencyMode::inUse), usable);
        EXPECT_EQ(list->offersMode(DependencyMode::notInUse), usable);
    }
}

TEST(RecordList, SearchMatching) {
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
        const auto list = listOf(RecordKind::registration, modelFor(fixture()));
        list->setSearchTexts(c.texts);
        EXPECT_EQ(shown(*list), c.registrations) << c.texts[0] << " | " << c.texts[1] << " | " << c.texts[2];
    }
}

TEST(RecordList, SearchLowerCasesWithTheFullUnicodeMapping) {
    FileSpec backup = fixture();
    backup.tones[0].name = "Kick Drum";
    const auto list = listOf(RecordKind::tone, modelFor(backup));
    list->setSearchTexts(texts("\u212Aick"));  // KELVIN SIGN lower-cases to k
    EXPECT_EQ(shown(*list), (V{1}));
    list->setSearchTexts(texts("KICK\u2029DRUM"));
    EXPECT_EQ(shown(*list), (V{1}));
}

TEST(RecordList, FieldsARecordLacksNeverMatch) {
    // A JUPITER-50 registration has no lower part.
    const auto regs = listOf(RecordKind::registration, modelFor(fixture("JP50")));
    regs->setSearchTexts(texts({}, {}, "s"));
    EXPECT_EQ(regs->rowCount(), 0u);
    regs->setSearchTexts(texts({}, {}, " "));
    EXPECT_EQ(regs->rowCount(), 0u);
    // A tone has no fourth partial.
    const auto tones = listOf(RecordKind::tone, modelFor(fixture()));
    tones->setSearchTexts(texts({}, {}, {}, {}, "saw"));
    EXPECT_EQ(tones->rowCount(), 0u);
    tones->setSearchTexts(texts({}, "saw", {}, "supersaw"));
    EXPECT_EQ(shown(*tones), (V{1}));
}

TEST(RecordList, SortingByKeys) {
    struct Case {
        SortKeys keys;
        V tones;
    };
    // Tones: 1 "Saw Lead", 2 "Pad 10", 3 "Pad 2", 4 "INIT SYNTH", 5 "Bells", 6 "pad 1".
    const Case cases[] = {
        {{{FieldId::name, true}}, {5, 4, 6, 3, 2, 1}},
        {{{FieldId::name, false}}, {1, 2, 3, 6, 4, 5}},
        {{{FieldId::orderNr, false}}, {6, 5, 4, 3, 2, 1}},
        // Equal keys keep their order; the next key breaks ties.
        {{{FieldId::partial3, true}}, {2, 3, 4, 5, 6, 1}},
        {{{FieldId::partial3, true}, {FieldId::orderNr, false}}, {6, 5, 4, 3, 2, 1}},
        {{{FieldId::partial1, true}, {FieldId::name, true}}, {5, 4, 6, 3, 2, 1}},
        {{{FieldId::upper, true}}, {1, 2, 3, 4, 5, 6}},  // a field tones do not have
    };
    for (const Case& c : cases) {
        const auto list = listOf(RecordKind::tone, modelFor(fixture()));
        list->setSortKeys(c.keys);
        EXPECT_EQ(shown(*list), c.tones);
    }
}

TEST(RecordList, SortingReportsWhereEachRowWentAndKeepsTheSelection) {
    auto model = modelFor(fixture());
    const auto list = listOf(RecordKind::tone, model);
    pick(*list, {1, 5});
    const auto moved = list->setSortKeys({{FieldId::name, true}});
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(shown(*list), (V{5, 4, 6, 3, 2, 1}));
    // The record of old row i is now at moved[i].
    EXPECT_EQ(*moved, (std::vector<std::size_t>{5, 4, 3, 1, 0, 2}));
    EXPECT_EQ(list->selectedRows(), (std::vector<std::size_t>{0, 5}));
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{1, 5}));
    // Later searches and mode changes keep the order.
    list->setMode(DependencyMode::inUse);
    EXPECT_EQ(shown(*list), (V{4, 3, 2, 1}));
}

TEST(RecordList, AbsentNamesSortFirst) {
    const auto list = listOf(RecordKind::registration, modelFor(fixture("JP50")));
    // No lower parts: every key is absent, so the order stays.
    list->setSortKeys({{FieldId::lower, false}});
    EXPECT_EQ(shown(*list), (V{1, 2, 3, 4, 5}));
    // Solo names: "Saw Lead", "Pad 2", "Strings", "" (live set type), "Pad 10".
    list->setSortKeys({{FieldId::solo, true}});
    EXPECT_EQ(shown(*list), (V{4, 2, 5, 1, 3}));
    list->setSortKeys({{FieldId::solo, false}});
    EXPECT_EQ(shown(*list), (V{3, 1, 5, 2, 4}));
}

TEST(Sorting, AHeaderClickMakesItsColumnPrimaryAndASecondClickReverses) {
    using lists::afterHeaderClick;
    SortKeys keys = afterHeaderClick({}, FieldId::name);
    EXPECT_EQ(keys, (SortKeys{{FieldId::name, true}}));
    keys = afterHeaderClick(keys, FieldId::name);
    EXPECT_EQ(keys, (SortKeys{{FieldId::name, false}}));
    keys = afterHeaderClick(keys, FieldId::upper);
    EXPECT_EQ(keys, (SortKeys{{FieldId::upper, true}, {FieldId::name, false}}));
    keys = afterHeaderClick(keys, FieldId::name);  // an earlier key returns to the front, ascending
    EXPECT_EQ(keys, (SortKeys{{FieldId::name, true}, {FieldId::upper, true}}));
}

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
        // A run of digits meets other characters as any digit does.
        {"a0b", "a b", 1},           {"x9", "x/", 1},          {"x9", "x:", -1},           {"a00", "a", 1},
        {"a00", "a0", 0},            {"Pad 007", "Pad 7x", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::compareNames(c.a, c.b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(lists::compareNames(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(RecordList, UsersOfLiveSets) {
    auto model = modelFor(fixture());
    const auto list = listOf(RecordKind::liveSet, model);
    // Live set 3 is used by registration 1 (lower) and twice by 4; live set 1 by 1 and 3.
    pick(*list, {3});
    EXPECT_EQ(orderNrsOf(list->users(false).registrations), (V{1, 4}));
    pick(*list, {1, 3});
    EXPECT_EQ(orderNrsOf(list->users(false).registrations), (V{1, 3, 4}));
    EXPECT_TRUE(list->users(false).liveSets.empty());
    // A selected live set that a search hides adds nobody.
    list->setSearchText(svd::SearchField::name, "grand");
    EXPECT_EQ(orderNrsOf(list->users(false).registrations), (V{1, 3}));
    EXPECT_EQ(orderNrsOf(model->selectedLiveSets), (V{1, 3}));
    // "Synth Stack" hidden by a search that shows nothing: no users at all.
    list->setSearchText(svd::SearchField::name, "jazz");
    EXPECT_TRUE(list->users(false).registrations.empty());
    list->setSearchText(svd::SearchField::name, "");
    list->mergeSelection({});
    EXPECT_TRUE(list->users(false).registrations.empty());
}

TEST(RecordList, UsersOfTonesWithAndWithoutTheirLiveSets) {
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    EXPECT_TRUE(list->users(true).registrations.empty());  // nothing selected
    // Tone 2: solo of registration 5, played twice by live set 3, which
    // registrations 1 and 4 use.
    pick(*list, {2});
    lists::Users direct = list->users(false);
    EXPECT_EQ(orderNrsOf(direct.registrations), (V{5}));
    EXPECT_EQ(orderNrsOf(direct.liveSets), (V{3}));
    lists::Users widened = list->users(true);
    EXPECT_EQ(orderNrsOf(widened.registrations), (V{1, 4, 5}));
    EXPECT_EQ(orderNrsOf(widened.liveSets), (V{3}));
    // Tones 1 and 4 share live set 1; registration 3 uses tone 4 and live set 1.
    pick(*list, {1, 4});
    widened = list->users(true);
    EXPECT_EQ(orderNrsOf(widened.registrations), (V{1, 3}));
    EXPECT_EQ(orderNrsOf(widened.liveSets), (V{1}));
}

TEST(UserList, KeepsItsOwnSortWhenTheUsersChange) {
    const auto model = modelFor(fixture());
    const auto tones = listOf(RecordKind::tone, model);
    lists::UserList users(RecordKind::registration);
    users.setSortKeys({{FieldId::name, false}});
    pick(*tones, {2});
    EXPECT_TRUE(users.setUsers(tones->users(true)));
    // Registrations 1 "Show", 4 "Jam", 5 "Organ Solo", by name descending.
    EXPECT_EQ(orderNrsOf(users.rows()), (V{1, 5, 4}));
    // Tone 1 adds registration 3 "Ballad" through live set 1.
    pick(*tones, {1, 2});
    EXPECT_TRUE(users.setUsers(tones->users(true)));
    EXPECT_EQ(orderNrsOf(users.rows()), (V{1, 5, 4, 3}));
    EXPECT_FALSE(users.setUsers(tones->users(true)));
    EXPECT_EQ(users.cell(1, FieldId::name), (Cell{"Organ Solo", Color::labelColor}));
    EXPECT_EQ(users.cell(1, FieldId::orderNr), (Cell{"5", Color::labelColor}));
    // "Via live set" is a column of its own, neither searchable nor the order number.
    users.setSortKeys({{FieldId::viaLiveSet, false}, {FieldId::orderNr, true}});
    // It names the live sets a registration goes through: registration 1
    // plays tone 1 itself and both tones through live sets 1 and 3 too,
    // registration 3 tone 1 through live set 1, registration 4 tone 2 through
    // live set 3 (twice, named once), registration 5 tone 2 only itself.
    EXPECT_EQ(orderNrsOf(users.rows()), (V{4, 1, 3, 5}));
    EXPECT_EQ(users.cell(0, FieldId::viaLiveSet).text, "3 Strings");
    EXPECT_EQ(users.cell(1, FieldId::viaLiveSet).text, "1 Grand Piano; 3 Strings");
    EXPECT_EQ(users.cell(2, FieldId::viaLiveSet).text, "1 Grand Piano");
    EXPECT_EQ(users.cell(3, FieldId::viaLiveSet).text, "");
    // Without the live sets' registrations there is no such column.
    EXPECT_TRUE(users.setUsers(tones->users(false)));
    EXPECT_EQ(users.cell(0, FieldId::viaLiveSet).text, "");
    EXPECT_EQ(users.columns().size(), 2U);
    // Live sets in a table of registrations are not its rows.
    lists::UserList liveSets(RecordKind::liveSet);
    EXPECT_TRUE(liveSets.setUsers(tones->users(true)));
    EXPECT_EQ(orderNrsOf(liveSets.rows()), (V{1, 3}));
}

TEST(RecordList, OrderNumbers) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> number;
    };
    const Case cases[] = {
        {"5", 5},    {"+3", 3},    {"-3", -3},  {"0", 0},    {"", {}},    {" 3", {}},
        {"3 ", {}},  {"3.0", {}},  {"x", {}},   {"+", {}},   {"+-3", {}}, {"--3", {}},
        {"9223372036854775807", INT64_MAX},     {"9223372036854775808", {}},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::parseOrderNumber(c.text), c.number) << '"' << c.text << '"';
    }
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    list->setSortKeys({{FieldId::name, true}});  // 5, 4, 6, 3, 2, 1
    EXPECT_EQ(list->rowOf(5), 0u);
    EXPECT_EQ(list->rowOf(1), 5u);
    EXPECT_FALSE(list->rowOf(7).has_value());
    EXPECT_FALSE(list->hasRecord(7));
    EXPECT_FALSE(list->hasRecord(0));
    // A record the search hides is not shown, but the backup has it.
    list->setSearchText(svd::SearchField::name, "pad");
    EXPECT_FALSE(list->rowOf(5).has_value());
    EXPECT_TRUE(list->hasRecord(5));
}

TEST(RecordList, SelectingByOrderNumberNamesTheMissingOnes) {
    auto model = modelFor(fixture());
    const auto list = listOf(RecordKind::tone, model);
    EXPECT_EQ(list->selectOrderNrs(V{5, 9, 2, 5, 0, -1}), (V{9, 0, -1}));
    EXPECT_EQ(orderNrsOf(model->selectedTones), (V{2, 5}));
}

struct CellCase {
    std::int64_t orderNr;
    FieldId column;
    Cell cell;
};

void expectCells(const lists::RecordList& list, const std::vector<CellCase>& cases) {
    for (const CellCase& c : cases) {
        const std::optional<std::size_t> row = list.rowOf(c.orderNr);
        ASSERT_TRUE(row.has_value());
        const Cell cell = list.cell(*row, c.column);
        const auto column = static_cast<int>(c.column);
        EXPECT_EQ(cell.text, c.cell.text) << c.orderNr << ' ' << column;
        EXPECT_EQ(lists::colorName(cell.color), lists::colorName(c.cell.color)) << c.orderNr << ' ' << column;
        EXPECT_EQ(cell.missing, c.cell.missing) << c.orderNr << ' ' << column;
        EXPECT_EQ(cell.notUsed, c.cell.notUsed) << c.orderNr << ' ' << column;
    }
}

TEST(ListCells, Registrations) {
    const auto list = listOf(RecordKind::registration, modelFor(fixture()));
    expectCells(*list, {
        {1, FieldId::orderNr, {"1", Color::labelColor}},
        {1, FieldId::name, {"Show", Color::labelColor}},
        {1, FieldId::upper, {"Grand Piano", Color::labelColor}},
        {1, FieldId::lower, {"Strings", Color::labelColor}},
        {1, FieldId::solo, {"Saw Lead", Color::labelColor}},
        {1, FieldId::percussion, {"Standard 1", Color::systemBlueColor}},
        // An initial row: every cell but the order number dimmed.
        {2, FieldId::orderNr, {"2", Color::labelColor}},
        {2, FieldId::name, {"INIT REGIST", Color::secondaryLabelColor}},
        {2, FieldId::upper, {"Unused", Color::secondaryLabelColor}},
        {2, FieldId::lower, {"Unused", Color::secondaryLabelColor}},
        {2, FieldId::solo, {"Pad 2", Color::secondaryLabelColor}},
        {2, FieldId::percussion, {"Standard 1", Color::secondaryLabelColor}},
        // The initial live set and tone dim only their own cells.
        {3, FieldId::name, {"Ballad", Color::labelColor}},
        {3, FieldId::upper, {"INIT LIVESET", Color::secondaryLabelColor}},
        {3, FieldId::lower, {"Grand Piano", Color::labelColor}},
        {3, FieldId::solo, {"Strings", Color::systemPurpleColor}},
        {3, FieldId::percussion, {"INIT SYNTH", Color::secondaryLabelColor}},
        {4, FieldId::solo, {"", Color::labelColor}},
        {4, FieldId::percussion, {"", Color::labelColor}},
    });
}

// A part naming a record the file lacks keeps the blank cell svd-tool prints
// and says which record it names, for the window to show.
TEST(ListCells, PartsNamingRecordsTheFileLacks) {
    using svd::MissingRecord;
    // Numbers past the sections' records in a whole file.
    FileSpec past = fixture();
    past.registrations[0].lower = 9;
    past.registrations[0].solo = PartSpec::tone(40);
    past.liveSets[0].layers[1] = PartSpec::tone(299);
    const auto pastModel = modelFor(past);
    expectCells(*listOf(RecordKind::registration, pastModel), {
        {1, FieldId::upper, {"Grand Piano", Color::labelColor}},
        {1, FieldId::lower, {"", Color::labelColor, MissingRecord{RecordKind::liveSet, 10}}},
        {1, FieldId::solo, {"", Color::labelColor, MissingRecord{RecordKind::tone, 41}}},
        {1, FieldId::percussion, {"Standard 1", Color::systemBlueColor}},
    });
    expectCells(*listOf(RecordKind::liveSet, pastModel), {
        {1, FieldId::layer2, {"", Color::labelColor, MissingRecord{RecordKind::tone, 300}}},
    });

    // A file cut inside its second live set: the live sets after the first
    // and every tone are missing; presets and empty layers are not.
    std::vector<std::uint8_t> data = svdtest::writeSVD(fixture());
    const svd::SVDFile whole(data);
    data.resize(static_cast<std::size_t>(whole.liveSets()[1].bytes().data() - whole.fileData().data()) + 100);
    auto cut = std::make_shared<document::Document>();
    cut->openedSVDFile = std::make_unique<const svd::SVDFile>(data);
    expectCells(*listOf(RecordKind::registration, cut), {
        {1, FieldId::upper, {"Grand Piano", Color::labelColor}},
        {1, FieldId::lower, {"", Color::labelColor, MissingRecord{RecordKind::liveSet, 3}}},
        {1, FieldId::solo, {"", Color::labelColor, MissingRecord{RecordKind::tone, 1}}},
        {1, FieldId::percussion, {"Standard 1", Color::systemBlueColor}},
        {2, FieldId::upper, {"", Color::secondaryLabelColor, MissingRecord{RecordKind::liveSet, 4}}},
        {4, FieldId::solo, {"", Color::labelColor}},
    });
    expectCells(*listOf(RecordKind::liveSet, cut), {
        {1, FieldId::layer1, {"Concert Grand", Color::systemPurpleColor}},
        {1, FieldId::layer2, {"", Color::labelColor, MissingRecord{RecordKind::tone, 1}}},
        {1, FieldId::layer3, {"", Color::labelColor, MissingRecord{RecordKind::tone, 4}}},
    });
    EXPECT_EQ(svd::toEnglish(lists::missingRecordMessage({RecordKind::liveSet, 123})), "(missing live set 123)");
    EXPECT_EQ(svd::toEnglish(lists::missingRecordMessage({RecordKind::tone, 7})), "(missing tone 7)");
}

TEST(ListCells, Jupiter50LowerPartsAreNotUsed) {
    const auto list = listOf(RecordKind::registration, modelFor(fixture("JP50")));
    expectCells(*list, {
        {1, FieldId::lower, {"NOT USED", Color::secondaryLabelColor, std::nullopt, true}},
        {2, FieldId::lower, {"NOT USED", Color::secondaryLabelColor, std::nullopt, true}},
    });
}

TEST(ListCells, LiveSets) {
    const auto list = listOf(RecordKind::liveSet, modelFor(fixture()));
    expectCells(*list, {
        {1, FieldId::name, {"Grand Piano", Color::labelColor}},
        {1, FieldId::layer1, {"Concert Grand", Color::systemPurpleColor}},
        {1, FieldId::layer2, {"Saw Lead", Color::labelColor}},
        {1, FieldId::layer3, {"INIT SYNTH", Color::secondaryLabelColor}},
        {1, FieldId::layer4, {"Standard 1", Color::systemBlueColor}},
        {2, FieldId::orderNr, {"2", Color::labelColor}},
        {2, FieldId::name, {"INIT LIVESET", Color::secondaryLabelColor}},
        {2, FieldId::layer1, {"Bells", Color::secondaryLabelColor}},
        {2, FieldId::layer2, {"", Color::secondaryLabelColor}},
        {3, FieldId::layer3, {"", Color::labelColor}},
        {5, FieldId::layer1, {"TW Organ", Color::systemPurpleColor}},
    });
}

TEST(ListCells, Tones) {
    const auto list = listOf(RecordKind::tone, modelFor(fixture()));
    expectCells(*list, {
        {1, FieldId::name, {"Saw Lead", Color::labelColor}},
        {1, FieldId::partial1, {"Saw", Color::systemBlueColor}},
        {1, FieldId::partial2, {"JD Fat Saw", Color::systemPurpleColor}},
        {1, FieldId::partial3, {"SuperSaw", Color::systemBlueColor}},
        {1, FieldId::upper, {"", Color::labelColor}},
        {4, FieldId::orderNr, {"4", Color::labelColor}},
        {4, FieldId::name, {"INIT SYNTH", Color::secondaryLabelColor}},
        {4, FieldId::partial1, {"Saw", Color::secondaryLabelColor}},
    });
}

TEST(Vocabulary, EachKindsColumnTableIsConsistent) {
    for (const RecordKind kind : svd::allKinds) {
        std::set<std::string_view> keys;
        std::set<std::string_view> sortKeys;
        for (const svd::FieldInfo& column : svd::fields(kind)) {
            EXPECT_TRUE(keys.insert(column.key).second) << column.key;
            EXPECT_TRUE(sortKeys.insert(column.sortKey).second) << column.sortKey;
            EXPECT_EQ(svd::findFieldBySortKey(kind, column.sortKey), &column);
            EXPECT_EQ(svd::findField(kind, column.id), &column);
            EXPECT_EQ(column.searchField.has_value(), column.id != FieldId::orderNr);
        }
        EXPECT_EQ(svd::kindFromCliName(svd::kindInfo(kind).cliName), kind);
    }
    EXPECT_EQ(svd::fields(RecordKind::tone).size(), 5u);
    EXPECT_EQ(svd::findFieldBySortKey(RecordKind::tone, "regName"), nullptr);
}

}  // namespace

namespace {

// Tones 1, 3 and 6 are the same "Bells", 2 and 5 the same "Pad"; 7 is a
// "Bells" with other partials, 4 is alone.
FileSpec duplicatesFixture() {
    FileSpec backup;
    const svdtest::ToneSpec bells{"Bells"};
    const svdtest::ToneSpec pad{"Pad", {PartialSpec::pcmWave("17C"), PartialSpec::oscillator(2), PartialSpec::oscillator(0)}};
    backup.tones = {bells, pad, bells, {"Lead"}, pad, bells,
                    {"Bells", {PartialSpec::oscillator(1), PartialSpec::oscillator(0), PartialSpec::oscillator(0)}}};
    backup.liveSets = {{"Stack", {PartSpec::tone(0), {}, {}, {}}}, {"Other", {PartSpec::tone(1), {}, {}, {}}}};
    backup.registrations = {{"Show", 0, 1, PartSpec::tone(0)}, {"Show", 0, 1, PartSpec::tone(0)},
                            {"Show", 0, 1, PartSpec::tone(1)}};
    return backup;
}

std::vector<std::optional<std::int64_t>> groups(const lists::RecordList& list) {
    std::vector<std::optional<std::int64_t>> result;
    for (std::size_t row = 0; row < list.rowCount(); ++row) result.push_back(list.duplicateGroupAt(row));
    return result;
}

}  // namespace

TEST(RecordList, DuplicatesGroupIdenticalRecordsAndKeepGroupsTogetherUnderEverySort) {
    const auto model = modelFor(duplicatesFixture());
    const auto tones = listOf(RecordKind::tone, model);
    EXPECT_TRUE(tones->offersMode(DependencyMode::duplicates));
    EXPECT_EQ(tones->duplicateGroupAt(0), std::nullopt);  // only in mode "Duplicates"
    ASSERT_TRUE(tones->setMode(DependencyMode::duplicates));
    EXPECT_EQ(shown(*tones), (V{1, 3, 6, 2, 5}));
    using G = std::vector<std::optional<std::int64_t>>;
    EXPECT_EQ(groups(*tones), (G{1, 1, 1, 2, 2}));
    std::vector<bool> shading;
    for (std::size_t row = 0; row < tones->rowCount(); ++row) shading.push_back(tones->alternateGroupAt(row));
    EXPECT_EQ(shading, (std::vector<bool>{false, false, false, true, true}));

    // Name keys order whole groups; an order-number key turns groups and members.
    tones->setSortKeys({{FieldId::name, false}});
    EXPECT_EQ(shown(*tones), (V{2, 5, 1, 3, 6}));
    EXPECT_FALSE(tones->alternateGroupAt(0));
    EXPECT_TRUE(tones->alternateGroupAt(2));
    tones->setSortKeys({{FieldId::orderNr, false}});
    EXPECT_EQ(shown(*tones), (V{5, 2, 6, 3, 1}));
    tones->setSortKeys({});

    // A search narrows the mode; other modes show no groups.
    tones->setSearchText(svd::SearchField::name, "pad");
    EXPECT_EQ(shown(*tones), (V{2, 5}));
    EXPECT_EQ(groups(*tones), (G{2, 2}));
    tones->setMode(DependencyMode::all);
    EXPECT_EQ(groups(*tones), (G{std::nullopt, std::nullopt}));

    const auto regs = listOf(RecordKind::registration, model);
    regs->setMode(DependencyMode::duplicates);
    EXPECT_EQ(shown(*regs), (V{1, 2}));  // the third plays another solo tone
    const auto lives = listOf(RecordKind::liveSet, model);
    lives->setMode(DependencyMode::duplicates);
    EXPECT_EQ(lives->rowCount(), 0u);  // no two live sets are alike
}

TEST(RecordList, DuplicateGroupsCompareTheWholeBytes) {
    const std::vector<std::uint8_t> a{1, 2, 3}, b{1, 2, 3}, c{1, 2, 4}, d{1, 2}, e{1, 2, 3};
    const std::vector<std::span<const std::uint8_t>> records{a, c, b, d, e, std::span<const std::uint8_t>(d)};
    using G = std::vector<std::optional<std::size_t>>;
    EXPECT_EQ(lists::duplicateGroups(records), (G{0, std::nullopt, 0, 3, 0, 3}));
    EXPECT_TRUE(lists::duplicateGroups({}).empty());
}

TEST(RecordList, LinksLeadToTheLiveSetsAndTonesThePartsPlay) {
    FileSpec backup = fixture();
    backup.registrations.push_back({"Lost", 40, 0, PartSpec::tone(90), PartSpec::tone(5)});  // no live set 41, no tone 91
    const auto model = modelFor(backup);
    using lists::RecordLink;
    struct Case {
        RecordKind kind;
        std::int64_t orderNr;
        std::vector<RecordLink> links;
    };
    const Case cases[] = {
        {RecordKind::registration, 1,
         {{FieldId::upper, RecordKind::liveSet, 1, "Grand Piano"},
          {FieldId::lower, RecordKind::liveSet, 3, "Strings"},
          {FieldId::solo, RecordKind::tone, 1, "Saw Lead"}}},  // the drum kit preset leads nowhere
        {RecordKind::registration, 3,
         {{FieldId::upper, RecordKind::liveSet, 2, "INIT LIVESET"},
          {FieldId::lower, RecordKind::liveSet, 1, "Grand Piano"},
          {FieldId::percussion, RecordKind::tone, 4, "INIT SYNTH"}}},
        {RecordKind::registration, 6,
         {{FieldId::lower, RecordKind::liveSet, 1, "Grand Piano"}, {FieldId::percussion, RecordKind::tone, 6, "pad 1"}}},
        {RecordKind::liveSet, 1,
         {{FieldId::layer2, RecordKind::tone, 1, "Saw Lead"}, {FieldId::layer3, RecordKind::tone, 4, "INIT SYNTH"}}},
        {RecordKind::liveSet, 5, {}},  // an organ preset
        {RecordKind::tone, 1, {}},
    };
    for (const Case& c : cases) {
        const auto list = listOf(c.kind, model);
        const std::optional<std::size_t> row = list->rowOf(c.orderNr);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(lists::linksOf(*list, *row), c.links) << svd::kindInfo(c.kind).singular << ' ' << c.orderNr;
    }
}
