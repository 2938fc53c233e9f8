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
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "WidgetTestSupport.h"
#include "app/DocumentWindow.h"
#include "gui/FilterHeader.h"
#include "gui/ListPage.h"
#include "gui/Palette.h"
#include "gui/Translations.h"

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

    // Each search field of `page` lies under its own column, as wide as it;
    // a field of a hidden column is hidden.
    static void checkFieldsFollowTheirColumns(const gui::ListPage* page) {
        QHeaderView* header = table(page)->horizontalHeader();
        const auto columns = svd::fields(page->kind());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i].searchField) continue;
            const QString name = gui::searchFieldObjectName(*columns[i].searchField);
            auto* edit = page->findChild<QLineEdit*>(name);
            const int section = static_cast<int>(i);
            if (header->isSectionHidden(section)) {
                QVERIFY2(!edit->isVisible(), qPrintable(name));
                continue;
            }
            QVERIFY2(edit->isVisible(), qPrintable(name));
            const QRect column(header->sectionViewportPosition(section), 0, header->sectionSize(section), 1);
            QVERIFY2(edit->x() == column.x() && edit->width() == column.width(),
                     qPrintable(QString("%1 at %2+%3, its column at %4+%5")
                                    .arg(name).arg(edit->x()).arg(edit->width()).arg(column.x()).arg(column.width())));
            QVERIFY2(edit->y() >= header->viewport()->geometry().bottom(), qPrintable(name));  // below the titles
            QVERIFY2(edit->geometry().bottom() <= header->rect().bottom(), qPrintable(name));
        }
    }

    // Drags with the left button held in `widget` from `from` to `to`.
    static void drag(QWidget* widget, QPoint from, QPoint to) {
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    }

    // The header's context menu, as a right click opens it.
    static QMenu* columnsMenu(const gui::ListPage* page) {
        QHeaderView* header = table(page)->horizontalHeader();
        qDeleteAll(header->findChildren<QMenu*>("columnsMenu"));  // the ones closed before
        const QPoint at(5, header->viewport()->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, header->viewport()->mapToGlobal(at));
        QApplication::sendEvent(header->viewport(), &event);
        QMenu* menu = header->findChild<QMenu*>("columnsMenu");
        if (menu == nullptr) qFatal("no columns menu");
        return menu;
    }
    static void chooseColumn(const gui::ListPage* page, const char* key, bool shown) {
        QMenu* menu = columnsMenu(page);
        auto* action = menu->findChild<QAction*>(QStringLiteral("showColumn_") + key);
        QVERIFY2(action != nullptr, key);
        QVERIFY2(action->isChecked() != shown, key);
        action->trigger();
        menu->close();
    }

