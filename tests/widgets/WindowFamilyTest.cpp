// Every window kind (backup, library, compare) with the same menus and keys:
// File, Edit, Window and Help, Ctrl+W, Copy of whole rows with their
// headings, Escape; names with "&" in menus; Open Recent telling same-named
// files apart; the Keyboard Shortcuts table read from the actions.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "app/LibraryWindow.h"
#include "app/Navigator.h"
#include "app/WindowPlacement.h"
#include "gui/LibraryModels.h"
#include "gui/ListPage.h"
#include "gui/Text.h"

using namespace widgettest;
using svd::RecordKind;

// Drives the application's three window kinds through the same checks. Most tests call
// openFamily(), which opens two backups of the same file name, indexes their folders into a
// library and compares the two; windowOfKind() then picks the window a data row names. The members
// hold that family for one test at a time, and cleanup() takes it down again, while the temporary
// folder with its recent list stays. Opening, indexing, searching and comparing finish later than
// the calls that start them, so the tests wait with the QTRY macros before reading results.
class WindowFamilyTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // Declared after dir_ and therefore destroyed before it, so the folder outlives the
    // application that keeps its files there.
    std::unique_ptr<app::Application> application_;
    // Becomes null by itself when the window is deleted, which is how the Escape test sees that
    // the compare has closed.
    QPointer<app::CompareWindow> compare_;

    // Two backups open, the library shown and a compare of the two.
    void openFamily() {
        QDir(dir_.path()).mkpath("a");
        QDir(dir_.path()).mkpath("b");
        // Two tones differ from the first backup, so the compare's tone table has at least the two
        // rows that the copy test clicks.
        svdtest::FileSpec other = smallBackup();
        other.tones[0].name = "Saw Lead 2";
        other.tones[1].name = "Pad 11";
        // Both files are called live.svd and lie in different folders, which forces the menus to
        // add the folder: "live.svd — a" and "live.svd — b".
        const QString a = writeFile(dir_, "a/live.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir_, "b/live.svd", svdtest::writeSVD(other));
        application_ = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        application_->setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        application_->setLibraryPath(QFile::encodeName(dir_.filePath("library.sqlite")).toStdString());
        application_->start();
        application_->openFiles({a, b});
        QTRY_VERIFY(!application_->isOpening());
        application_->showLibrary();
        // Showing the library may start indexing of its own. Waiting before addPaths() makes sure
        // that the second wait is for the paths added here.
        QTRY_VERIFY(!application_->libraryWindow()->isIndexing());
        application_->libraryWindow()->addPaths({dir_.filePath("a"), dir_.filePath("b")});
        QTRY_VERIFY(!application_->libraryWindow()->isIndexing());
        application_->compareWindows(application_->windows()[0], application_->windows()[1]);
        // The compare window appears some time after the request, so its list is polled until it
        // holds one.
        QTRY_COMPARE(application_->compareWindowList().size(), 1);
        compare_ = application_->compareWindowList().value(0);
        QVERIFY(compare_ != nullptr);
    }
    app::FamilyWindow* windowOfKind(const QString& kind) const {
        if (kind == "backup") return application_->windows()[0];
        if (kind == "library") return application_->libraryWindow();
        // Any kind other than "backup" and "library" ends here, so a misspelt name in a data row
        // would test the compare window.
        return compare_.data();
    }
    static void activate(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        // Key events, shortcuts and focusWidget() depend on the active window, and the window
        // system grants activation only after a while.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    static QStringList menuTitles(const QMainWindow* window) {
        QStringList titles;
        for (const QAction* action : window->menuBar()->actions()) titles << action->text();
        return titles;
    }
    // What a menu command shows, the shortcut marker taken out.
    static QString shown(const QAction* action) {
        QString text = action->text();
        // In an action's text "&&" stands for one ampersand and a single "&" marks the shortcut
        // letter. The pairs are set aside as \x01 first, since removing the markers would take
        // them too: "&File" gives "File", and "Rock && Roll" gives "Rock & Roll".
        text.replace("&&", "\x01");
        text.remove('&');
        return text.replace("\x01", "&");
    }
    static QStringList shownTexts(const QMenu* menu) {
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) texts << shown(action);
        }
        return texts;
    }
    static QStringList mainTableHeadings(const QTableView* table) {
        QStringList headings;
        // Asks the model and not the header, so the headings come in the model's order even after
        // the user has moved or hidden columns.
        for (int section = 0; section < table->model()->columnCount(); ++section) {
            headings << table->model()->headerData(section, Qt::Horizontal).toString();
        }
        return headings;
    }

