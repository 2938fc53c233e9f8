// The three lists on real widgets: search fields, modes, header clicks,
// selection, the tables of users, the order-number field and tab switches.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "WidgetTestSupport.h"

using namespace widgettest;
using V = std::vector<std::int64_t>;

// Drives the registration, live set and tone lists through real key presses and mouse clicks, then
// compares the rows on screen with the document model behind them. A test normally builds a backup
// and a visible window with open, fetches a controller with list, which also brings its tab to the
// front, and acts through the typing and clicking helpers. The window is the only state the tests
// share, so it has to exist before list is called. Expected rows are given as order numbers, while
// the click helpers take row positions in the current display order.
class ListControllersTest : public QObject {
    Q_OBJECT

private:
    std::shared_ptr<app::ListWindowController> window_;

    // Builds the document by hand: the spec goes through writeSVD and SVDFile, and the model keeps
    // the resulting file. The wait at the end matters because simulated clicks rely on widget
    // geometry, which is settled only once the window is up.
    void open(const svdtest::FileSpec& backup = smallBackup()) {
        auto model = std::make_shared<document::Model>();
        model->fileName = "test.svd";
        model->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(backup));
        window_ = app::ListWindowController::makeWindowController(model);
        window_->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window_->window()));
    }
    template <typename Controller>
    Controller* list() {
        auto* controller = listController<Controller>(*window_);
        // A page behind another tab is hidden and cannot take focus or show its rows, so the
        // controller's tab is made current before the test touches it.
        window_->tabViewController()->tabView()->setCurrentWidget(controller->view());
        return controller;
    }
    // Types into whatever the field already holds and does not clear it, so a test that reuses a
    // field must empty it first.
    static void typeAndReturn(platform::TextField* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The first click has no modifier and so replaces any earlier selection; the later ones hold
    // Ctrl and add to it. Rows {0, 4} thus end with exactly those two selected. Nothing is
    // scrolled here, so the rows must already lie inside the viewport.
    static void clickRows(platform::TableView* table, const std::vector<int>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QRect rect = table->visualRect(table->model()->index(rows[i], 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              rect.center());
        }
    }
    // The column's index in tableColumns doubles as the header section number, so the two must
    // stay in step. The click lands five pixels inside the section's left edge, at half the
    // header's height.
    static void clickHeader(platform::TableView* table, const QString& identifier) {
        for (std::size_t i = 0; i < table->tableColumns().size(); ++i) {
            if (table->tableColumns()[i].identifier == identifier) {
                QHeaderView* header = table->horizontalHeader();
                const int x = header->sectionViewportPosition(static_cast<int>(i)) + 5;
                QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
                return;
            }
        }
        // Reached only when no identifier matched, so a mistyped column name fails the test
        // instead of silently clicking nothing.
        QFAIL("no such column");
    }

private slots:
    // Qt Test calls this slot after each test function, also after a failed one, so no selection,
    // search or sort order leaks into the next test.
    void cleanup() { window_.reset(); }

    void returnSearchesAndTypingAloneDoesNot() {
        open();
        auto* tones = list<lists::TonesListViewController>();
        platform::TableView* table = tones->listTableView();
        tones->nameSearchField()->setFocus();
        QTest::keyClicks(tones->nameSearchField(), "pad");
        // All six tones still show although the field reads "pad": the keystrokes alone have not
        // touched the list.
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4, 5, 6}));
        QTest::keyClick(tones->nameSearchField(), Qt::Key_Return);
        QCOMPARE(shownOrderNrs(*table), (V{2, 3}));
        // The model's filtered list has to agree with the rows on screen, not just the table.
        QCOMPARE(orderNrs(tones->model()->filteredTones), (V{2, 3}));
        // Tab leaves the field without searching.
        QTest::keyClicks(tones->nameSearchField(), " 1");
        // A search for "pad 1" could match Pad 10 but not Pad 2, so both rows staying shows that
        // Tab ran no search.
        QTest::keyClick(tones->nameSearchField(), Qt::Key_Tab);
        QCOMPARE(shownOrderNrs(*table), (V{2, 3}));
        // The partial fields narrow the name field's result.
        typeAndReturn(tones->layerSearchField(0), "saw");
        QCOMPARE(shownOrderNrs(*table), (V{2}));
        QVERIFY(tones->layerSearchField(3) == nullptr);  // tones have three partials
    }

    // How the field becomes empty decides when the list refreshes: deleting the last character
    // keeps the old result until Return, while the clear button and a cut bring all rows back
    // without it.
    void backspaceToEmptyWaitsButTheClearButtonRefreshesAtOnce() {
        open();
        auto* regs = list<lists::RegistrationsListViewController>();
        platform::TableView* table = regs->listTableView();
        typeAndReturn(regs->nameSearchField(), "ba");
        QCOMPARE(shownOrderNrs(*table), (V{2}));
        QTest::keyClick(regs->nameSearchField(), Qt::Key_Backspace);
        QTest::keyClick(regs->nameSearchField(), Qt::Key_Backspace);
        QCOMPARE(regs->nameSearchField()->text(), QString());
        QCOMPARE(shownOrderNrs(*table), (V{2}));  // emptied by delete-backward: no refresh yet
        // The delete-key flag is down again once the field is empty, so it cannot colour how the
        // next command is treated.
        QVERIFY(!regs->wasLastCommandDeleteKey());
        QTest::keyClick(regs->nameSearchField(), Qt::Key_Return);
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4}));

        typeAndReturn(regs->nameSearchField(), "show");
        QCOMPARE(shownOrderNrs(*table), (V{1}));
        // The clear button has no accessor here; it is found as the field's QToolButton child,
        // which is how Qt builds a line edit's clear button.
        auto* clear = regs->nameSearchField()->findChild<QToolButton*>();
        QVERIFY(clear != nullptr);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(regs->nameSearchField()->text(), QString());
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4}));

        // Cutting the whole text refreshes at once too.
        typeAndReturn(regs->nameSearchField(), "jam");
        QCOMPARE(shownOrderNrs(*table), (V{4}));
        regs->nameSearchField()->selectAll();
        QTest::keyClick(regs->nameSearchField(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4}));
    }

    // Segments 0 to 3 stand for all, selected, in use and not in use. A mode filters within the
    // last search result, except when that result was empty.
    void modesNarrowTheLastSearch() {
        open();
        auto* lives = list<lists::LiveSetsListViewController>();
        platform::TableView* table = lives->listTableView();
        auto* modes = lives->dependencySegmentedControl();
        // Tags and segment indexes differ: a fresh list shows all rows, as segment 0 does, yet its
        // tag is 1.
        QCOMPARE(modes->selectedTag(), 1);
        modes->clickSegment(2);  // in use
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3}));
        modes->clickSegment(3);  // not in use: only the INIT live set, which nobody may use
        QCOMPARE(shownOrderNrs(*table), (V{4}));
        modes->clickSegment(0);
        typeAndReturn(lives->nameSearchField(), "st");
        QCOMPARE(shownOrderNrs(*table), (V{2, 3}));
        modes->clickSegment(1);  // selected: nothing selected yet
        QCOMPARE(shownOrderNrs(*table), V{});
        // A search that matches nothing, then a mode: the whole kind again.
        modes->clickSegment(0);
        lives->nameSearchField()->clear();
        typeAndReturn(lives->nameSearchField(), "nothing like this");
        QCOMPARE(shownOrderNrs(*table), V{});
        // The failed search is still in the field. Narrowing its empty result would leave no rows;
        // getting 1, 2 and 3 shows that the mode started from all live sets.
        modes->clickSegment(2);
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3}));
    }

    void headerClicksSortAndTheSelectionFollowsItsRecords() {
        open();
        auto* tones = list<lists::TonesListViewController>();
        platform::TableView* table = tones->listTableView();
        clickRows(table, {0, 4});  // Saw Lead, Bells
        QCOMPARE(orderNrs(tones->model()->selectedTones), (V{1, 5}));
        clickHeader(table, "name");
        QCOMPARE(shownOrderNrs(*table), (V{5, 6, 4, 3, 2, 1}));  // "Pad 2" before "Pad 10"
        QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 1);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
        // Tone 5 moved to row 0 and tone 1 to row 5. The selected rows changed from 0 and 4, while
        // the selected records in the model stayed 1 and 5.
        QCOMPARE(table->selectedRowIndexes(), (std::vector<std::size_t>{0, 5}));
        QCOMPARE(orderNrs(tones->model()->selectedTones), (V{1, 5}));
        clickHeader(table, "name");
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4, 6, 5}));
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // A new primary key keeps the earlier one behind it.
        clickHeader(table, "partial1");
        // The descriptors use record keys, not column identifiers: "partial1" sorts by
        // partial1Name and "name" by toneName. The name key keeps the descending direction from
        // its second click. The row order happens to equal the previous one, so this comparison is
        // what shows the new primary key.
        const foundation::SortDescriptors expected{{"partial1Name", true}, {"toneName", false}};
        QCOMPARE(table->sortDescriptors(), expected);
        QCOMPARE(shownOrderNrs(*table), (V{1, 2, 3, 4, 6, 5}));
        // The sort order holds across a search.
        typeAndReturn(tones->nameSearchField(), "pad");
        // Pad 10 stays above Pad 2, as before the search; ascending names would have given 3, 2.
        QCOMPARE(shownOrderNrs(*table), (V{2, 3}));
    }

    // Tones 2 and 3 are selected, then a search hides tone 3. Clearing the table's selection may
    // remove only what the table shows, so tone 2 goes and tone 3 remains in the model.
    void selectionOfHiddenRecordsIsKept() {
        open();
        auto* tones = list<lists::TonesListViewController>();
        platform::TableView* table = tones->listTableView();
        clickRows(table, {1, 2});  // Pad 10, Pad 2
        typeAndReturn(tones->nameSearchField(), "10");
        QCOMPARE(shownOrderNrs(*table), (V{2}));
        QCOMPARE(table->selectedRowIndexes(), (std::vector<std::size_t>{0}));
        table->clearSelection();
        QCOMPARE(orderNrs(tones->model()->selectedTones), (V{3}));
        tones->nameSearchField()->clear();
        QTest::keyClick(tones->nameSearchField(), Qt::Key_Return);
        // With all rows back, tone 3 sits at row 2 and is highlighted again from the model's
        // selection.
        QCOMPARE(table->selectedRowIndexes(), (std::vector<std::size_t>{2}));
    }

    void liveSetsListTheirRegistrations() {
        open();
        auto* lives = list<lists::LiveSetsListViewController>();
        // Live set 3 is Show's lower and Jam's upper part; live set 1 is Show's upper and Jam's lower part.
        clickRows(lives->listTableView(), {2});
        QCOMPARE(orderNrs(lives->regsTableData()), (V{1, 4}));
        QCOMPARE(shownOrderNrs(*lives->regsTableView()), (V{1, 4}));
        // The plain first click drops live set 3. Live set 1 brings registrations 1 and 4 and live
        // set 2 brings 2; the result is one merged list in order-number order.
        clickRows(lives->listTableView(), {0, 1});
        QCOMPARE(shownOrderNrs(*lives->regsTableView()), (V{1, 2, 4}));
        // A header click sorts only that table.
        clickHeader(lives->regsTableView(), "name");
        // By name the order is Ballad, Jam, Show, hence 2, 4, 1.
        QCOMPARE(shownOrderNrs(*lives->regsTableView()), (V{2, 4, 1}));
        QCOMPARE(shownOrderNrs(*lives->listTableView()), (V{1, 2, 3, 4}));
        // Selecting a row there changes nothing else.
        clickRows(lives->regsTableView(), {0});
        QCOMPARE(orderNrs(lives->model()->selectedLiveSets), (V{1, 2}));
        lives->listTableView()->clearSelection();
        QCOMPARE(lives->regsTableView()->model()->rowCount(), 0);
    }

    void tonesListTheirUsersAndTheCheckBoxWidens() {
        open();
        auto* tones = list<lists::TonesListViewController>();
        // Tone 2: solo of Jam (4), played twice by live set 2, which Ballad (2) uses.
        clickRows(tones->listTableView(), {1});
        // Live set 2 plays the tone twice but is listed once.
        QCOMPARE(shownOrderNrs(*tones->livesTableView()), (V{2}));
        QCOMPARE(shownOrderNrs(*tones->regsTableView()), (V{4}));
        QTest::mouseClick(tones->livesRegsCheckButton(), Qt::LeftButton);
        QVERIFY(tones->livesRegsCheckButton()->isOn());
        // With the box on, registrations that reach the tone through a live set join the direct
        // users: Ballad comes in by way of live set 2, next to Jam. The live set table is
        // unaffected.
        QCOMPARE(shownOrderNrs(*tones->regsTableView()), (V{2, 4}));
        QCOMPARE(shownOrderNrs(*tones->livesTableView()), (V{2}));
        QTest::mouseClick(tones->livesRegsCheckButton(), Qt::LeftButton);
        QCOMPARE(shownOrderNrs(*tones->regsTableView()), (V{4}));
        tones->listTableView()->clearSelection();
        QCOMPARE(tones->regsTableView()->model()->rowCount(), 0);
        QCOMPARE(tones->livesTableView()->model()->rowCount(), 0);
    }

    void cellsCarryTheirColours() {
        open(smallBackup("JP50"));
        auto* regs = list<lists::RegistrationsListViewController>();
        const QAbstractItemModel* model = regs->listTableView()->model();
        const QPalette palette = regs->listTableView()->palette();
        // Reads the colour as the view would, through the model's foreground role. The expected
        // named colours are resolved against the table's own palette, so the test does not depend
        // on a fixed theme.
        const auto colour = [&](int row, int column) { return model->index(row, column).data(Qt::ForegroundRole).value<QColor>(); };
        QCOMPARE(model->index(0, 3).data().toString(), QString("NOT USED"));
        QCOMPARE(colour(0, 3), platform::namedColor(lists::Color::secondaryLabelColor, palette));
        QCOMPARE(colour(0, 5), platform::namedColor(lists::Color::systemBlueColor, palette));
        QCOMPARE(colour(2, 0), palette.color(QPalette::Text));
        // Colour is chosen per cell, not per row: column 0 of this row has the normal text colour
        // and column 1 the secondary one.
        QCOMPARE(colour(2, 1), platform::namedColor(lists::Color::secondaryLabelColor, palette));
        auto* tones = list<lists::TonesListViewController>();
        QCOMPARE(tones->listTableView()->model()->index(0, 3).data(Qt::ForegroundRole).value<QColor>(),
                 platform::namedColor(lists::Color::systemPurpleColor, palette));
    }

    // A typed order number scrolls its row to the second visible place, leaving one row above it.
    // Tone 100 is row 99, so row 98 goes to the top and the scroll bar stands at 98 row heights,
    // counted in pixels.
    void orderNumbersScrollTheirRowToSecondPlace() {
        svdtest::FileSpec backup;
        for (int i = 1; i <= 300; ++i) backup.tones.push_back({"Tone " + std::to_string(i)});
        open(backup);
        // The small window keeps most of the 300 rows out of view, so the list has room to scroll.
        window_->window()->resize(900, 500);
        auto* tones = list<lists::TonesListViewController>();
        platform::TableView* table = tones->listTableView();
        const int rowHeight = table->rowHeight(0);
        typeAndReturn(tones->orderTextField(), "100");
        QCOMPARE(table->verticalScrollBar()->value(), 98 * rowHeight);
        QCOMPARE(table->rowAt(0), 98);
        // One pixel below the first row's height falls inside the second visible row.
        QCOMPARE(table->rowAt(rowHeight + 1), 99);
        // Not a number: nothing moves. A number nobody shows: back to the top.
        tones->orderTextField()->clear();
        typeAndReturn(tones->orderTextField(), " 7");
        // Tone 7 exists, so a scroll would have shown; the leading space is enough for the entry
        // not to count as a number.
        QCOMPARE(table->verticalScrollBar()->value(), 98 * rowHeight);
        tones->orderTextField()->clear();
        typeAndReturn(tones->orderTextField(), "+900");
        // "+900" does count as a number, but the tones end at 300.
        QCOMPARE(table->verticalScrollBar()->value(), 0);
        // The jump follows the current row order.
        clickHeader(table, "orderNr");
        clickHeader(table, "orderNr");  // descending: tone 300 first
        tones->orderTextField()->clear();
        typeAndReturn(tones->orderTextField(), "290");
        // In descending order tone 300 is row 0, so tone 290 is row 10, and that row must be in
        // second place.
        QCOMPARE(table->rowAt(rowHeight + 1), 10);
        QVERIFY(tones->model()->selectedTones.empty());  // the jump never selects
    }

    // Only the current tab's constraint may be active. Its effect is visible as a minimum width on
    // that tab's view, which falls back to 0 when another tab takes over.
    void tabSwitchesMoveTheLayoutConstraint() {
        open();
        const auto& items = window_->tabViewController()->tabViewItems();
        QTabWidget* tabs = window_->tabViewController()->tabView();
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(items[0]->breakingLayoutConstraint()->isActive());
        QVERIFY(!items[1]->breakingLayoutConstraint()->isActive());
        QVERIFY(!items[2]->breakingLayoutConstraint()->isActive());
        tabs->setCurrentIndex(2);
        QVERIFY(!items[0]->breakingLayoutConstraint()->isActive());
        QVERIFY(!items[1]->breakingLayoutConstraint()->isActive());
        QVERIFY(items[2]->breakingLayoutConstraint()->isActive());
        QVERIFY(items[2]->view()->minimumWidth() > 0);
        QCOMPARE(items[0]->view()->minimumWidth(), 0);
        // Switching tabs changes nothing in the document.
        clickRows(items[2]->listTableView(), {0});
        tabs->setCurrentIndex(0);
        QCOMPARE(items[0]->model()->selectedRegistrations.size(), 0U);
        // The tone was picked on the third tab but is read through the first tab's controller, so
        // the selection belongs to the document and not to a tab.
        QCOMPARE(items[0]->model()->selectedTones.size(), 1U);
    }

    void aLayoutPassGivesTheMainTableTheKeyboardFocus() {
        open();
        // A widget reports focus only while its window is active, so the window is activated
        // before any focus check.
        QApplication::setActiveWindow(window_->window());
        auto* regs = list<lists::RegistrationsListViewController>();
        regs->nameSearchField()->setFocus();
        QTRY_VERIFY(regs->nameSearchField()->hasFocus());
        // The size must really change, or Qt sends no resize and no layout pass follows. Focus
        // moves while events are processed, which is why the checks poll instead of comparing
        // once.
        window_->window()->resize(window_->window()->width() + 40, window_->window()->height() + 20);
        QTRY_VERIFY(regs->listTableView()->hasFocus());
    }

    void keyboardCommandsReachTheShownList() {
        open();
        QApplication::setActiveWindow(window_->window());
        QTabWidget* tabs = window_->tabViewController()->tabView();
        // Keys go to the window rather than to a field, so the window has to route them. Alt with
        // a digit is one-based: Alt+3 opens tab index 2.
        QTest::keyClick(window_->window(), Qt::Key_3, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        // Uses listController directly, because list would switch to the tab itself and hide
        // whether the shortcut had done so.
        auto* tones = listController<lists::TonesListViewController>(*window_);
        QTest::keyClick(window_->window(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(tones->nameSearchField()->hasFocus());
        QTest::keyClick(window_->window(), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(tones->orderTextField()->hasFocus());
        QTest::keyClick(window_->window(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    void anEmptyWindowKeepsItsTitleUntilAFileArrives() {
        window_ = app::ListWindowController::makeWindowController();
        QCOMPARE(window_->window()->windowTitle(), QString("Open a Jupiter-80/50 SVD file"));
        QVERIFY(!window_->hasLoadedModel());
        // open is no use here, since it sets a file name and hands the model over when the window
        // is made. This test needs a nameless model that arrives later.
        auto model = std::make_shared<document::Model>();
        model->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(smallBackup()));
        window_->loadModel(model);  // no file name: the title stays
        QCOMPARE(window_->window()->windowTitle(), QString("Open a Jupiter-80/50 SVD file"));
        QVERIFY(window_->hasLoadedModel());
        // The four registrations are in the table although the window was never shown, so loading
        // alone fills the list.
        QCOMPARE(window_->tabViewController()->tabViewItems()[0]->listTableView()->model()->rowCount(), 4);
    }
};

// Supplies main with the application object that widgets need and runs the private slots as tests.
// The moc include after it is required because a Q_OBJECT class is defined in a source file.
QTEST_MAIN(ListControllersTest)
#include "ListControllersTest.moc"