private slots:
    void initTestCase() {
        // Counted texts as an English reader writes them: "1 live set", "3 live sets".
        gui::installTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
    }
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

    // The search fields sit in the header under their columns and follow
    // them, however the columns change.
    void searchFieldsFollowTheirColumns_data() {
        QTest::addColumn<QString>("how");
        for (const char* how : {"as opened", "resized", "moved", "hidden", "scrolled"}) QTest::newRow(how) << how;
    }
    void searchFieldsFollowTheirColumns() {
        QFETCH(QString, how);
        open();
        window_->resize(900, 500);
        gui::ListPage* regs = page(RecordKind::registration);
        QTableView* regsTable = table(regs);
        QHeaderView* header = regsTable->horizontalHeader();
        QTest::qWait(0);
        const int upper = 2;  // #, Registration, Upper, Lower, Solo, Percussion
        if (how == "resized") {
            // The border between Upper and Lower, dragged 70 pixels right.
            const int border = header->sectionViewportPosition(upper) + header->sectionSize(upper) - 1;
            const int before = header->sectionSize(upper);
            drag(header->viewport(), QPoint(border, 5), QPoint(border + 70, 5));
            QCOMPARE(header->sectionSize(upper), before + 70);
        } else if (how == "moved") {
            // Solo dragged before Upper.
            const int solo = 4;
            const QPoint from(header->sectionViewportPosition(solo) + 20, 5);
            drag(header->viewport(), from, QPoint(header->sectionViewportPosition(upper) + 5, 5));
            QCOMPARE(header->visualIndex(solo), upper);
        } else if (how == "hidden") {
            chooseColumn(regs, "upper", false);
            QVERIFY(header->isSectionHidden(upper));
        } else if (how == "scrolled") {
            for (int i = 0; i < header->count(); ++i) header->resizeSection(i, 300);
            QTest::qWait(0);  // the scroll range follows the widths
            regsTable->horizontalScrollBar()->setValue(regsTable->horizontalScrollBar()->maximum());
            QVERIFY(header->offset() > 0);
        }
        QTest::qWait(20);  // the header drawn as it now stands
        checkFieldsFollowTheirColumns(regs);
        // The column titles still sort on a click.
        if (how != "scrolled") {
            clickHeader(regsTable, 1);
            QCOMPARE(shownOrderNrs(regsTable), (V{2, 3, 4, 1}));
        }
        if (how == "hidden") chooseColumn(regs, "upper", true);
    }

    // Down in a search field goes on into the list.
    void downInASearchFieldMovesIntoTheTable() {
        open();
        QApplication::setActiveWindow(window_);
        gui::ListPage* tones = page(RecordKind::tone);
        QLineEdit* name = field(tones, "nameSearchField");
        typeAndReturn(name, "pad");
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClick(name, Qt::Key_Down);
        QTRY_VERIFY(table(tones)->hasFocus());
        QCOMPARE(table(tones)->currentIndex().row(), 0);
        QCOMPARE(selectedTones(), V{});  // going into the list selects nothing
        QTest::keyClick(table(tones), Qt::Key_Down);
        QCOMPARE(selectedTones(), (V{3}));  // the second of Pad 10, Pad 2
    }

    // Columns are hidden and shown from the header's context menu, the
    // choice remembered; a JUPITER-50 hides its Lower column by default.
    void columnsAreShownAsChosen() {
        QSettings().remove("columns");
        open(smallBackup("JP50"));
        gui::ListPage* regs = page(RecordKind::registration);
        QHeaderView* header = table(regs)->horizontalHeader();
        const int lower = 3;
        const int solo = 4;
        QVERIFY(header->isSectionHidden(lower));
        QVERIFY(!header->isSectionHidden(solo));
        QMenu* menu = columnsMenu(regs);
        QStringList titles;
        for (const QAction* action : menu->actions()) {
            titles << action->text();
            // The order number and the name always stay.
            QCOMPARE(action->isEnabled(), action->text() != "#" && action->text() != "Name");
        }
        QCOMPARE(titles, (QStringList{"#", "Name", "Upper", "Lower", "Solo", "Percussion"}));
        menu->close();
        chooseColumn(regs, "solo", false);
        QVERIFY(header->isSectionHidden(solo));
        checkFieldsFollowTheirColumns(regs);
        // A JUPITER-80 shows its Lower column; the hidden Solo stays hidden,
        // in a new window too.
        delete window_.data();
        open();
        regs = page(RecordKind::registration);
        header = table(regs)->horizontalHeader();
        QVERIFY(!header->isSectionHidden(lower));
        QVERIFY(header->isSectionHidden(solo));
        chooseColumn(regs, "solo", true);
        QVERIFY(!header->isSectionHidden(solo));
        // Lower shown on a JUPITER-50 when the user asks for it.
        chooseColumn(regs, "lower", false);
        chooseColumn(regs, "lower", true);
        delete window_.data();
        open(smallBackup("JP50"));
        QVERIFY(!table(page(RecordKind::registration))->horizontalHeader()->isSectionHidden(lower));
        QSettings().remove("columns");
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
        // Ballad reaches it through live set 2, which the column names; Jam plays it itself.
        QCOMPARE(regs->model()->headerData(2, Qt::Horizontal).toString(), QString("Via live set"));
        QCOMPARE(regs->model()->index(0, 2).data().toString(), QString("2 Strings"));
        QCOMPARE(regs->model()->index(1, 2).data().toString(), QString());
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

    // A new selection retitles the users' tables but leaves the main table
    // as wide as it was: a title too long for the side wraps, and shows whole.
    void aLongUsersTitleWrapsAndTheMainTableKeepsItsWidth() {
        svdtest::FileSpec backup = smallBackup();
        backup.tones[1].name = "WWWWWWWWWWWW";
        open(backup);
        window_->resize(800, 500);
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* tonesTable = table(tones);
        auto* livesTitle = child<QLabel>(tones, "liveSetUsersTableTitle");
        QCoreApplication::sendPostedEvents();
        const int width = tonesTable->width();
        clickRows(tonesTable, {1});
        QCoreApplication::sendPostedEvents();
        QCOMPARE(livesTitle->text(), QString("Used by: tone 2 WWWWWWWWWWWW · 1 live set"));
        QCOMPARE(tonesTable->width(), width);
        QVERIFY(livesTitle->fontMetrics().horizontalAdvance(livesTitle->text()) > livesTitle->width());
        QVERIFY(livesTitle->height() >= livesTitle->heightForWidth(livesTitle->width()));
    }

    // With every row selected, a click on a title sorts them, all still selected.
    void everyRowSelectedStaysSelectedThroughASort() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* tonesTable = table(tones);
        tonesTable->setFocus();
        QTest::keyClick(tonesTable, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedTones(), (V{1, 2, 3, 4, 5, 6}));
        clickHeader(tonesTable, 1);
        QCOMPARE(shownOrderNrs(tonesTable), (V{5, 6, 4, 3, 2, 1}));
        QCOMPARE(selectedRows(tonesTable), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        clickMode(tones, "modeSelected");
        QCOMPARE(shownOrderNrs(tonesTable), (V{5, 6, 4, 3, 2, 1}));
        QCOMPARE(selectedTones(), (V{1, 2, 3, 4, 5, 6}));
    }

    void cellsCarryTheirColoursAndSayWhatTheyMean() {
        open(smallBackup("JP50"));
        const QAbstractItemModel* model = table(page(RecordKind::registration))->model();
        const QPalette palette = QApplication::palette();
        const auto colour = [&](int row, int column) {
            return model->index(row, column).data(Qt::ForegroundRole).value<QColor>();
        };
        QCOMPARE(model->index(0, 3).data().toString(), QString("NOT USED"));
        const QColor dimmed = gui::colorFor(lists::Color::secondaryLabelColor, palette);
        QCOMPARE(colour(0, 3), dimmed);
        QCOMPARE(colour(2, 0), palette.color(QPalette::Text));
        QCOMPARE(colour(2, 1), dimmed);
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
