// The three lists on real widgets: search fields, modes, header clicks,
// selection, the tables of users, the order-number field and the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "WidgetTestSupport.h"
#include "app/DocumentWindow.h"
#include "gui/ListPage.h"

using namespace widgettest;
using svd::RecordKind;
using V = std::vector<std::int64_t>;

class ListPageTest : public QObject {
    Q_OBJECT

private:
    QPointer<app::DocumentWindow> window_;
    std::shared_ptr<document::Document> document_;

    void open(const svdtest::FileSpec& backup = smallBackup()) {
        document_ = std::make_shared<document::Document>();
        document_->fileName = "test.svd";
        document_->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(backup));
        window_ = new app::DocumentWindow;
        window_->setDocument(document_, "/music/test.svd");
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    // The page of `kind`, shown.
    gui::ListPage* page(RecordKind kind) {
        gui::ListPage* page = window_->page(kind);
        window_->tabs()->setCurrentWidget(page);
        return page;
    }
    V selectedTones() const { return orderNrs(document_->selectedTones); }

private slots:
    void cleanup() { delete window_.data(); }

    void returnSearchesAndTypingAloneDoesNot() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QLineEdit* name = field(tones, "nameSearchField");
        name->setFocus();
        QTest::keyClicks(name, "pad");
        QCOMPARE(shownOrderNrs(table(tones)), (V{1, 2, 3, 4, 5, 6}));
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(shownOrderNrs(table(tones)), (V{2, 3}));
        // Tab leaves the field without searching.
        QTest::keyClicks(name, " 1");
        QTest::keyClick(name, Qt::Key_Tab);
        QCOMPARE(shownOrderNrs(table(tones)), (V{2, 3}));
        // The partial fields narrow the name field's result.
        typeAndReturn(field(tones, "part1SearchField"), "saw");
        QCOMPARE(shownOrderNrs(table(tones)), (V{2}));
        QVERIFY(tones->findChild<QLineEdit*>("part4SearchField") == nullptr);  // tones have three partials
    }

    // However a field became empty, it filters nothing at once.
    void aFieldThatLooksEmptyFiltersNothing_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"backspace", "clear button", "cut", "escape", "clear filters"}) QTest::newRow(how) << how;
    }
    void aFieldThatLooksEmptyFiltersNothing() {
        QFETCH(QString, how);
        open();
        gui::ListPage* regs = page(RecordKind::registration);
        QLineEdit* name = field(regs, "nameSearchField");
        QLineEdit* order = field(regs, "orderNumberField");
        typeAndReturn(name, "ba");
        QCOMPARE(shownOrderNrs(table(regs)), (V{2}));
        QTest::keyClicks(order, "2");
        name->setFocus();
        if (how == "backspace") {
            QTest::keyClick(name, Qt::Key_Backspace);
            QCOMPARE(shownOrderNrs(table(regs)), (V{2}));  // still text: Return decides
            QTest::keyClick(name, Qt::Key_Backspace);
        } else if (how == "clear button") {
            QTest::mouseClick(name->findChild<QToolButton*>(), Qt::LeftButton);
        } else if (how == "cut") {
            name->selectAll();
            QTest::keyClick(name, Qt::Key_X, Qt::ControlModifier);
        } else if (how == "escape") {
            QTest::keyClick(name, Qt::Key_Escape);
        } else {
            QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(order->text(), QString());  // Clear Filters empties the order number too
        }
        QCOMPARE(name->text(), QString());
        QCOMPARE(shownOrderNrs(table(regs)), (V{1, 2, 3, 4}));
    }

    void modesShowTheirRecordsOfTheWholeKindNarrowedByTheSearch() {
        open();
        gui::ListPage* lives = page(RecordKind::liveSet);
        QVERIFY(child<QAbstractButton>(lives, "modeAll")->isChecked());
        clickMode(lives, "modeInUse");
        QCOMPARE(shownOrderNrs(table(lives)), (V{1, 2, 3}));
        clickMode(lives, "modeNotInUse");  // only the INIT live set, which nobody may use
        QCOMPARE(shownOrderNrs(table(lives)), (V{4}));
        clickMode(lives, "modeAll");
        typeAndReturn(field(lives, "nameSearchField"), "st");
        QCOMPARE(shownOrderNrs(table(lives)), (V{2, 3}));
        clickMode(lives, "modeSelected");  // nothing selected yet
        QCOMPARE(shownOrderNrs(table(lives)), V{});
        clickMode(lives, "modeInUse");
        QCOMPARE(shownOrderNrs(table(lives)), (V{2, 3}));
    }

    void aSearchThatMatchedNothingStaysEmptyUnderEveryMode() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        typeAndReturn(field(tones, "nameSearchField"), "nothing like this");
        for (const char* mode : {"modeInUse", "modeNotInUse", "modeSelected", "modeAll"}) {
            clickMode(tones, mode);
            QVERIFY2(shownOrderNrs(table(tones)).empty(), mode);
        }
    }

    void anEmptySearchInSelectedModeThenAllShowsAll() {
        open();
        gui::ListPage* regs = page(RecordKind::registration);
        clickRows(table(regs), {0, 3});
        clickMode(regs, "modeSelected");
        QCOMPARE(shownOrderNrs(table(regs)), (V{1, 4}));
        QLineEdit* name = field(regs, "nameSearchField");
        name->setFocus();
        QTest::keyClick(name, Qt::Key_Return);
        clickMode(regs, "modeAll");
        QCOMPARE(shownOrderNrs(table(regs)), (V{1, 2, 3, 4}));
        QCOMPARE(selectedRows(table(regs)), (std::vector<int>{0, 3}));
    }

    void registrationsOfferNoUseModesAndAJupiter50NoLowerSearch() {
        open(smallBackup("JP50"));
        gui::ListPage* regs = page(RecordKind::registration);
        for (const char* mode : {"modeInUse", "modeNotInUse"}) {
            auto* button = child<QAbstractButton>(regs, mode);
            QVERIFY(!button->isEnabled());
            QVERIFY(!button->toolTip().isEmpty());
        }
        QVERIFY(child<QAbstractButton>(regs, "modeSelected")->isEnabled());
        QVERIFY(!field(regs, "part2SearchField")->isEnabled());
        QVERIFY(field(regs, "part1SearchField")->isEnabled());
        QVERIFY(child<QAbstractButton>(page(RecordKind::tone), "modeInUse")->isEnabled());
    }

    void headerClicksSortWithoutResetAndTheSelectionFollowsItsRecords() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* tonesTable = table(tones);
        clickRows(tonesTable, {0, 4});  // Saw Lead, Bells
        QCOMPARE(selectedTones(), (V{1, 5}));
        QSignalSpy resets(tonesTable->model(), &QAbstractItemModel::modelReset);
        clickHeader(tonesTable, 1);
        QCOMPARE(shownOrderNrs(tonesTable), (V{5, 6, 4, 3, 2, 1}));  // "Pad 2" before "Pad 10"
        QCOMPARE(tonesTable->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(tonesTable->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(selectedRows(tonesTable), (std::vector<int>{0, 5}));
        QCOMPARE(resets.count(), 0);
        QCOMPARE(selectedTones(), (V{1, 5}));
        clickHeader(tonesTable, 1);
        QCOMPARE(shownOrderNrs(tonesTable), (V{1, 2, 3, 4, 6, 5}));
        QCOMPARE(tonesTable->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // A new primary key keeps the earlier one behind it: the partials
        // are all "Saw" but for tone 1, so the names still decide.
        clickHeader(tonesTable, 2);
        QCOMPARE(tonesTable->horizontalHeader()->sortIndicatorSection(), 2);
        QCOMPARE(shownOrderNrs(tonesTable), (V{1, 2, 3, 4, 6, 5}));
        // The sort order holds across a search.
        typeAndReturn(field(tones, "nameSearchField"), "pad");
        QCOMPARE(shownOrderNrs(tonesTable), (V{2, 3}));
    }

    void sortingIsReachableFromTheKeyboard() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        auto* menu = window_->findChild<QMenu*>("sortMenu");
        QVERIFY(menu != nullptr);
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 8);  // five columns, then the two directions
        QCOMPARE(menu->actions()[1]->text(), QString("Name"));
        QVERIFY(!menu->findChild<QAction*>("sortAscendingAction")->isEnabled());  // unsorted
        menu->actions()[1]->trigger();
        QCOMPARE(shownOrderNrs(table(tones)), (V{5, 6, 4, 3, 2, 1}));
        QCOMPARE(table(tones)->horizontalHeader()->sortIndicatorSection(), 1);
        // The menu shows the sort and its direction, and turns it.
        emit menu->aboutToShow();
        QStringList checked;
        for (const QAction* action : menu->actions()) {
            if (action->isChecked()) checked << action->text();
        }
        QCOMPARE(checked, (QStringList{"Name", "&Ascending"}));
        menu->findChild<QAction*>("sortDescendingAction")->trigger();
        QCOMPARE(shownOrderNrs(table(tones)), (V{1, 2, 3, 4, 6, 5}));
        emit menu->aboutToShow();
        QVERIFY(menu->findChild<QAction*>("sortDescendingAction")->isChecked());
        // Tab leaves the table instead of walking its cells.
        QVERIFY(!table(tones)->tabKeyNavigation());
    }

    void selectionOfHiddenRecordsIsKept() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        clickRows(table(tones), {1, 2});  // Pad 10, Pad 2
        QLineEdit* name = field(tones, "nameSearchField");
        typeAndReturn(name, "10");
        QCOMPARE(shownOrderNrs(table(tones)), (V{2}));
        QCOMPARE(selectedRows(table(tones)), std::vector<int>{0});
        table(tones)->clearSelection();
        QCOMPARE(selectedTones(), (V{3}));
        name->clear();
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(selectedRows(table(tones)), std::vector<int>{2});
    }

    void liveSetsListTheirRegistrationsAndTheUsersTableKeepsItsSort() {
        open();
        gui::ListPage* lives = page(RecordKind::liveSet);
        QTableView* users = table(lives, "registrationUsersTable");
        // Live set 3 is Show's lower and Jam's upper part; live set 1 is Show's upper and Jam's lower part.
        clickRows(table(lives), {2});
        QCOMPARE(shownOrderNrs(users), (V{1, 4}));
        clickRows(table(lives), {0, 1});
        QCOMPARE(shownOrderNrs(users), (V{1, 2, 4}));
        // A header click sorts only that table, and the sort holds for later selections.
        clickHeader(users, 1);
        QCOMPARE(shownOrderNrs(users), (V{2, 4, 1}));
        QCOMPARE(shownOrderNrs(table(lives)), (V{1, 2, 3, 4}));
        clickRows(table(lives), {2});
        QCOMPARE(shownOrderNrs(users), (V{4, 1}));  // Jam, Show
        QCOMPARE(users->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(users->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // Selecting a row there changes nothing else.
        clickRows(users, {0});
        QCOMPARE(orderNrs(document_->selectedLiveSets), (V{3}));
        table(lives)->clearSelection();
        QCOMPARE(users->model()->rowCount(), 0);
    }

    void usersFollowASearchThatHidesTheSelection() {
        open();
        gui::ListPage* lives = page(RecordKind::liveSet);
        QTableView* users = table(lives, "registrationUsersTable");
        clickRows(table(lives), {2});  // "Stack": Show and Jam
        QCOMPARE(shownOrderNrs(users), (V{1, 4}));
        typeAndReturn(field(lives, "nameSearchField"), "jazz");
        QCOMPARE(shownOrderNrs(users), V{});
        field(lives, "nameSearchField")->clear();
        QTest::keyClick(field(lives, "nameSearchField"), Qt::Key_Return);
        QCOMPARE(shownOrderNrs(users), (V{1, 4}));

        // On the tones tab the check box keeps following the shown selection.
        gui::ListPage* tones = page(RecordKind::tone);
        clickRows(table(tones), {1});
        typeAndReturn(field(tones, "nameSearchField"), "bells");
        QTest::mouseClick(child<QCheckBox>(tones, "includeLiveSetRegistrations"), Qt::LeftButton);
        QCOMPARE(shownOrderNrs(table(tones, "registrationUsersTable")), V{});
        QCOMPARE(shownOrderNrs(table(tones, "liveSetUsersTable")), V{});
        QTest::mouseClick(child<QAbstractButton>(tones, "modeSelected"), Qt::LeftButton);
        QCOMPARE(shownOrderNrs(table(tones)), V{});
    }

    void tonesListTheirUsersAndTheCheckBoxWidens() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* regs = table(tones, "registrationUsersTable");
        QTableView* lives = table(tones, "liveSetUsersTable");
        auto* check = child<QCheckBox>(tones, "includeLiveSetRegistrations");
        // Tone 2: solo of Jam (4), played twice by live set 2, which Ballad (2) uses.
        clickRows(table(tones), {1});
        QCOMPARE(shownOrderNrs(lives), (V{2}));
        QCOMPARE(shownOrderNrs(regs), (V{4}));
        QTest::mouseClick(check, Qt::LeftButton);
        QVERIFY(check->isChecked());
        QCOMPARE(shownOrderNrs(regs), (V{2, 4}));
        QCOMPARE(shownOrderNrs(lives), (V{2}));
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(shownOrderNrs(regs), (V{4}));
        table(tones)->clearSelection();
        QCOMPARE(regs->model()->rowCount(), 0);
        QCOMPARE(lives->model()->rowCount(), 0);
    }

    void aJumpSelectsTheFoundRecordAndTheUsersSayWhoseTheyAre() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* lives = table(tones, "liveSetUsersTable");
        auto* livesTitle = child<QLabel>(tones, "liveSetUsersTableTitle");
        auto* regsTitle = child<QLabel>(tones, "registrationUsersTableTitle");
        clickRows(table(tones), {1});
        QCOMPARE(livesTitle->text(), QString("Used by: tone 2 Pad 10 · 1 live set"));
        // Ctrl+L, 1, Return: tone 1 alone is selected, and the users are its.
        QTest::keyClick(window_, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(selectedRows(table(tones)), std::vector<int>{0});
        QCOMPARE(shownOrderNrs(lives), (V{1, 3}));
        QCOMPARE(livesTitle->text(), QString("Used by: tone 1 Saw Lead · 2 live sets"));
        QCOMPARE(regsTitle->text(), QString("Used by: tone 1 Saw Lead · %1 registration%2")
                                        .arg(table(tones, "registrationUsersTable")->model()->rowCount())
                                        .arg(table(tones, "registrationUsersTable")->model()->rowCount() == 1 ? "" : "s"));
        QCOMPARE(lives->accessibleName(), livesTitle->text());
        clickRows(table(tones), {0, 1, 2});
        QCOMPARE(livesTitle->text(), QString("Used by the 3 selected tones · 3 live sets"));
        table(tones)->clearSelection();
        QVERIFY(livesTitle->text().startsWith("Used by live sets"));
    }

    void cellsCarryTheirColoursAndSayWhatTheyMean() {
        open(smallBackup("JP50"));
        const QAbstractItemModel* model = table(page(RecordKind::registration))->model();
        const QPalette palette = QApplication::palette();
        const auto colour = [&](int row, int column) {
            return model->index(row, column).data(Qt::ForegroundRole).value<QColor>();
        };
        QCOMPARE(model->index(0, 3).data().toString(), QString("NOT USED"));
        QCOMPARE(colour(0, 3), palette.color(QPalette::PlaceholderText));
        QCOMPARE(colour(2, 0), palette.color(QPalette::Text));
        QCOMPARE(colour(2, 1), palette.color(QPalette::PlaceholderText));
        QVERIFY(colour(0, 5) != palette.color(QPalette::Text));  // a drum kit
        QVERIFY(model->index(0, 5).data(Qt::ToolTipRole).toString().contains("drum kit"));
        QVERIFY(!model->index(0, 1).data(Qt::ToolTipRole).isValid());
        const QAbstractItemModel* tones = table(page(RecordKind::tone))->model();
        QVERIFY(tones->index(0, 3).data(Qt::ToolTipRole).toString().contains("PCM wave"));
    }

    void orderNumbersMakeTheirRowCurrentAtSecondPlace() {
        svdtest::FileSpec backup;
        for (int i = 1; i <= 300; ++i) backup.tones.push_back({"Tone " + std::to_string(i)});
        open(backup);
        window_->resize(900, 500);
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* tonesTable = table(tones);
        QLineEdit* order = field(tones, "orderNumberField");
        const int rowHeight = tonesTable->rowHeight(0);
        typeAndReturn(order, "100");
        QCOMPARE(tonesTable->verticalScrollBar()->value(), 98 * rowHeight);
        QCOMPARE(tonesTable->rowAt(rowHeight + 1), 99);
        QCOMPARE(tonesTable->currentIndex().row(), 99);
        // The field takes only what reads as an order number.
        for (const auto& [typed, kept] : {std::pair{" 7", "7"}, std::pair{"x", ""}, std::pair{"+9-0", "+90"},
                                          std::pair{"1.5", "15"}, std::pair{"-", "-"}}) {
            order->clear();
            QTest::keyClicks(order, typed);
            QCOMPARE(order->text(), QString(kept));
        }
        // A number nobody shows: nothing moves, and the status bar says why.
        order->clear();
        typeAndReturn(order, "100");
        order->clear();
        typeAndReturn(order, "+900");
        QCOMPARE(tonesTable->verticalScrollBar()->value(), 98 * rowHeight);
        QVERIFY(window_->statusBar()->currentMessage().contains("no tone 900"));
        // A record the search hides is named as hidden.
        typeAndReturn(field(tones, "nameSearchField"), "Tone 1");
        order->clear();
        typeAndReturn(order, "2");
        QVERIFY(window_->statusBar()->currentMessage().contains("hides tone 2"));
        field(tones, "nameSearchField")->clear();
        QTest::keyClick(field(tones, "nameSearchField"), Qt::Key_Return);
        // The jump follows the current row order.
        clickHeader(tonesTable, 0);
        clickHeader(tonesTable, 0);  // descending: tone 300 first
        order->clear();
        typeAndReturn(order, "+290");
        QCOMPARE(tonesTable->rowAt(rowHeight + 1), 10);
        // The found record is the one selection and the current row.
        QCOMPARE(selectedRows(tonesTable), std::vector<int>{10});
        QCOMPARE(tonesTable->currentIndex().row(), 10);
        // A sort keeps it in view, far as it moves.
        clickHeader(tonesTable, 0);
        QCOMPARE(selectedRows(tonesTable), std::vector<int>{289});
        QVERIFY(tonesTable->viewport()->rect().contains(tonesTable->visualRect(tonesTable->model()->index(289, 0)).center()));
    }

    void keyboardCommandsReachTheShownList() {
        open();
        QApplication::setActiveWindow(window_);
        QTest::keyClick(window_, Qt::Key_3, Qt::AltModifier);
        QCOMPARE(window_->tabs()->currentIndex(), 2);
        gui::ListPage* tones = window_->page(RecordKind::tone);
        QTRY_VERIFY(table(tones)->hasFocus());
        QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(field(tones, "nameSearchField")->hasFocus());
        QTest::keyClick(window_, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(field(tones, "orderNumberField")->hasFocus());
        QTest::keyClick(window_, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(window_->tabs()->currentIndex(), 0);
        // Switching tabs changes nothing in the document.
        clickRows(table(page(RecordKind::tone)), {0});
        window_->tabs()->setCurrentIndex(0);
        QVERIFY(document_->selectedRegistrations.empty());
        QCOMPARE(document_->selectedTones.size(), 1U);
    }

    void anEmptyWindowKeepsItsTitleUntilAFileArrives() {
        window_ = new app::DocumentWindow;
        QCOMPARE(window_->windowTitle(), QString("Open a Jupiter-80/50 SVD file"));
        QVERIFY(!window_->hasDocument());
        QCOMPARE(table(window_->page(RecordKind::registration))->model()->rowCount(), 0);
    }
};

QTEST_MAIN(ListPageTest)
#include "ListPageTest.moc"
