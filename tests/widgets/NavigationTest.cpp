// Following links, Back and Forward, Copy, Export, PDF and the duplicates
// mode on real widgets.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "app/ListOutput.h"
#include "app/Navigator.h"
#include "cli/Tool.h"
#include "gui/ListPage.h"
#include "gui/ListPrinter.h"

using namespace widgettest;
using svd::RecordKind;
using V = std::vector<std::int64_t>;

// A style whose tool buttons show their text as `style` says.
class ToolButtonStyle : public QProxyStyle {
public:
    // The base style is given by name, so QProxyStyle creates an instance of its own and the style
    // in use before is not wrapped or shared.
    ToolButtonStyle(const QString& base, Qt::ToolButtonStyle style) : QProxyStyle(base), style_(style) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // One hint is answered here and the rest goes to the base style, so button sizes and icons
        // are still computed as that style does it.
        if (hint == SH_ToolButtonStyle) return style_;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    Qt::ToolButtonStyle style_;
};

// Qt Test runs the private slots in the order they are declared, on one object, with cleanup()
// after each. A test usually calls open(), which writes a backup to dir_, parses it and shows it
// in window_. It then drives the real widgets with mouse and key events and compares what the
// tables, status bar, clipboard or written files hold. Tables are mostly compared by order number,
// the first column, because row positions change with sorting and searching.
class NavigationTest : public QObject {
    Q_OBJECT

private:
    // Becomes null by itself when the window is destroyed, so a test may delete the window early
    // and cleanup() can still run after it.
    QPointer<app::DocumentWindow> window_;
    std::shared_ptr<document::Document> document_;
    // Lives as long as the test object, so files written by one test are still there for the next.
    // A test that counts files or expects one to be absent needs names of its own.
    QTemporaryDir dir_;
    QString path_;