private slots:
    void cleanup() {
        // Windows close while the application that manages them still exists; only then is it
        // destroyed.
        QApplication::closeAllWindows();
        application_.reset();
    }

    // Every window of every kind lies wholly on the screen it opens on, each
    // a step after the one before.
    void everyWindowOpensOnTheScreenAfterTheLast() {
        openFamily();
        const QRect available = QApplication::primaryScreen()->availableGeometry();
        QList<QWidget*> shown;
        for (const char* kind : {"backup", "library", "compare"}) {
            app::FamilyWindow* window = windowOfKind(kind);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The frame includes the title bar, whose size is known only once the window system
            // has shown the window; hence the wait before it.
            const QRect at = window->frameGeometry();
            QVERIFY2(available.contains(at), qPrintable(QString("%1 at %2,%3 %4x%5 on %6x%7")
                                                              .arg(kind).arg(at.x()).arg(at.y()).arg(at.width())
                                                              .arg(at.height()).arg(available.width()).arg(available.height())));
            shown << window;
        }
        auto* second = application_->windows()[1];
        // The second backup window is not among the three kinds above, so it gets its own check.
        QVERIFY(available.contains(second->frameGeometry()));
        QVERIFY(second->pos() != application_->windows()[0]->pos());  // not on top of the first
    }

    // The placement itself, on screens of several sizes.
    void placement_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("remembered");
        QTest::addColumn<QRect>("previous");
        QTest::addColumn<QRect>("expected");
        // The test asks for a preferred size of 1180 x 720 with a frame of 30 pixels at the top.
        // The expected rectangles leave the frame out, so a window at the very top of this screen
        // has y = 30.
        const QRect hd(0, 0, 1920, 1050);
        // A 1080-line screen at 150%: 1280 x 720 pixels of the program, less a panel.
        const QRect scaled(0, 0, 1280, 690);
        // Across, (1920 - 1180) / 2 = 370. Down, the framed height is 720 + 30 = 750, so the frame
        // starts at (1050 - 750) / 2 = 150 and the window 30 below it, at 180.
        QTest::newRow("first, centred") << hd << QSize() << QRect() << QRect(370, 180, 1180, 720);
        // The remembered 900 x 500 replaces the preferred size: (1920 - 900) / 2 = 510, and (1050
        // - 530) / 2 + 30 = 290.
        QTest::newRow("remembered size") << hd << QSize(900, 500) << QRect() << QRect(510, 290, 900, 500);
        // 1600 x 900 does not fit on 1280 x 690. The result has the preferred width 1180, and the
        // height 690 - 30 = 660 that the frame leaves; centred, x is (1280 - 1180) / 2 = 50.
        QTest::newRow("remembered too large") << scaled << QSize(1600, 900) << QRect() << QRect(50, 30, 1180, 660);
        // One step is 32 pixels both ways: 100 + 32 = 132 and 130 + 32 = 162. The previous window
        // passes on its position but not its size.
        QTest::newRow("after the last") << hd << QSize() << QRect(100, 130, 800, 600) << QRect(132, 162, 1180, 720);
        // A further step would put the top at 340 + 32 = 372 and the bottom at 372 + 720 = 1092,
        // beyond 1050. Though the width would still fit, the window goes back to the left edge as
        // well as the top.
        QTest::newRow("past the bottom: from the top again")
            << hd << QSize() << QRect(600, 340, 1180, 720) << QRect(0, 30, 1180, 720);
        // x = 2500 lies outside this screen, 1920 wide, so the previous window does not count and
        // the result is the centred one of the first row.
        QTest::newRow("the last on another screen") << hd << QSize() << QRect(2500, 100, 800, 600)
                                                    << QRect(370, 180, 1180, 720);
        // Centring has to include the screen's own origin: 1920 + (1280 - 1180) / 2 = 1970, and
        // (994 - 750) / 2 + 30 = 152.
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 994) << QSize() << QRect()
                                       << QRect(1970, 152, 1180, 720);
    }
    void placement() {
        QFETCH(QRect, available);
        QFETCH(QSize, remembered);
        QFETCH(QRect, previous);
        QFETCH(QRect, expected);
        app::PlacementRequest request;
        request.available = available;
        request.preferred = QSize(1180, 720);
        request.remembered = remembered;
        // An empty QRect in the data row stands for no previous window, and the request's field is
        // then left unset.
        if (previous.isValid()) request.previous = previous;
        request.frame = QMargins(0, 30, 0, 0);
        const QRect placed = app::placeWindow(request);
        QCOMPARE(placed, expected);
        // Adds the frame back before comparing, since a window may fit while its title bar lies
        // off the screen.
        QVERIFY(available.contains(placed.marginsAdded(request.frame)));
    }

    void everyKindHasTheCommonMenusAndKeys_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("ownMenus");
        QTest::newRow("backup") << "backup" << QStringList{"&View", "&Go"};
        QTest::newRow("library") << "library" << QStringList{"&Backup"};
        QTest::newRow("compare") << "compare" << QStringList{"&Compare"};
    }
    void everyKindHasTheCommonMenusAndKeys() {
        QFETCH(QString, kind);
        QFETCH(QStringList, ownMenus);
        openFamily();
        app::FamilyWindow* window = windowOfKind(kind);
        // A kind's own menus stand between Edit and Window. The extra parentheses keep the commas
        // within the braces from being read as further macro arguments.
        QCOMPARE(menuTitles(window), (QStringList{"&File", "&Edit"} + ownMenus + QStringList{"&Window", "&Help"}));
        for (const auto& [name, keys] : {std::pair{"openAction", "Ctrl+O"}, std::pair{"libraryAction", "Ctrl+Shift+L"},
                                         std::pair{"closeWindowAction", "Ctrl+W"}, std::pair{"quitAction", "Ctrl+Q"},
                                         std::pair{"copyAction", "Ctrl+C"}, std::pair{"findAction", "Ctrl+F"}}) {
            // A command may have several shortcuts, depending on the platform, so the key has to
            // be among them and need not be the first.
            QVERIFY2(child<QAction>(window, name)->shortcuts().contains(QKeySequence(keys)), name);
        }
        QVERIFY(child<QMenu>(window->fileMenu(), "openRecentMenu") != nullptr);
        // The Window menu lists the windows of every kind, this one checked.
        emit window->windowMenu()->aboutToShow();
        QStringList checked;
        for (const QAction* action : window->windowMenu()->actions()) {
            if (action->isChecked()) checked << shown(action);
        }
        // Looks at the first four entries alone, in a fixed order: the backups, the library, then
        // the compare.
        QCOMPARE(shownTexts(window->windowMenu()).mid(0, 4),
                 (QStringList{"live.svd — a", "live.svd — b", "Backup Library", "live.svd ↔ live.svd"}));
        QCOMPARE(checked, QStringList{window->windowTitle()});
        // Ctrl+W closes it.
        activate(window);
        // Closing may delete the window or merely hide it. The guarded pointer lets the wait
        // accept both without touching a deleted object.
        QPointer<app::FamilyWindow> guard = window;
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    }

    void copyTakesWholeRowsWithTheShownHeadingsInEveryTable_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("backup") << "backup";
        QTest::newRow("library") << "library";
        QTest::newRow("compare") << "compare";
    }
    void copyTakesWholeRowsWithTheShownHeadingsInEveryTable() {
        QFETCH(QString, kind);
        openFamily();
        app::FamilyWindow* window = windowOfKind(kind);
        activate(window);
        QTableView* table = kind == "backup"   ? application_->windows()[0]->page(RecordKind::tone)->recordTable()
                            : kind == "library" ? child<QTableView>(window, "libraryBackupsTable")
                                                : compare_->table(RecordKind::tone);
        // The table must be on the current tab to receive clicks and the focus; the table chosen
        // above for this kind is the tone page's.
        if (kind == "backup") application_->windows()[0]->tabs()->setCurrentIndex(2);
        if (kind == "compare") child<QTabWidget>(window, "compareTabs")->setCurrentWidget(table);
        QVERIFY(table->model()->rowCount() >= 2);
        // Columns as the user arranged them: the second moved to the end, the third hidden.
        QStringList headings = mainTableHeadings(table);
        // With five columns 0 1 2 3 4, moving 1 to the end and hiding 2 shows 0 3 4 1. The
        // expected headings are built the same way: the first, those from index 3 on, then the
        // second.
        table->horizontalHeader()->moveSection(1, table->model()->columnCount() - 1);
        table->setColumnHidden(2, true);
        const QStringList expectedHeadings = QStringList{headings[0]} + headings.mid(3) + QStringList{headings[1]};
        // Builds a row's text in the same shown order as the headings, from the model, whose
        // column numbers the moving and hiding leave alone.
        const auto rowText = [&](int row, const QString& separator) {
            QStringList cells{table->model()->index(row, 0).data().toString()};
            for (int section = 3; section < table->model()->columnCount(); ++section) {
                cells << table->model()->index(row, section).data().toString();
            }
            cells << table->model()->index(row, 1).data().toString();
            return cells.join(separator);
        };
        // Two rows where the table takes several, else the one clicked last.
        clickRows(table, {1, 0});
        QString expected = expectedHeadings.join('\t') + '\n';
        for (const int row : selectedRows(table)) expected += rowText(row, "\t") + '\n';
        // Checks the expectation itself: the heading line plus two rows makes 3 line ends, or 2
        // where the table takes a single row.
        QCOMPARE(expected.count('\n'), table->selectionMode() == QAbstractItemView::SingleSelection ? 2 : 3);
        // Emptied first so that text left from an earlier copy cannot pass for this one; the same
        // goes for the second copy below.
        QApplication::clipboard()->clear();
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), expected);
        // The clipboard holds the same copy as comma-separated text with "\r\n" line ends. Of that
        // form only the heading line is compared.
        QVERIFY(QString::fromUtf8(data->data("text/csv")).startsWith(expectedHeadings.join(',') + "\r\n"));
        // Edit > Copy does the same from anywhere in the window.
        QApplication::clipboard()->clear();
        window->copyAction()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void theLibraryListsOnlyThePartsThatAreThere() {
        openFamily();
        app::LibraryWindow* library = application_->libraryWindow();
        // Ungrouped, the "Strings" of each backup has a row of its own, which makes the count 2.
        child<QCheckBox>(library, "libraryGroupToggle")->setChecked(false);
        typeAndReturn(field(library, "librarySearchName"), "Strings");
        const gui::LibraryResultsModel* results = library->resultsModel();
        QTRY_COMPARE(results->rowCount(), 2);  // live set 2 of both backups
        // Live set "Strings" has four parts, of which two play tone "Pad 10" and two are unused.
        // The unused ones must leave no empty places between the separators.
        QCOMPARE(results->index(0, gui::LibraryResultsModel::Parts).data().toString(), QString("Pad 10 | Pad 10"));
    }

    void escapeClearsTheLibrarySearchAndClearsOrClosesACompare() {
        openFamily();
        app::LibraryWindow* library = application_->libraryWindow();
        activate(library);
        child<QCheckBox>(library, "libraryGroupToggle")->setChecked(false);
        // The full count is taken only after the search has come to rest; a number read midway
        // would spoil both comparisons with it.
        QTRY_VERIFY(!library->isSearching());
        const std::size_t all = library->resultsModel()->storedRows();
        typeAndReturn(field(library, "librarySearchName"), "Pad");
        child<QComboBox>(library, "librarySearchKind")->setCurrentIndex(3);
        QTRY_VERIFY(library->resultsModel()->storedRows() < all);
        // Sent to whichever widget has the focus, since Escape has to work from inside the search
        // field. The fields are reset at once, while the results follow later and are waited for.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(field(library, "librarySearchName")->text(), QString());
        QCOMPARE(child<QComboBox>(library, "librarySearchKind")->currentIndex(), 0);
        QTRY_COMPARE(library->resultsModel()->storedRows(), all);

        activate(compare_);
        child<QCheckBox>(compare_, "showUnchanged")->setChecked(true);
        compare_->table(RecordKind::tone)->setFocus();
        // Escape works in two stages: the first press takes back "showUnchanged" and leaves the
        // window open, the second finds nothing to take back and closes it. Deletion comes later
        // than the key press, hence the wait for the null pointer.
        QTest::keyClick(compare_, Qt::Key_Escape);
        QVERIFY(!child<QCheckBox>(compare_, "showUnchanged")->isChecked());
        QVERIFY(compare_->isVisible());
        QTest::keyClick(compare_, Qt::Key_Escape);
        QTRY_VERIFY(compare_.isNull());
    }

    // "&" in a name stays an ampersand wherever the name becomes a command.
    void ampersandsInNamesStayAmpersands_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("one") << "Rock & Roll";
        QTest::newRow("two") << "A&&B";
        QTest::newRow("alone") << "&";
        QTest::newRow("at the end") << "Pads&";
        QTest::newRow("none") << "Strings";
    }
    void ampersandsInNamesStayAmpersands() {
        QFETCH(QString, name);
        // shown() reads the text as a menu would, so the name has to come back unchanged: "A&&B"
        // needs the action text "A&&&&B", which shows two ampersands. The action belongs to the
        // test object, which deletes it.
        QCOMPARE(shown(new QAction(gui::literalActionText(name), this)), name);
        // A live set's name in "Go to Live Set", a file's in Window and Open Recent.
        svdtest::FileSpec backup = smallBackup();
        backup.liveSets[0].name = name.toStdString();
        const QString path = writeFile(dir_, name + ".svd", svdtest::writeSVD(backup));
        // A recent list per name keeps the rows apart, so the first entry of Open Recent is this
        // row's file. The hash gives a file name free of the name's special characters.
        application_ = std::make_unique<app::Application>(dir_.filePath("recent-" + QString::number(qHash(name)) + ".xbel"));
        application_->start();
        application_->openFile(path);
        QTRY_VERIFY(!application_->isOpening());
        app::DocumentWindow* window = application_->windows()[0];
        // Row 0 is registration "Show", whose upper live set is the renamed first one, so the
        // menu's first command carries the name. The menu comes to the caller, and the unique_ptr
        // deletes it ahead of its parent window.
        std::unique_ptr<QMenu> rowMenu(window->navigator()->rowMenu(window->page(RecordKind::registration), 0, window));
        QCOMPARE(shown(rowMenu->actions()[0]), QString("Go to Live Set '%1'").arg(name));
        emit window->windowMenu()->aboutToShow();
        QCOMPARE(shown(window->windowMenu()->actions()[0]), name + ".svd");
        emit window->recentMenu()->aboutToShow();
        QCOMPARE(shown(window->recentMenu()->actions()[0]), name + ".svd");
    }

    void openRecentNamesTheFoldersOfSameNamedFiles() {
        openFamily();
        // The recent list in dir_ outlasts a single test, and the comparison below is exact. Tests
        // that run earlier with the same list may open just the two live.svd files; "one.svd" is
        // opened after this test.
        writeFile(dir_, "other.svd", svdtest::writeSVD(smallBackup()));
        application_->openFile(dir_.filePath("other.svd"));
        QTRY_VERIFY(!application_->isOpening());
        QMenu* recent = application_->libraryWindow()->recentMenu();
        emit recent->aboutToShow();
        QStringList names = shownTexts(recent);
        names.removeLast();  // Clear Menu
        // Sorted because the test is about the names; the order of the recent files is not checked
        // here.
        names.sort();
        QCOMPARE(names, (QStringList{"live.svd — a", "live.svd — b", "other.svd"}));
        for (const QAction* action : recent->actions()) {
            if (shown(action) == "live.svd — a") {
                // The menu text gives just the folder's name; the tool tip and the status tip
                // carry the full path.
                QCOMPARE(action->toolTip(), dir_.filePath("a/live.svd"));
                QCOMPARE(action->statusTip(), dir_.filePath("a/live.svd"));
            }
        }
    }

    void theShortcutsTableIsReadFromTheActions() {
        openFamily();
        app::DocumentWindow* window = application_->windows()[0];
        std::unique_ptr<QWidget> dialog(window->showShortcuts());
        auto* table = child<QTableWidget>(dialog.get(), "shortcutsTable");
        QHash<QString, QString> commandOf;
        // Keyed by the shortcut text, so two rows with the same keys would collapse into one
        // entry; the size check below relies on that.
        for (int row = 0; row < table->rowCount(); ++row) commandOf[table->item(row, 0)->text()] = table->item(row, 1)->text();
        // Key names differ between platforms, so the expected texts go through the same native
        // conversion as the table's.
        const auto native = [](const char* keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); };
        QCOMPARE(commandOf.value(native("Ctrl+Return") + ", " + native("Ctrl+Enter")), QString("Go to Part"));
        QCOMPARE(commandOf.value(native("Return") + ", " + native("Enter")), QString("Go to User"));
        QCOMPARE(commandOf.value(native("Ctrl+Shift+L")), QString("Library"));
        QCOMPARE(commandOf.value(native("Ctrl+Shift+F")), QString("Clear Filters"));
        QCOMPARE(commandOf.value(native("Alt+Left")), QString("Back"));
        // The standard keys as the platform has them (Ctrl+C and Ctrl+Insert...).
        const auto keysOf = [&](const char* action) {
            QStringList keys;
            for (const QKeySequence& key : child<QAction>(window, action)->shortcuts()) keys << key.toString(QKeySequence::NativeText);
            return keys.join(", ");
        };
        QVERIFY(keysOf("copyAction").startsWith(native("Ctrl+C")));
        QCOMPARE(commandOf.value(keysOf("copyAction")), QString("Copy"));
        QCOMPARE(commandOf.value(keysOf("findAction")), QString("Find"));
        QCOMPARE(commandOf.value(keysOf("closeWindowAction")), QString("Close Window"));
        QCOMPARE(commandOf.value(keysOf("quitAction")), QString("Quit"));
        // Every command with keys is in the table once.
        QCOMPARE(commandOf.size(), table->rowCount());
        // Copy, Find, Follow, Back, Forward and Clear Filters are in the menus.
        const QStringList edit = shownTexts(window->editMenu());
        QVERIFY(edit.contains("Copy") && edit.contains("Find…") && edit.contains("Clear Filters"));
        // The whole menu is compared, so a new command in Go has to be added here too. "Go to
        // User" has keys in the table but no entry in this menu.
        QCOMPARE(shownTexts(child<QMenu>(window, "goMenu")),
                 (QStringList{"Go to Order Number…", "Back", "Forward", "Go to Part"}));
    }

    void theEmptyWindowOffersNoCommandsThatNeedABackup() {
        application_ = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        application_->start();
        app::DocumentWindow* window = application_->windows()[0];
        for (const char* name : {"exportListAction", "exportPdfAction", "printPreviewAction", "printAction",
                                 "compareWithAction", "copyAction", "findAction"}) {
            // child() ends the program if the name does not exist, so a disabled action is told
            // apart from a missing one.
            QVERIFY2(!child<QAction>(window, name)->isEnabled(), name);
        }
        QVERIFY(child<QAction>(window, "openAction")->isEnabled());
        application_->openFile(writeFile(dir_, "one.svd", svdtest::writeSVD(smallBackup())));
        QTRY_VERIFY(!application_->isOpening());
        // The same window pointer is asked again: the file has to open in the empty window, and
        // the commands that were disabled have to come alive there.
        for (const char* name : {"exportListAction", "exportPdfAction", "printPreviewAction", "printAction"}) {
            QVERIFY2(child<QAction>(window, name)->isEnabled(), name);
        }
    }
};

QTEST_MAIN(WindowFamilyTest)
#include "WindowFamilyTest.moc"