    // Replaces document_, path_ and window_ without deleting an earlier window. A test that opens
    // a second time has to delete the first window before.
    void open(const svdtest::FileSpec& backup = smallBackup()) {
        path_ = writeFile(dir_, "test.svd", svdtest::writeSVD(backup));
        QFile file(path_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        document_ = std::make_shared<document::Document>();
        document_->fileName = "test.svd";
        // The document is parsed from the bytes read back from disk, so the window and svd-tool,
        // which gets path_, work on the same content.
        document_->openedSVDFile =
            std::make_unique<const svd::SVDFile>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        window_ = new app::DocumentWindow;
        window_->setDocument(document_, QFile::encodeName(path_));
        window_->show();
        // Simulated mouse clicks and geometry checks need a window that is really on screen, so no
        // test goes on before that.
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    // Brings the page's tab to the front as well as returning it. Where a test must see whether
    // the program itself switched tabs, it calls window_->page() instead, which leaves the tab
    // alone.
    gui::ListPage* page(RecordKind kind) {
        gui::ListPage* page = window_->page(kind);
        window_->tabs()->setCurrentWidget(page);
        return page;
    }
    // A double-click as a mouse makes it: a press and release, then the second press.
    static void doubleClickRow(QTableView* table, int row) {
        const QPoint point = rowCenter(table, row);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }
    // The order numbers of the rows selected in `table`.
    static V selectedOrderNrs(const QTableView* table) {
        V numbers;
        // The selection gives positions in the view, and column 0 of that row gives the record's
        // number. With tones sorted by name, a selected row 0 gives 5 for Bells, not 1.
        for (const int row : selectedRows(table)) numbers.push_back(table->model()->index(row, 0).data().toLongLong());
        return numbers;
    }
    static QStringList menuTexts(const QMenu* menu) {
        QStringList texts;
        // A separator has no text worth comparing, so it is written as "-" and the expected lists
        // show the grouping too.
        for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }
    static QString fileText(const QString& path) {
        QFile file(path);
        // An unreadable file gives a marker and not an empty string, so a comparison with real
        // output fails with a visible cause.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString("<unreadable>");
    }
    // Runs the command line tool inside this process and returns what it wrote to its output
    // stream. A non-zero status is logged with the error text but does not fail the test here, so
    // callers have to check the result.
    static std::string toolOutput(std::vector<std::string> args) {
        // The program name takes the place of argv[0]. It has to go in before the pointers are
        // collected below, because inserting moves the strings they would point into.
        args.insert(args.begin(), "svd-tool");
        std::vector<const char*> argv;
        for (const auto& arg : args) argv.push_back(arg.c_str());
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::runTool(static_cast<int>(argv.size()), argv.data(), out, err);
        if (status != 0) qWarning("svd-tool failed: %s", err.str().c_str());
        return out.str();
    }

    // Triggers `action` and answers the dialogs it opens: the file dialog
    // gets `path`, the question whether to replace a file gets Yes, and a
    // warning is closed. Answers the warnings' texts.
    static QStringList answerDialogs(QAction* action, const QString& path) {
        QStringList warnings;
        QTimer timer;
        timer.setInterval(20);
        // The timer fires inside the event loops that the modal dialogs run, which is how they get
        // answered while trigger() is still waiting. The lambda refers to the local list, and the
        // timer is declared after that list so that it is destroyed first.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // "fileNameEdit" is the name Qt's own file dialog gives its line edit; a native
                // dialog has no such child. The cast further down is needed because accept() is
                // protected in QFileDialog but public in QDialog.
                files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                // Later: accepting may ask a question in a loop of its own,
                // and this timer does not fire again while it runs.
                QTimer::singleShot(0, files, [files] { static_cast<QDialog*>(files)->accept(); });
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // A box with a Yes button counts as the question about replacing a file and is not
                // recorded. Overwriting an existing file without trouble therefore gives an empty
                // list.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                } else {
                    warnings << box->text();
                    box->done(0);
                }
            }
        });
        timer.start();
        // The list of warnings is returned right after this call, so the action has to run its
        // dialogs to the end before trigger() returns.
        action->trigger();
        return warnings;
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        // A file that cannot be read gives an empty array, which fails the checks for a minimum
        // size as well as those for the earlier content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    // Qt Test finds this slot by its name and calls it after each test function and each data row.
    // Deleting a null pointer does nothing, so it does no harm when the test has already deleted
    // its window.
    void cleanup() { delete window_.data(); }

    // The search for "ballad" leaves registration 2 alone in the list, while the link leads to
    // registration 1. Following it has to empty the search field, show all four rows again and say
    // so in the status bar.
    void aUserLeadsToItsRecordEvenWhenTheSearchHidesIt() {
        open();
        gui::ListPage* regs = page(RecordKind::registration);
        typeAndReturn(child<QLineEdit>(regs, "nameSearchField"), "ballad");
        QCOMPARE(shownOrderNrs(table(regs)), (V{2}));
        gui::ListPage* lives = page(RecordKind::liveSet);
        clickRows(table(lives), {2});  // Stack: Show's lower and Jam's upper part
        QTableView* users = table(lives, "registrationUsersTable");
        QCOMPARE(shownOrderNrs(users), (V{1, 4}));

        doubleClickRow(users, 0);
        QCOMPARE(window_->shownPage(), regs);
        QCOMPARE(shownOrderNrs(table(regs)), (V{1, 2, 3, 4}));
        QCOMPARE(child<QLineEdit>(regs, "nameSearchField")->text(), QString());
        QCOMPARE(selectedOrderNrs(table(regs)), (V{1}));
        // The current cell is checked besides the selection because keyboard navigation goes on
        // from the current cell.
        QCOMPARE(table(regs)->currentIndex().row(), 0);
        QVERIFY(table(regs)->hasFocus());
        QVERIFY(window_->statusBar()->currentMessage().contains("cleared"));

        // Return in a users table: the record shows already, nothing is cleared.
        page(RecordKind::liveSet);
        users->setFocus();
        // The users table still lists registrations 1 and 4 of the live set chosen above, so row 1
        // is registration 4.
        users->setCurrentIndex(users->model()->index(1, 0));
        // The message of the first jump may still be showing. Without clearing it, the check for
        // an empty message below could not tell the two jumps apart.
        window_->statusBar()->clearMessage();
        QTest::keyClick(users, Qt::Key_Return);
        QCOMPARE(window_->shownPage(), regs);
        QCOMPARE(selectedOrderNrs(table(regs)), (V{4}));
        QCOMPARE(window_->statusBar()->currentMessage(), QString());

        // A tone's users table of live sets leads to the live set.
        gui::ListPage* tones = page(RecordKind::tone);
        clickRows(table(tones), {0});  // Saw Lead: a layer of Grand Piano and of Stack
        QTableView* liveSetUsers = table(tones, "liveSetUsersTable");
        QCOMPARE(shownOrderNrs(liveSetUsers), (V{1, 3}));
        // The table shows live sets 1 and 3, so row 1 stands for live set 3, Stack.
        doubleClickRow(liveSetUsers, 1);
        QCOMPARE(window_->shownPage(), lives);
        QCOMPARE(selectedOrderNrs(table(lives)), (V{3}));
    }

    void partsLeadToTheirLiveSetsAndTones() {
        open();
        gui::ListPage* regs = page(RecordKind::registration);
        // Show: upper Grand Piano, lower Stack, solo Saw Lead, a drum kit preset.
        std::unique_ptr<QMenu> menu(window_->navigator()->rowMenu(regs, 0, window_));
        // The drum kit preset gets no entry, since it is no record of the file to go to. The menu
        // is held by a unique_ptr and goes away when the test returns, before cleanup() deletes
        // the window passed to rowMenu().
        QCOMPARE(menuTexts(menu.get()), (QStringList{"Go to Live Set 'Grand Piano'", "Go to Live Set 'Stack'",
                                                     "Go to Tone 'Saw Lead'", "-", "Copy"}));
        // Entry 1 is 'Stack', which is live set 3.
        menu->actions()[1]->trigger();
        gui::ListPage* lives = page(RecordKind::liveSet);
        QCOMPARE(window_->shownPage(), lives);
        QCOMPARE(selectedOrderNrs(table(lives)), (V{3}));
        // A live set offers its tone layers only; a tone offers nothing to follow.
        std::unique_ptr<QMenu> liveMenu(window_->navigator()->rowMenu(lives, 0, window_));
        QCOMPARE(menuTexts(liveMenu.get()), (QStringList{"Go to Tone 'Saw Lead'", "-", "Copy"}));
        std::unique_ptr<QMenu> toneMenu(window_->navigator()->rowMenu(page(RecordKind::tone), 0, window_));
        QCOMPARE(menuTexts(toneMenu.get()), (QStringList{"Copy"}));

        // Ctrl+Enter follows the part of the focused cell: Jam's solo is Pad 10.
        page(RecordKind::registration);
        QTableView* regTable = table(regs);
        regTable->setFocus();
        // Row 3 is registration 4, Jam. Columns 0 and 1 hold the number and the name and column 2
        // the upper part, which puts the solo part in column 4.
        regTable->setCurrentIndex(regTable->model()->index(3, 4));
        QTest::keyClick(regTable, Qt::Key_Return, Qt::ControlModifier);
        // The page is looked up without switching to it, so the next check proves that the key
        // press brought it to the front.
        gui::ListPage* tones = window_->page(RecordKind::tone);
        QCOMPARE(window_->shownPage(), tones);
        QCOMPARE(selectedOrderNrs(table(tones)), (V{2}));
        // On a preset nothing happens.
        page(RecordKind::registration);
        regTable->setFocus();
        regTable->setCurrentIndex(regTable->model()->index(0, 5));
        // Key_Enter is the key on the number pad and Key_Return the one on the main block. Using
        // one here and the other above covers both.
        QTest::keyClick(regTable, Qt::Key_Enter, Qt::ControlModifier);
        QCOMPARE(window_->shownPage(), regs);
    }

    void backAndForwardRestoreTabSelectionSearchModeAndScroll() {
        // Needs a list long enough to scroll, which the small backup's handful of rows would not
        // give.
        open(svdtest::fullSizeFile());
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* toneTable = table(tones);
        clickMode(tones, "modeInUse");
        typeAndReturn(child<QLineEdit>(tones, "nameSearchField"), "1");
        // Rows 40 and 41 have to exist below, and the list has to be longer than the window for
        // the scroll position to mean anything.
        QVERIFY(toneTable->model()->rowCount() > 100);
        clickRows(toneTable, {40, 41});
        // Scrolling comes after the clicks because clicking a row can itself scroll the view. Half
        // of the maximum is a position that a list reset to its top or bottom would not have.
        toneTable->verticalScrollBar()->setValue(toneTable->verticalScrollBar()->maximum() / 2);
        const gui::PageState before = tones->state();
        QVERIFY(before.scrollY > 0);
        QCOMPARE(before.selection.size(), std::size_t{2});

        QTableView* users = table(tones, "registrationUsersTable");
        QVERIFY(users->model()->rowCount() > 0);
        // The number is read before the jump, so the expected value does not depend on what the
        // users table shows afterwards.
        const std::int64_t user = users->model()->index(0, 0).data().toLongLong();
        doubleClickRow(users, 0);
        gui::ListPage* regs = window_->page(RecordKind::registration);
        QCOMPARE(window_->shownPage(), regs);
        QCOMPARE(selectedOrderNrs(table(regs)), (V{user}));
        // Change the registrations before going back.
        typeAndReturn(child<QLineEdit>(regs, "nameSearchField"), "e");
        // Taken after the new search, not on arrival. Going forward must bring back this state, so
        // the history has to record a page as it was left.
        const gui::PageState there = regs->state();

        QVERIFY(window_->navigator()->backAction()->isEnabled());
        QTest::keyClick(window_, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(window_->shownPage(), tones);
        QVERIFY(tones->state() == before);
        // Besides comparing the page states, the widgets are read one by one, so the test also
        // sees a state that is restored inside the page but not shown.
        QVERIFY(child<QAbstractButton>(tones, "modeInUse")->isChecked());
        QCOMPARE(child<QLineEdit>(tones, "nameSearchField")->text(), QString("1"));
        QCOMPARE(selectedRows(toneTable), (std::vector<int>{40, 41}));
        QCOMPARE(toneTable->verticalScrollBar()->value(), before.scrollY);
        // One jump makes one step back. Once it is used up, Back must be disabled again.
        QVERIFY(!window_->navigator()->backAction()->isEnabled());

        QTest::keyClick(window_, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(window_->shownPage(), regs);
        QVERIFY(regs->state() == there);
        QCOMPARE(child<QLineEdit>(regs, "nameSearchField")->text(), QString("e"));

        // The mouse's back button goes back too.
        QTest::mouseClick(table(regs)->viewport(), Qt::BackButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(window_->shownPage(), tones);
        QVERIFY(tones->state() == before);
        QVERIFY(window_->navigator()->forwardAction()->isEnabled());
        // So does the Forward button beside the tabs.
        QTest::mouseClick(child<QToolButton>(window_, "forwardButton"), Qt::LeftButton);
        QCOMPARE(window_->shownPage(), regs);
        QVERIFY(regs->state() == there);
    }

    void copyPutsTheSelectedRowsInShownOrderOnTheClipboard() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* toneTable = table(tones);
        clickHeader(toneTable, 1);  // by name: Bells, Brass, INIT SYNTH, Pad 2, Pad 10, Saw Lead
        // The rows are clicked in the order 5, 0, 3 on purpose. The copy has to list them as 0, 3,
        // 5, which are Bells, Pad 2 and Saw Lead.
        clickRows(toneTable, {5, 0, 3});
        toneTable->setFocus();
        // Empties the clipboard first, so text left from earlier cannot pass for the result of
        // this copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(toneTable, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->text(), QString("#\tName\tPartial 1\tPartial 2\tPartial 3\n"
                                       "5\tBells\tSaw\tSaw\tSaw\n"
                                       "3\tPad 2\tSaw\tSaw\tSaw\n"
                                       "1\tSaw Lead\tSaw\tJD Fat Saw\tSuperSaw\n"));
        // section() with 0 and 1 keeps the header and the first record. The CSV form ends its
        // lines with CR LF, while the plain text above uses tabs and a bare newline.
        QCOMPARE(QString::fromUtf8(data->data("text/csv")).section("\r\n", 0, 1),
                 QString("#,Name,Partial 1,Partial 2,Partial 3\r\n5,Bells,Saw,Saw,Saw"));

        // A users table copies its own rows.
        gui::ListPage* lives = page(RecordKind::liveSet);
        clickRows(table(lives), {1});
        QTableView* users = table(lives, "registrationUsersTable");
        users->selectAll();
        users->setFocus();
        QTest::keyClick(users, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("#\tRegistration\n2\tBallad\n"));
    }

    void exportWritesWhatSvdToolListPrints() {
        svdtest::FileSpec backup = smallBackup();
        // Becomes tone 7, as the small backup has six tones. Without a pair of identical tones the
        // duplicates mode compared below would have no rows.
        backup.tones.push_back(backup.tones[4]);  // a second Bells
        open(backup);
        app::ListOutput* output = window_->output();
        // Each list with and without its users (Export List with Users…, --users).
        const auto compare = [&](const std::vector<std::string>& args) {
            // One call of compare makes four comparisons: CSV and JSON, each without and with
            // users. The window's settings are not passed in, so the arguments must spell out by
            // hand what was clicked before.
            for (const auto& [format, flag] :
                 {std::pair{gui::ExportFormat::csv, "--csv"}, std::pair{gui::ExportFormat::json, "--json"}}) {
                for (const bool withUsers : {false, true}) {
                    const QString file = dir_.filePath(format == gui::ExportFormat::csv ? "out.csv" : "out.json");
                    QCOMPARE(output->exportShownList(file, format, withUsers), QString());
                    // A fresh copy for each round, so the flags of one format do not stay on for
                    // the next.
                    std::vector<std::string> full = args;
                    full.push_back(flag);
                    if (withUsers) full.push_back("--users");
                    const QString expected = QString::fromStdString(toolOutput(full));
                    // A tool run that failed without output would match an empty export, so an
                    // empty expectation is ruled out before comparing.
                    QVERIFY(!expected.isEmpty());
                    QCOMPARE(fileText(file), expected);
                }
            }
        };
        // Tones: selection, name sort, mode, search, and the live sets' registrations.
        gui::ListPage* tones = page(RecordKind::tone);
        // The selection is made before the list is sorted, while rows 0 and 1 are still tones 1
        // and 2. The tool's --select takes these order numbers, not row positions.
        clickRows(table(tones), {0, 1});
        clickHeader(table(tones), 1);
        clickMode(tones, "modeInUse");
        typeAndReturn(child<QLineEdit>(tones, "nameSearchField"), "a");
        child<QCheckBox>(tones, "includeLiveSetRegistrations")->setChecked(true);
        compare({"list", "tones", path_.toStdString(), "--select", "1,2", "--sort", "toneName", "--mode", "in-use",
                 "--name", "a", "--via-live-sets"});
        // Duplicates under the same sort.
        clickMode(tones, "modeDuplicates");
        child<QLineEdit>(tones, "nameSearchField")->clear();
        QTest::keyClick(child<QLineEdit>(tones, "nameSearchField"), Qt::Key_Return);
        // The name search was emptied, so --name is gone. The selection, the sort and the checkbox
        // carry over from the previous comparison and must be repeated here.
        compare({"list", "tones", path_.toStdString(), "--select", "1,2", "--sort", "toneName", "--mode",
                 "duplicates", "--via-live-sets"});
        // Registrations: two sort keys, the newest descending.
        gui::ListPage* regs = page(RecordKind::registration);
        clickHeader(table(regs), 1);
        clickHeader(table(regs), 2);
        // The first click on column 2 sorts by it ascending and the second turns it to descending.
        // The name, clicked earlier, stays as the second key, hence "-upperName,regName".
        clickHeader(table(regs), 2);
        compare({"list", "registrations", path_.toStdString(), "--sort", "-upperName,regName"});
        // Live sets in mode "Selected".
        gui::ListPage* lives = page(RecordKind::liveSet);
        clickRows(table(lives), {1, 2});
        clickMode(lives, "modeSelected");
        compare({"list", "live-sets", path_.toStdString(), "--select", "2,3", "--mode", "selected"});
    }

    void duplicatesModeGroupsIdenticalRecordsWithShading() {
        svdtest::FileSpec backup = smallBackup();
        backup.tones.push_back(backup.tones[1]);  // tone 7: a second Pad 10
        backup.tones.push_back(backup.tones[4]);  // tone 8: a second Bells
        backup.tones.push_back(backup.tones[1]);  // tone 9: a third Pad 10
        open(backup);
        gui::ListPage* tones = page(RecordKind::tone);
        QTableView* toneTable = table(tones);
        clickMode(tones, "modeDuplicates");
        QVERIFY(child<QAbstractButton>(tones, "modeDuplicates")->isChecked());
        // The groups follow the number of their first record: 2, 7, 9 for Pad 10, then 5, 8 for
        // Bells. By name, Bells would come first.
        QCOMPARE(shownOrderNrs(toneTable), (V{2, 7, 9, 5, 8}));
        const auto background = [&](int row) {
            return toneTable->model()->index(row, 1).data(Qt::BackgroundRole).value<QBrush>().color();
        };
        QCOMPARE(background(0), background(2));
        QVERIFY(background(2) != background(3));
        QCOMPARE(background(3), background(4));
        typeAndReturn(child<QLineEdit>(tones, "nameSearchField"), "bells");
        // Identical records share their name, so a search by name keeps or drops a group as a
        // whole.
        QCOMPARE(shownOrderNrs(toneTable), (V{5, 8}));
        clickMode(tones, "modeAll");
        // The search for "bells" is still in force, so the rows stay the same when the mode
        // changes. What has to go is the shading, and an invalid background value shows that it
        // did.
        QCOMPARE(shownOrderNrs(toneTable), (V{5, 8}));
        QVERIFY(!toneTable->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    }

    void theStatusBarCountsTheRowsAndAnEmptyTableSaysWhy() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        auto* status = child<QLabel>(window_, "listStatus");
        QCOMPARE(status->text(), QString("JUPITER-80 · 6 of 6 shown"));
        // The message is a label lying on the table's viewport. The geometry check below makes
        // sure it covers all of it.
        auto* empty = child<QLabel>(table(tones)->viewport(), "emptyListMessage");
        QVERIFY(!empty->isVisible());
        clickMode(tones, "modeInUse");
        typeAndReturn(child<QLineEdit>(tones, "part1SearchField"), "no such partial");
        QCOMPARE(status->text(), QString("JUPITER-80 · 0 of 6 shown"));
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), QString("No records match"));
        QCOMPARE(empty->geometry(), table(tones)->viewport()->rect());

        // Clear Filters empties every field and returns to "All".
        QTest::keyClick(window_, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(child<QLineEdit>(tones, "part1SearchField")->text(), QString());
        QVERIFY(child<QAbstractButton>(tones, "modeAll")->isChecked());
        QCOMPARE(shownOrderNrs(table(tones)), (V{1, 2, 3, 4, 5, 6}));
        QVERIFY(!empty->isVisible());
        QCOMPARE(status->text(), QString("JUPITER-80 · 6 of 6 shown"));

        clickMode(tones, "modeSelected");
        // Clearing the filters left no row selected, so this mode shows nothing. The reason
        // differs from a search without matches, and so must the text.
        QCOMPARE(empty->text(), QString("No records selected"));
        page(RecordKind::liveSet);
        QCOMPARE(status->text(), QString("JUPITER-80 · 4 of 4 shown"));
        // Called by hand because open() does not delete the window before. The page and label
        // pointers above are invalid from here on, which is why the label is looked up again.
        cleanup();
        open(smallBackup("JP50"));
        QVERIFY(child<QLabel>(window_, "listStatus")->text().startsWith("JUPITER-50 · "));
    }

    void registrationsReachedThroughLiveSetsNameThem() {
        open();
        gui::ListPage* tones = page(RecordKind::tone);
        clickRows(table(tones), {0});  // Saw Lead: Show's solo; a layer of Grand Piano and Stack
        QTableView* users = table(tones, "registrationUsersTable");
        QCOMPARE(users->model()->columnCount(), 2);
        QCOMPARE(shownOrderNrs(users), (V{1}));
        // Adds the third column and counts registrations that reach the tone through a live set.
        // For Saw Lead this adds registration 4 to registration 1.
        child<QCheckBox>(tones, "includeLiveSetRegistrations")->setChecked(true);
        // Jam plays Stack and Grand Piano and the tone nowhere itself; Show
        // plays it itself and through the same two live sets.
        QCOMPARE(shownOrderNrs(users), (V{1, 4}));
        QCOMPARE(users->model()->columnCount(), 3);
        QCOMPARE(users->model()->headerData(2, Qt::Horizontal).toString(), QString("Via live set"));
        QCOMPARE(users->model()->index(0, 2).data().toString(), QString("1 Grand Piano; 3 Stack"));
        QCOMPARE(users->model()->index(1, 2).data().toString(), QString("1 Grand Piano; 3 Stack"));
        // Tone 5, Bells, reaches no registration but through INIT LIVESET, which nothing may use.
        clickRows(table(tones), {1});  // Pad 10: Jam's solo, through Strings for Ballad
        QCOMPARE(shownOrderNrs(users), (V{2, 4}));
        QCOMPARE(users->model()->index(0, 2).data().toString(), QString("2 Strings"));
        // Jam plays Pad 10 itself and through no live set, so its cell is empty.
        QCOMPARE(users->model()->index(1, 2).data().toString(), QString());
        clickHeader(users, 2);
        // Ascending order puts the empty cell before "2 Strings", so registration 4 precedes 2.
        // The second click below reverses that.
        QCOMPARE(shownOrderNrs(users), (V{4, 2}));
        clickHeader(users, 2);
        QCOMPARE(shownOrderNrs(users), (V{2, 4}));
        // The table is sorted by the column that now disappears, so the switch back to two columns
        // must also work in that state.
        child<QCheckBox>(tones, "includeLiveSetRegistrations")->setChecked(false);
        QCOMPARE(users->model()->columnCount(), 2);
        QCOMPARE(shownOrderNrs(users), (V{4}));
    }

    void windowsOfSameNamedFilesNameTheirFolders() {
        // The list of recently used files is given a path in the temporary folder, so the test
        // writes it there.
        app::Application application(dir_.filePath("recently-used.xbel"));
        // Warnings go to the test log. A modal box would wait for an answer that nobody gives in
        // this test.
        application.setWarningPresenter([](const QString& title, const QString& text) {
            qWarning("%s: %s", qPrintable(title), qPrintable(text));
        });
        application.start();
        QVERIFY(QDir(dir_.path()).mkpath("gig/live") && QDir(dir_.path()).mkpath("studio"));
        const auto bytes = svdtest::writeSVD(smallBackup());
        for (const char* name : {"gig/live/set.svd", "studio/set.svd", "studio/other.svd"}) {
            application.openFile(writeFile(dir_, name, bytes));
            // A file is opened in the background. Waiting for it before starting the next one
            // fixes the order of the windows, which the titles are compared in.
            QTRY_VERIFY(!application.isOpening());
        }
        QStringList titles;
        for (const app::DocumentWindow* window : application.windows()) titles << window->windowTitle();
        // Files that share a name get the last folder of their path, "live" and not "gig/live".
        // The third file keeps its bare name although it lies in "studio" too.
        QCOMPARE(titles, (QStringList{"set.svd — live", "set.svd — studio", "other.svd"}));
        // Leaves a single set.svd, which moves to index 0 and must drop its folder. The title may
        // change a little later, hence the check that retries.
        delete application.windows()[0];
        QTRY_COMPARE(application.windows()[0]->windowTitle(), QString("set.svd"));
        // These windows belong to the application object and cleanup() knows window_ alone, so
        // they are closed here.
        QApplication::closeAllWindows();
    }

    // Back and Forward read in full whatever the style does with text and
    // icons: never "…" nor "Fo…rd".
    void backAndForwardAreNeverCut_data() {
        QTest::addColumn<int>("buttonStyle");
        QTest::newRow("icons only") << int(Qt::ToolButtonIconOnly);
        QTest::newRow("text only") << int(Qt::ToolButtonTextOnly);
        QTest::newRow("text beside icons") << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("text under icons") << int(Qt::ToolButtonTextUnderIcon);
    }
    void backAndForwardAreNeverCut() {
        QFETCH(int, buttonStyle);
        const QString before = QApplication::style()->name();
        // Set before the window is made, so its buttons take their look from this style from the
        // start. The application owns the style after this call.
        QApplication::setStyle(new ToolButtonStyle(before, static_cast<Qt::ToolButtonStyle>(buttonStyle)));
        open();
        for (const int width : {1180, 800}) {
            window_->resize(width, 600);
            // Lets the layout events of the resize run before the sizes are read.
            QTest::qWait(0);
            for (const char* name : {"backButton", "forwardButton"}) {
                auto* button = child<QToolButton>(window_, name);
                QVERIFY2(button->isVisible(), name);
                QVERIFY2(button->width() >= button->sizeHint().width(), name);
                QVERIFY2(button->height() >= button->sizeHint().height(), name);
                QVERIFY2(window_->rect().contains(QRect(button->mapTo(window_, QPoint()), button->size())), name);
                // A style with text may be shown in another text form than asked for. What must
                // agree is whether there is text at all.
                QCOMPARE(button->toolButtonStyle() == Qt::ToolButtonIconOnly, buttonStyle == Qt::ToolButtonIconOnly);
            }
        }
        // This is the name of the button by which a QToolBar offers entries that do not fit.
        // Finding it would mean that something can be pushed out of view.
        QVERIFY(window_->findChild<QToolButton*>("qt_toolbar_ext_button") == nullptr);
        // The window goes before the style is switched back, and cleanup() then finds a null
        // pointer.
        delete window_.data();
        QApplication::setStyle(before);
    }

    // Zoom: Ctrl+Plus, Ctrl+Minus, Ctrl+0 size the lists' text and rows,
    // remembered for the next window; printing keeps its own.
    void zoomSizesTheListsAndIsRemembered() {
        open();
        // Keyboard shortcuts are delivered to the active window, so the zoom keys would have no
        // effect without this.
        QApplication::setActiveWindow(window_);
        gui::ListPage* tones = page(RecordKind::tone);
        tones->focusTable();
        const qreal normal = table(tones)->font().pointSizeF();
        const int normalRow = table(tones)->rowHeight(0);
        // Printed before zooming, as the reference for the PDF made at the larger size.
        const QString pdfBefore = dir_.filePath("before.pdf");
        QCOMPARE(window_->output()->printShownListToPdf(pdfBefore), QString());
        QTest::keyClick(window_, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(window_, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(table(tones)->font().pointSizeF() > normal * 1.15);
        QVERIFY(table(tones)->rowHeight(0) > normalRow);
        QCOMPARE(table(tones, "registrationUsersTable")->font(), table(tones)->font());
        // The printed pages are the same as before.
        const QString after = dir_.filePath("after.pdf");
        QCOMPARE(window_->output()->printShownListToPdf(after), QString());
        // The same bytes but for the moment each was made and its random id.
        const auto pdfText = [](const QString& path) {
            // Cuts out the creation date and the file id, which differ between two runs. Latin-1
            // turns each byte into one character, so the binary parts of the file are compared
            // without loss.
            static const QRegularExpression made("/CreationDate \\([^)]*\\)|/ID \\[[^]]*\\]");
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).remove(made) : QString();
        };
        // An unreadable file gives an empty string, and two of those would be equal.
        QVERIFY(!pdfText(after).isEmpty());
        QCOMPARE(pdfText(after), pdfText(pdfBefore));
        QCOMPARE(table(page(RecordKind::registration))->font(), table(tones)->font());  // every tab
        // A new window starts at the same size.
        delete window_.data();
        open();
        QVERIFY(table(page(RecordKind::tone))->font().pointSizeF() > normal * 1.15);
        QApplication::setActiveWindow(window_);
        QTest::keyClick(window_, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(window_, Qt::Key_Minus, Qt::ControlModifier);
        // The new window started two steps above normal, so the third step down ends one step
        // below it.
        QTest::keyClick(window_, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(table(page(RecordKind::tone))->font().pointSizeF() < normal);
        QTest::keyClick(window_, Qt::Key_0, Qt::ControlModifier);
        // The size has to match exactly, not nearly. As the zoom is remembered, ending at normal
        // also keeps it out of the windows of later tests.
        QCOMPARE(table(page(RecordKind::tone))->font().pointSizeF(), normal);
        QCOMPARE(table(page(RecordKind::tone))->rowHeight(0), normalRow);
    }

    void aWindowIsUsableAt800PixelsWide() {
        open();
        window_->resize(800, 600);
        // Qt does not let a window become smaller than its minimum size, so a width of exactly 800
        // shows that the contents allow it.
        QCOMPARE(window_->width(), 800);
        for (const RecordKind kind : svd::allKinds) {
            gui::ListPage* shown = page(kind);
            QTest::qWait(0);  // the layouts of the newly shown tab
            const char* name = svd::kindInfo(kind).cliName.data();
            for (auto* button : child<QWidget>(shown, "modeButtons")->findChildren<QAbstractButton*>()) {
                QVERIFY2(button->width() >= button->sizeHint().width(), name);  // every mode reads in full
            }
            // The search fields are as wide as their columns, which the user can widen.
            QHeaderView* header = table(shown)->horizontalHeader();
            for (auto* field : header->findChildren<QLineEdit*>()) {
                // Hidden fields have no meaningful width and are skipped.
                if (field->isVisible()) QVERIFY2(field->width() >= 56, name);
            }
            QVERIFY2(table(shown)->width() >= 400, name);
        }
    }

    // A disk that fills up while the list is written: writes past 8 KiB fail,
    // as they do on a full disk. The earlier file stays as it was, the
    // warning says why, and nothing says "Exported".
    void aFailedExportKeepsTheEarlierFileAndSaysWhy() {
        open(svdtest::fullSizeFile());
        page(RecordKind::tone);
        // The File menu's entries, as the application gives them to the window.
        QMenu file;
        // The actions are found below by their object names as children of this menu.
        window_->output()->addActions(&file);
        for (const char* name : {"exportListAction", "exportPdfAction"}) {
            const QString extension = name == QString("exportListAction") ? "csv" : "pdf";
            const QString path = dir_.filePath(QString("earlier-%1.%2").arg(name, extension));
            // One earlier file is smaller than the limit of 8192 bytes and the other, with 20000,
            // is larger. Both must survive, whether or not the failed write got past their length.
            const QByteArray earlier(name == QString("exportListAction") ? 501 : 20000, 'e');
            // Written before the limit is set, since 20000 bytes would not fit under it.
            put(path, earlier);
            window_->statusBar()->clearMessage();
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Lowers the soft limit and keeps the hard one, so the old value can be set again
            // afterwards without special rights.
            const rlimit full{8192, limit.rlim_max};
            // Going over the limit raises SIGXFSZ, which ends the process by default. With the
            // signal ignored, the write fails with EFBIG, and that is the reason expected in the
            // warning.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            ::setrlimit(RLIMIT_FSIZE, &full);
            const QStringList warnings = answerDialogs(file.findChild<QAction*>(name), path);
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Restored after the limit is lifted, so no write can meet the limit while the signal
            // has its old effect.
            std::signal(SIGXFSZ, previous);
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings[0].startsWith("Could not write " + path + ": "), qPrintable(warnings[0]));
            QVERIFY2(warnings[0].endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(warnings[0]));
            QCOMPARE(bytesOf(path), earlier);
            QVERIFY(!window_->statusBar()->currentMessage().startsWith("Exported"));
            // Hidden files are listed too, so a temporary file left behind under a related name
            // would be counted. Just the earlier file may remain.
            QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).filter(name).size(), 1);
            // With room again the same steps replace the file.
            QCOMPARE(answerDialogs(file.findChild<QAction*>(name), path), QStringList());
            // More than 8192 bytes also proves that the limit above really cut the first attempt
            // short.
            QVERIFY(bytesOf(path).size() > 8192);
            QCOMPARE(window_->statusBar()->currentMessage(), "Exported to " + QFileInfo(path).fileName());
            // A name typed without an extension gets the format's.
            const QString plain = dir_.filePath(QString("plain-%1").arg(name));
            QCOMPARE(answerDialogs(file.findChild<QAction*>(name), plain), QStringList());
            // The extension has to be part of the name before the file is made; nothing may appear
            // under the bare name.
            QVERIFY(!QFile::exists(plain));
            QVERIFY(bytesOf(plain + "." + extension).size() > 8192);
        }
    }

    // Targets that cannot take the list are refused with their reason, and
    // a special file is left what it was.
    void exportsAndPrintsToFilesThatCannotBeWrittenSayWhy() {
        open();
        const QString fifo = dir_.filePath("pipe.csv");
        // Opening a pipe for writing waits until somebody reads from it, and here nobody does. The
        // refusal therefore has to come before any attempt to open it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        app::ListOutput* output = window_->output();
        QCOMPARE(output->exportShownList(fifo, gui::ExportFormat::csv), QString("it is a pipe (FIFO), not a regular file"));
        QCOMPARE(output->printShownListToPdf(fifo), QString("it is a pipe (FIFO), not a regular file"));
        QCOMPARE(output->exportShownList(dir_.path(), gui::ExportFormat::json), QString("it is a folder, not a regular file"));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        // A pipe replaced by a regular file would still exist, so its type is checked and not just
        // its presence.
        QVERIFY(S_ISFIFO(status.st_mode));
        // Not every system has this device, so the check runs where it exists.
        if (QFileInfo::exists("/dev/full")) {
            QCOMPARE(output->exportShownList("/dev/full", gui::ExportFormat::csv), QString("it is a device, not a regular file"));
        }
        // A folder that does not exist, and one where no file can be made.
        const QString missing = output->printShownListToPdf("/nonexistent/dir/x.pdf");
        QVERIFY2(missing.contains(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(missing));
        const QString proc = output->printShownListToPdf("/proc/x.pdf");
        // The system's reason for refusing a file here is not fixed, so the test asks for some
        // reason beyond the bare "Could not write".
        QVERIFY2(!proc.isEmpty() && proc != "Could not write /proc/x.pdf", qPrintable(proc));
        // Print to File, as the print dialog leaves the printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName("/nonexistent/dir/x.pdf");
        const QString printed = output->printShownList(printer);
        QVERIFY2(printed.startsWith("Could not write /nonexistent/dir/x.pdf: ") &&
                     printed.contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                 qPrintable(printed));
        printer.setOutputFileName(dir_.filePath("printed.pdf"));
        QCOMPARE(output->printShownList(printer), QString());
        // A complete PDF ends with this marker; trimmed() drops the line end after it.
        QVERIFY(bytesOf(dir_.filePath("printed.pdf")).trimmed().endsWith("%%EOF"));
    }

    void aPdfOfTheFullSizeRegistrationsHasAPageForEveryScreenfulOfRows() {
        open(svdtest::fullSizeFile());
        gui::ListPage* regs = page(RecordKind::registration);
        QCOMPARE(regs->list().rowCount(), std::size_t{2560});
        const QString pdf = dir_.filePath("registrations.pdf");
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(window_->output()->printShownListToPdf(pdf), QString());
        // Measured for the log line below and not compared with a limit, so a slow machine does
        // not fail the test.
        const qint64 elapsed = timer.elapsed();

        // The default page with margins of at least half an inch.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // This second printer is set up to match the one used for the file, because the page count
        // computed from it is compared with the pages found there.
        gui::keepMinimumMargins(printer);
        const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
        QVERIFY(std::min({margins.left(), margins.top(), margins.right(), margins.bottom()}) >= 12.7);
        const gui::ListPrinter::Layout layout = gui::ListPrinter(regs->list(), "test.svd").layout(printer);
        QVERIFY(layout.rowsPerPage >= 40);  // A4 or Letter at 9 points
        // Division rounded up. With 50 rows on a page, (2560 + 49) / 50 gives 52 pages, the last
        // one holding 10 rows.
        QCOMPARE(layout.pageCount, (2560 + layout.rowsPerPage - 1) / layout.rowsPerPage);
        qInfo("2560 registrations: %d pages of %d rows (%s), written in %lld ms", layout.pageCount, layout.rowsPerPage,
              qPrintable(printer.pageLayout().pageSize().name()), static_cast<long long>(elapsed));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The line end is part of the pattern so that "/Type /Pages", the node that lists the
        // pages, is not counted. Either kind of line end may follow.
        QCOMPARE(static_cast<int>(bytes.count("/Type /Page\n")) + static_cast<int>(bytes.count("/Type /Page\r")),
                 layout.pageCount);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(NavigationTest)
#include "NavigationTest.moc"
