// The library window: one window from File > Library, the backups it
// indexes, a search that runs while the user types and lists every result as
// it comes, grouped by identical record or not, sorted by any column; the
// backup list that opens, compares, shows and removes backups (asking
// first); Find in Library from a backup's window; indexing that can be
// cancelled while the window stays usable.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "app/LibraryWindow.h"
#include "gui/Translations.h"
#include "cli/Tool.h"
#include "gui/LibraryModels.h"
#include "gui/ListPage.h"
#include "gui/TableModels.h"
#include "library/Library.h"
#include "lists/NameOrder.h"
#include "lists/RecordList.h"

using namespace widgettest;
using svd::RecordKind;
using Groups = gui::LibraryGroupsModel;
using Results = gui::LibraryResultsModel;
using Backups = gui::LibraryBackupsModel;

// Runs the library window on real files in a temporary folder of each test, either alone as an
// app::LibraryWindow or through an app::Application where documents are opened or compared. The
// helpers find widgets by object name, write backups whose records are known, and read the library
// file directly to check what the window shows. Indexing and searching go on while the event loop
// runs, so a test waits for isIndexing() and then isSearching() to turn false before it reads the
// models, unless it is about the time in between.
class LibraryWindowTest : public QObject {
    Q_OBJECT

private:
    // Takes the rows the model reports now. A model that hands out its rows in pages is not asked
    // for more, so a long list gives only what was fetched so far. With a parent, it reads the
    // rows beneath that group.
    static QStringList column(const QAbstractItemModel* model, int column, const QModelIndex& parent = {}) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(parent); ++row) texts << model->index(row, column, parent).data().toString();
        return texts;
    }
    // Goes through the encoded bytes of the name, the form in which the file system and
    // nativePath() hold it.
    static std::filesystem::path native(const QString& path) { return QFile::encodeName(path).toStdString(); }
    static QTreeView* resultsView(const QWidget* window) { return child<QTreeView>(window, "libraryResultsView"); }
    static QTableView* backupsTable(const QWidget* window) { return child<QTableView>(window, "libraryBackupsTable"); }
    static QString totalText(const QWidget* window) { return child<QLabel>(window, "libraryResultCount")->text(); }
    // Clicks only when the state differs, since a click always toggles. The point 4 pixels from
    // the left lies on the check mark, where a click counts however wide the widget is. A failed
    // check here, as in the other helpers, leaves the helper but not the test that called it.
    static void setGrouped(const QWidget* window, bool grouped) {
        auto* toggle = child<QCheckBox>(window, "libraryGroupToggle");
        if (toggle->isChecked() != grouped) QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(4, toggle->height() / 2));
        QCOMPARE(toggle->isChecked(), grouped);
    }
    // The date has no zone and is read as local time. The expected dates in the tests are parsed
    // the same way, so both agree in any time zone. Access and modification time are both set, to
    // a whole second.
    static void setModified(const QString& path, const char* isoDate) {
        const qint64 seconds = QDateTime::fromString(QString::fromLatin1(isoDate), Qt::ISODate).toSecsSinceEpoch();
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    // The row of the backups table that shows the file `name`.
    static int backupRow(const QTableView* table, const QString& name) {
        // Looked up each time by name, because sorting and new rows move a backup. A missing name
        // ends the whole test program, so callers need no check for an invalid row.
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->model()->index(row, Backups::FileName).data().toString() == name) return row;
        }
        qFatal("no backup %s", qPrintable(name));
    }
    // Answers the next message box with the button named `button` (or Cancel).
    static void answerNextBox(QString* question, const char* button) {
        // To be called before the action that asks. The box blocks that action in its own event
        // loop, and the timer fires inside this loop. The text is written through question, which
        // therefore has to live until the box is answered. Each call answers one box.
        QTimer::singleShot(0, [question, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            *question = box->text();
            QAbstractButton* answer = button != nullptr ? box->findChild<QPushButton*>(button) : box->button(QMessageBox::Cancel);
            QVERIFY(answer != nullptr);
            QTest::mouseClick(answer, Qt::LeftButton);
        });
    }
    // `count` backups in the folder "many", with enough records in each that
    // indexing them takes a while; each has 256 tones and 4 live sets.
    static QString writeMany(const QTemporaryDir& dir, int count) {
        QDir(dir.path()).mkdir("many");
        svdtest::FileSpec backup = smallBackup();
        // With the 6 tones of smallBackup() these make 256, the last being "Tone 249".
        for (int i = 0; i < 250; ++i) backup.tones.push_back({"Tone " + std::to_string(i)});
        const std::vector<std::uint8_t> bytes = svdtest::writeSVD(backup);
        // Each file gets the same bytes, so the content is built only once. The number has at
        // least three digits: 7 gives 007.svd, 1200 gives 1200.svd.
        for (int i = 0; i < count; ++i) writeFile(dir, QStringLiteral("many/%1.svd").arg(i, 3, 10, QChar('0')), bytes);
        return dir.filePath("many");
    }
    // Every backup in the library at `file` is whole; returns how many there are.
    static std::size_t wholeBackups(const std::filesystem::path& file) {
        // Opens the file on its own, also while a window is writing to it. The result is 0 for an
        // empty library and for one with an incomplete backup alike, so callers ask for at least
        // 1. A backup committed between the list and the search can give 0 as well; during
        // indexing the call has to be repeated.
        library::Library lib(file);
        const std::vector<library::Backup> backups = lib.backups();
        for (const library::Backup& each : backups) {
            if (each.tones != 256 || each.liveSets != 4) return 0;
        }
        // "Tone 249" is the last tone written and occurs once in a backup. As many hits as backups
        // means that the records of each are there to the end.
        library::SearchQuery last;
        last.kind = svd::RecordKind::tone;
        last.name = "Tone 249";
        return lib.search(last).size() == backups.size() ? backups.size() : 0;
    }
    // Three dated backups: a.svd and b.svd hold the same "Warm Pad", c.svd one
    // of that name with other content and "Pad 20"; "Pad 2" is in each.
    struct Archive {
        QString a, b, c;
    };
    // The tones are counted from 0 here and from 1 in the order numbers: tones[1] is number 2,
    // "Warm Pad", and tones[2] is number 3, "Pad 2". Searching "warm pad" thus finds three records
    // of two contents, the first in a.svd and b.svd, the second in c.svd.
    static Archive writeArchive(const QTemporaryDir& dir) {
        QDir(dir.path()).mkpath("Backups/2024-03-01");
        QDir(dir.path()).mkpath("Backups/2024-05-01");
        svdtest::FileSpec first = smallBackup();
        first.tones[1].name = "Warm Pad";
        svdtest::FileSpec changed = first;
        // One partial differs while the name stays, which is enough to make it another record.
        changed.tones[1].partials[2] = svdtest::PartialSpec::oscillator(3);
        changed.tones[5].name = "Pad 20";
        Archive archive{writeFile(dir, "Backups/2024-03-01/a.svd", svdtest::writeSVD(first)),
                        writeFile(dir, "Backups/2024-05-01/b.svd", svdtest::writeSVD(first)),
                        writeFile(dir, "Backups/c.svd", svdtest::writeSVD(changed))};
        // Files written one after another would all carry the present time. Fixed dates, rising
        // from a to c, give the earliest, latest and sorted dates a known answer.
        setModified(archive.a, "2024-03-01T10:00:00");
        setModified(archive.b, "2024-05-01T18:30:00");
        setModified(archive.c, "2024-06-15T09:00:00");
        return archive;
    }
    // A window scans its library when it opens, so that run has to end before the paths are added.
    // New backups start another search, which is why the search is waited for last.
    static void addAndWait(app::LibraryWindow* window, const QString& path) {
        QTRY_VERIFY(!window->isIndexing());
        window->addPaths({path});
        QTRY_VERIFY(!window->isIndexing());
        QTRY_VERIFY(!window->isSearching());
    }
    // Return starts the search at once, without the pause that typing alone waits for. The old
    // text is cleared first, as the keys would be added to it.
    static void search(const QWidget* window, const QString& name) {
        auto* field = child<QLineEdit>(window, "librarySearchName");
        field->clear();
        typeAndReturn(field, name);
    }

private slots:
    void initTestCase() {
        // Counts as an English reader writes them: "1 backup", "7,980 records".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        gui::installTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The grouping choice is kept in QSettings and would otherwise decide how the next test's
    // window starts. The windows close first, so that anything they store on closing is cleared as
    // well.
    void cleanup() {
        QApplication::closeAllWindows();
        QSettings().clear();
    }

    void findsAsYouTypeAndOpensAResultAtItsRecord() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("backups");
        svdtest::FileSpec other = smallBackup("JP50");
        other.tones[1].name = "Warm Pad";
        const QString a = writeFile(dir, "backups/a.svd", svdtest::writeSVD(smallBackup()));
        // The suffix in capitals shows that files are picked without regard to case. The next file
        // has the right suffix but just two bytes of text, so it can only be listed with a
        // problem.
        const QString b = writeFile(dir, "backups/b.SVD", svdtest::writeSVD(other));
        writeFile(dir, "backups/notes.svd", {'n', 'o'});

        app::Application application(dir.filePath("recently-used.xbel"));
        // No warning is expected in this test, so one that comes fails it with its text.
        application.setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        // Set before the library window is opened, so that the window works on the file of this
        // test.
        application.setLibraryPath(native(dir.filePath("library.sqlite")));
        application.start();
        // File > Library opens one window; a second time brings it forward.
        auto* libraryAction = application.windows()[0]->findChild<QAction*>("libraryAction");
        QCOMPARE(libraryAction->shortcut(), QKeySequence("Ctrl+Shift+L"));
        libraryAction->trigger();
        app::LibraryWindow* window = application.libraryWindow();
        QVERIFY(window != nullptr);
        libraryAction->trigger();
        QCOMPARE(application.libraryWindow(), window);
        // libraryWindow() gives just one pointer and would not reveal a second window, so the
        // top-level widgets are counted by name.
        const QWidgetList shown = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(shown.begin(), shown.end(),
                               [](const QWidget* widget) { return widget->objectName() == "libraryWindow"; }),
                 1);
        // Opening it scans the (empty) library.
        QTRY_VERIFY(!window->isIndexing());

        // Stands in for the folder dialog, which would wait for a user.
        window->setFolderChooser([&dir] { return dir.filePath("backups"); });
        QTest::mouseClick(child<QPushButton>(window, "addFolderButton"), Qt::LeftButton);
        // Indexing has begun by the time the click returns. Otherwise the wait below could pass
        // before any work was done.
        QVERIFY(window->isIndexing());
        QTRY_VERIFY(!window->isIndexing());
        // The backups in the order of their folder, then file name; the
        // problem said in full.
        const QAbstractItemModel* backups = backupsTable(window)->model();
        // The file that could not be read keeps a row, with its model and counts empty, so that
        // its problem can be shown.
        QCOMPARE(column(backups, Backups::FileName), (QStringList{"a.svd", "b.SVD", "notes.svd"}));
        QCOMPARE(column(backups, Backups::Folder), QStringList(3, dir.filePath("backups")));
        QCOMPARE(column(backups, Backups::Model), (QStringList{"JUPITER-80", "JUPITER-50", ""}));
        QCOMPARE(column(backups, Backups::Tones), (QStringList{"6", "6", ""}));
        QCOMPARE(column(backups, Backups::LiveSets), (QStringList{"4", "4", ""}));
        const QString problem = column(backups, Backups::Notes)[2];
        QVERIFY(problem.startsWith("Not indexed: "));
        QCOMPARE(backups->index(2, Backups::Notes).data(Qt::ToolTipRole).toString(), problem);
        backupsTable(window)->setCurrentIndex(backups->index(2, Backups::FileName));
        QCOMPARE(window->statusBar()->currentMessage(), problem);

        // Every record, one row each, with the total.
        setGrouped(window, false);
        QVERIFY(!QSettings().value("library/grouped").toBool());
        const gui::LibraryResultsModel* results = window->resultsModel();
        QTRY_COMPARE(totalText(window), QString("28 records in 2 backups"));
        // 4 registrations, 4 live sets and 6 tones in each of the two readable backups make 28.
        // The unreadable file adds none.
        QCOMPARE(results->rowCount(), 2 * (4 + 4 + 6));

        // The results follow the typing once it pauses.
        auto* name = child<QLineEdit>(window, "librarySearchName");
        QTest::keyClicks(name, "pad");
        // Still the old rows: the keys just typed have not started a search yet.
        QCOMPARE(results->rowCount(), 28);
        // Results come by backup, then by order number. In b.SVD tone 2 was renamed, so "Warm Pad"
        // stands where a.svd has "Pad 10".
        QTRY_COMPARE(column(results, Results::Name), (QStringList{"Pad 10", "Pad 2", "Warm Pad", "Pad 2"}));
        QCOMPARE(column(results, Results::Backup), (QStringList{a, a, b, b}));
        QCOMPARE(column(results, Results::Kind), (QStringList(4, "Tones")));
        QCOMPARE(column(results, Results::OrderNr), (QStringList{"2", "3", "2", "3"}));
        QCOMPARE(totalText(window), QString("4 records in 2 backups"));
        // The field now reads "pad warm" and still finds "Warm Pad": each word must occur, in any
        // order.
        QTest::keyClicks(name, " warm");
        QTRY_COMPARE(column(results, Results::Name), QStringList{"Warm Pad"});
        QCOMPARE(totalText(window), QString("1 record in 1 backup"));

        // Kind, part and mode: the live sets with a layer playing "Saw Lead",
        // then the registrations, which are neither in use nor unused.
        name->clear();
        // Entry 2 stands for the live sets, entry 1 for the registrations and entry 0 for all
        // kinds. The part field looks at the names of the tones in the layers, not at the name of
        // the live set.
        child<QComboBox>(window, "librarySearchKind")->setCurrentIndex(2);
        QTest::keyClicks(child<QLineEdit>(window, "librarySearchPart"), "saw");
        QTRY_COMPARE(column(results, Results::Name), (QStringList{"Grand Piano", "Stack", "Grand Piano", "Stack"}));
        // Empty parts are left out, not shown as "| |".
        QCOMPARE(column(results, Results::Parts)[1], QString("Pad 2 | Saw Lead"));
        auto* mode = child<QComboBox>(window, "librarySearchMode");
        // Chosen by its text, so the test does not depend on where the entry stands in the list.
        mode->setCurrentIndex(mode->findText("In use"));
        QTRY_COMPARE(column(results, Results::Name), (QStringList{"Grand Piano", "Stack", "Grand Piano", "Stack"}));
        child<QComboBox>(window, "librarySearchKind")->setCurrentIndex(1);
        QTRY_COMPARE(results->rowCount(), 0);
        QCOMPARE(totalText(window), QString("0 records in 0 backups"));

        // Return on a result opens its backup on the record's tab, selected.
        mode->setCurrentIndex(0);
        child<QComboBox>(window, "librarySearchKind")->setCurrentIndex(0);
        child<QLineEdit>(window, "librarySearchPart")->clear();
        QTest::keyClicks(name, "warm");
        QTRY_COMPARE(results->rowCount(), 1);
        QTreeView* view = resultsView(window);
        view->setFocus();
        view->setCurrentIndex(results->index(0, Results::Name));
        QTest::keyClick(view, Qt::Key_Return);
        // Opening starts with the key press itself, so the wait that follows is for its end and
        // not for its beginning.
        QVERIFY(application.isOpening());
        QTRY_VERIFY(!application.isOpening());
        // The empty window from start() takes the backup, so there is still one.
        QCOMPARE(application.windows().size(), 1);
        app::DocumentWindow* document = application.windows()[0];
        QCOMPARE(document->nativePath(), QFile::encodeName(b));
        QCOMPARE(document->tabs()->currentWidget(), document->page(RecordKind::tone));
        // "Warm Pad" is the second tone, and it alone is selected.
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{2});

        // Double-clicking another record of that backup selects it in the same window.
        name->clear();
        QTest::keyClicks(name, "pad");
        QTRY_COMPARE(results->rowCount(), 4);
        // Row 3 is the "Pad 2" of b.SVD, tone number 3 of the backup that is already open.
        const QRect cell = view->visualRect(results->index(3, Results::Name));
        // The press the double-click follows.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        // A single click only selects the row; the double-click is what opens it.
        QVERIFY(!application.isOpening());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(!application.isOpening());
        QCOMPARE(application.windows().size(), 1);
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{3});
    }

    // Searches a library large enough for the results to arrive in several batches and pages. The
    // expected rows come from library::Library directly and are compared with what the window's
    // model holds, first in the order found and then under each sort.
    void everyResultComesWhileTheUserTypesAndSortsAsAWhole() {
        QTemporaryDir dir;
        constexpr int count = 60;
        const QString many = writeMany(dir, count);
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));
        app::LibraryWindow window(file);
        window.show();
        addAndWait(&window, many);
        setGrouped(&window, false);
        QTRY_VERIFY(!window.isSearching());
        Results* results = window.resultsModel();

        // The rows come in batches while the search runs: the first before
        // its end, and the window answers keys meanwhile.
        bool rowsWhileSearching = false;
        // Notes whether any rows arrived before the search was over; the flag stays set once it is
        // true.
        connect(results, &QAbstractItemModel::rowsInserted, this,
                [&] { rowsWhileSearching = rowsWhileSearching || window.isSearching(); });
        // Created after the earlier searches have ended, so the count starts with the two below.
        // The first of them is replaced before it finishes and must not be counted, which leaves
        // 1.
        QSignalSpy finished(&window, &app::LibraryWindow::searchFinished);
        search(&window, "tone");
        QVERIFY(window.isSearching());
        QVERIFY(totalText(&window).endsWith("…"));
        // A newer query supersedes the running one: none of its rows come.
        QTest::keyClicks(child<QLineEdit>(&window, "librarySearchName"), " 1");
        QTest::keyClick(child<QLineEdit>(&window, "librarySearchName"), Qt::Key_Return);
        QTRY_VERIFY(!window.isSearching());
        QCOMPARE(finished.count(), 1);
        QVERIFY(rowsWhileSearching);

        // Every result: no cap, the view fetching them a page at a time.
        library::Library lib(file, library::Library::Access::read);
        library::SearchQuery query;
        query.name = "tone 1";
        // Of the names "Tone 0" to "Tone 249", 133 contain a 1: 19 below 100, 100 from 100 to 199,
        // and 14 above. In 60 backups that makes 7,980 rows.
        const std::vector<library::SearchResult> expected = lib.search(query);
        QVERIFY(expected.size() > 5000);
        // storedRows() counts all results the model holds, rowCount() those it has handed to the
        // view so far. The two differ until the last page is fetched.
        QCOMPARE(results->storedRows(), expected.size());
        QCOMPARE(totalText(&window), QLocale().toString(static_cast<qlonglong>(expected.size())) + " records in 60 backups");
        QVERIFY(results->rowCount() >= gui::LibraryRowsModel::pageSize);
        QVERIFY(static_cast<std::size_t>(results->rowCount()) < expected.size());
        QVERIFY(results->canFetchMore({}));
        // A row left from the first query, such as "Tone 2", would have no 1 in it.
        for (const QString& shown : column(results, Results::Name)) QVERIFY(shown.contains("1"));
        QTreeView* view = resultsView(&window);
        // Reaching the end of the list makes the view ask the model for the next page.
        view->scrollToBottom();
        QTRY_VERIFY(results->rowCount() > gui::LibraryRowsModel::pageSize);

        // A click on a heading sorts all of them, the next one the other way.
        std::vector<std::string> names;
        // Sorted with the same comparison of names as the program's lists. Only a sort of all
        // stored rows, not just of the fetched page, brings the overall first and last name to the
        // top.
        for (const library::SearchResult& result : expected) names.push_back(result.name);
        std::sort(names.begin(), names.end(),
                  [](const std::string& x, const std::string& y) { return lists::compareNames(x, y) < 0; });
        QHeaderView* header = view->header();
        // The position takes horizontal scrolling into account; the 5 pixels put the click inside
        // the section.
        const auto clickHeading = [header](int section) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        };
        clickHeading(Results::Name);
        QCOMPARE(results->index(0, Results::Name).data().toString(), QString::fromStdString(names.front()));
        clickHeading(Results::Name);
        QCOMPARE(results->index(0, Results::Name).data().toString(), QString::fromStdString(names.back()));
        // Hides the orderNrs() that other tests use on a document's selection. This one runs a
        // search and returns the order numbers in rising order, so front() is the lowest and
        // back() the highest.
        const auto orderNrs = [&lib](const char* name) {
            library::SearchQuery query;
            query.name = name;
            std::vector<std::int64_t> numbers;
            for (const library::SearchResult& result : lib.search(query)) numbers.push_back(result.orderNr);
            std::sort(numbers.begin(), numbers.end());
            return numbers;
        };
        clickHeading(Results::OrderNr);
        QCOMPARE(results->index(0, Results::OrderNr).data().toLongLong(), orderNrs("tone 1").front());
        clickHeading(Results::Backup);
        QCOMPARE(results->index(0, Results::Backup).data().toString(), QString::fromStdString(expected.front().file));
        // The sort holds for the next search's rows as they come, listed
        // from the top however far down the list was.
        view->scrollToBottom();
        QVERIFY(view->verticalScrollBar()->value() > 0);
        // The list was sorted by backup, so the first click sorts by number upwards and the second
        // turns it round.
        clickHeading(Results::OrderNr);
        clickHeading(Results::OrderNr);
        QCOMPARE(header->sortIndicatorSection(), int(Results::OrderNr));
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // 13 of the generated names contain 24: 24, 124, 224 and 240 to 249. That makes 780 rows
        // in 60 backups.
        search(&window, "tone 24");
        QTRY_VERIFY(!window.isSearching());
        const std::vector<std::int64_t> numbers = orderNrs("tone 24");
        QCOMPARE(results->storedRows(), numbers.size());
        // Falling order puts the highest number in the first row and the lowest in the last.
        QCOMPARE(results->index(0, Results::OrderNr).data().toLongLong(), numbers.back());
        QCOMPARE(results->index(results->rowCount() - 1, Results::OrderNr).data().toLongLong(), numbers.front());
        QCOMPARE(view->verticalScrollBar()->value(), 0);

        // Sorted rows come a part of a batch at a time, each part put among
        // those held, names alike in their first letters ordered by the rest.
        view->sortByColumn(Results::Name, Qt::DescendingOrder);
        search(&window, "tone 2");
        QTRY_VERIFY(!window.isSearching());
        query.name = "tone 2";
        std::vector<std::string> descending;
        for (const library::SearchResult& result : lib.search(query)) descending.push_back(result.name);
        // Makes sure that the rows need more than two turns, so that later parts really have to be
        // merged into earlier ones. 88 of the generated names contain a 2, which gives 5,280 rows.
        QVERIFY(descending.size() > 2 * results->rowsPerTurn());
        // Many rows have the same name, one from each backup. Only the texts are compared, so
        // their order among themselves does not matter.
        std::sort(descending.begin(), descending.end(),
                  [](const std::string& x, const std::string& y) { return lists::compareNames(x, y) > 0; });
        QCOMPARE(results->storedRows(), descending.size());
        while (results->canFetchMore({})) results->fetchMore({});
        // column() reads just the rows already handed out, hence the loop above that fetches every
        // page first.
        const QStringList shown = column(results, Results::Name);
        QCOMPARE(static_cast<std::size_t>(shown.size()), descending.size());
        for (std::size_t i = 0; i < descending.size(); ++i) QCOMPARE(shown[int(i)], QString::fromStdString(descending[i]));
    }

    // Follows one search through grouping, sorting, expanding, rescanning, opening and copying.
    // The three backups give two groups named "Warm Pad", which differ in content, number of
    // backups and dates.
    void groupsIdenticalRecordsAndOpensEachBackupAtTheRecord() {
        QTemporaryDir dir;
        const Archive archive = writeArchive(dir);
        app::Application application(dir.filePath("recently-used.xbel"));
        application.setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        application.setLibraryPath(native(dir.filePath("library.sqlite")));
        // The application is not started here, so it has no document window yet and the first
        // backup opened makes it one.
        application.showLibrary();
        app::LibraryWindow* window = application.libraryWindow();
        // Grouped unless the user said otherwise.
        QVERIFY(child<QCheckBox>(window, "libraryGroupToggle")->isChecked());
        addAndWait(window, dir.filePath("Backups"));

        search(window, "warm pad");
        QTRY_VERIFY(!window->isSearching());
        Groups* groups = window->groupsModel();
        // Same name but two rows, since records are grouped by content: a.svd and b.svd share one,
        // c.svd has the other.
        QCOMPARE(column(groups, Groups::Name), (QStringList{"Warm Pad", "Warm Pad"}));
        QCOMPARE(column(groups, Groups::Backups), (QStringList{"in 2 backups", "in 1 backup"}));
        // libraryDate() takes nanoseconds, so the milliseconds are multiplied by a million. Using
        // it for the expected text as well keeps the check independent of the date format. The
        // shared group starts with the date of a.svd and, below, ends with that of b.svd.
        QCOMPARE(column(groups, Groups::Earliest), (QStringList{gui::libraryDate(QDateTime::fromString("2024-03-01T10:00:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000),
                                                                  gui::libraryDate(QDateTime::fromString("2024-06-15T09:00:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000)}));
        QCOMPARE(column(groups, Groups::Latest)[0],
                 gui::libraryDate(QDateTime::fromString("2024-05-01T18:30:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000));
        // 2 groups, found 2 + 1 = 3 times.
        QCOMPARE(totalText(window), QString("2 distinct records, found 3 times"));

        // Sorting by the number of backups, fewest first.
        QTreeView* view = resultsView(window);
        view->sortByColumn(Groups::Backups, Qt::AscendingOrder);
        QCOMPARE(column(groups, Groups::Backups), (QStringList{"in 1 backup", "in 2 backups"}));
        // Back to the larger group first, so that row 0 is the shared record in the steps below.
        view->sortByColumn(Groups::Backups, Qt::DescendingOrder);

        // A group opens to its backups, fetched when it is expanded.
        const QModelIndex shared = groups->index(0, 0);
        // The group has no rows yet but says that it can fetch some. Expanding it with the Right
        // key is what loads them.
        QCOMPARE(groups->rowCount(shared), 0);
        QVERIFY(groups->canFetchMore(shared));
        view->setFocus();
        view->setCurrentIndex(shared);
        QTest::keyClick(view, Qt::Key_Right);
        QVERIFY(view->isExpanded(shared));
        QCOMPARE(column(groups, Groups::Name, shared), (QStringList{archive.a, archive.b}));
        // Rows of the one height of every list, group and backup rows alike.
        QCOMPARE(view->visualRect(shared).height(), gui::listRowHeight(view));
        QCOMPARE(view->visualRect(groups->index(0, 0, shared)).height(), gui::listRowHeight(view));
        QCOMPARE(backupsTable(window)->verticalHeader()->defaultSectionSize(), gui::listRowHeight(view));
        QCOMPARE(column(groups, Groups::OrderNr, shared), (QStringList{"2", "2"}));
        // A scan that indexes a changed backup searches again: the open
        // group stays open.
        setModified(archive.c, "2024-07-01T12:00:00");
        child<QPushButton>(window, "scanButton")->click();
        QTRY_VERIFY(!window->isIndexing());
        QTRY_VERIFY(!window->isSearching());
        QCOMPARE(column(groups, Groups::Latest)[1],
                 gui::libraryDate(QDateTime::fromString("2024-07-01T12:00:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000));
        // The index is taken anew, as the search has replaced the rows since.
        QVERIFY(view->isExpanded(groups->index(0, 0)));
        QCOMPARE(column(groups, Groups::Name, groups->index(0, 0)), (QStringList{archive.a, archive.b}));

        // A double-click on a group opens or closes it.
        const QModelIndex other = groups->index(1, 0);
        // Stays right for both double-clicks: the rows of this group appear below it and do not
        // move it.
        const QPoint otherCenter = view->visualRect(other).center();
        // (The press a double-click follows.)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, otherCenter);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, otherCenter);
        QVERIFY(view->isExpanded(other));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, otherCenter);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, otherCenter);
        QVERIFY(!view->isExpanded(other));

        // Return on a backup opens it at the record.
        view->setCurrentIndex(groups->index(1, 0, shared));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_COMPARE(application.windows().size(), 1);
        QTRY_VERIFY(!application.isOpening());
        app::DocumentWindow* document = application.windows()[0];
        QCOMPARE(document->nativePath(), QFile::encodeName(archive.b));
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{2});

        // Ctrl+C copies the selected rows, a backup row beneath its group:
        // Shift+Down adds the row below.
        window->activateWindow();
        view->setFocus();
        view->setCurrentIndex(shared);
        // The group is expanded, so the row below it is its first backup, a.svd.
        QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(view->selectionModel()->selectedRows().size(), 2);
        window->copyAction()->trigger();
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        // A heading and the two selected rows; a line break at the end would give an empty part,
        // which is skipped.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("Name\tKind\t#"));
        // A group has no order number of its own, so that column is empty. The backup row below
        // has the number 2 but no kind, which its group already states.
        QVERIFY(lines[1].startsWith("Warm Pad\tTones\t\t"));
        QVERIFY(lines[2].startsWith(archive.a + "\t\t2\t"));

        // Each list keeps its own sort: ungrouped, the results are as they
        // came; grouped again, by the number of backups.
        setGrouped(window, false);
        // -1 stands for no sorted column, in the header as in the model.
        QCOMPARE(view->header()->sortIndicatorSection(), -1);
        QCOMPARE(window->resultsModel()->sortColumn(), -1);
        setGrouped(window, true);
        QCOMPARE(view->header()->sortIndicatorSection(), int(Groups::Backups));
        QCOMPARE(view->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        // The choice is remembered: ungrouped, a new window starts ungrouped.
        setGrouped(window, false);
        window->close();
        // The window is gone only after the event loop has run. showLibrary() then has to build a
        // new one, which reads the stored choice.
        QTRY_VERIFY(application.libraryWindow() == nullptr);
        application.showLibrary();
        QVERIFY(!child<QCheckBox>(application.libraryWindow(), "libraryGroupToggle")->isChecked());
    }

    // Works through the actions of the backup list on four files, of which a.svd, b.svd and
    // copy.svd have the same content. Sorted by file name they are rows 0 to 3: a, b, c, copy. The
    // later steps choose backups by these row numbers.
    void theBackupListOpensComparesShowsAndRemovesAfterAsking() {
        QTemporaryDir dir;
        const Archive archive = writeArchive(dir);
        // The copy gets the present time, later than the three fixed dates, so it comes first when
        // sorted by date. It is made before the folder is indexed.
        QFile::copy(archive.a, dir.filePath("Backups/copy.svd"));
        app::Application application(dir.filePath("recently-used.xbel"));
        application.setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));
        application.setLibraryPath(file);
        application.showLibrary();
        app::LibraryWindow* window = application.libraryWindow();
        addAndWait(window, dir.filePath("Backups"));
        QTableView* table = backupsTable(window);
        const QAbstractItemModel* backups = table->model();

        // Dates, and sorting by them: the newest first.
        QCOMPARE(backups->index(backupRow(table, "b.svd"), Backups::Date).data().toString(),
                 gui::libraryDate(QDateTime::fromString("2024-05-01T18:30:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000));
        table->sortByColumn(Backups::Date, Qt::DescendingOrder);
        QCOMPARE(backups->index(0, Backups::FileName).data().toString(), QString("copy.svd"));
        QCOMPARE(backups->index(1, Backups::FileName).data().toString(), QString("c.svd"));
        // Sets the order that the row numbers below rely on.
        table->sortByColumn(Backups::FileName, Qt::AscendingOrder);
        QCOMPARE(column(backups, Backups::FileName), (QStringList{"a.svd", "b.svd", "c.svd", "copy.svd"}));
        // Same content is a count; the list comes on demand.
        QCOMPARE(backups->index(0, Backups::Notes).data().toString(), QString("same content as 2 others"));
        QVERIFY(backups->index(0, Backups::Notes).data(Qt::ToolTipRole).toString().contains(archive.b));

        // Double-click opens a backup; Return too.
        const QPoint b = rowCenter(table, 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, b);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, b);
        // The window count is waited for first, so that isOpening() is not asked before the
        // opening has led to a window.
        QTRY_COMPARE(application.windows().size(), 1);
        QTRY_VERIFY(!application.isOpening());
        QCOMPARE(application.windows()[0]->nativePath(), QFile::encodeName(archive.b));
        table->setFocus();
        table->selectRow(2);
        QTest::keyClick(table, Qt::Key_Return);
        QTRY_COMPARE(application.windows().size(), 2);
        QTRY_VERIFY(!application.isOpening());

        // Compare With… with two backups selected compares them.
        clickRows(table, {0, 2});
        auto* compare = window->findChild<QAction*>("compareBackupAction");
        QVERIFY(compare->isEnabled());
        compare->trigger();
        QTRY_COMPARE(application.compareWindowList().size(), 1);
        QTRY_VERIFY(!application.isOpening());
        QVERIFY(application.compareWindowList()[0]->windowTitle().contains("c.svd"));

        // Show in Folder hands the file to the file manager.
        QByteArray shownInFolder;
        // Replaces the call to the file manager, so nothing outside the test is started and the
        // path can be checked.
        window->setFolderShower([&](const QByteArray& path) { shownInFolder = path; });
        // This also leaves copy.svd selected, which is the backup the Remove steps ask about.
        clickRows(table, {3});
        window->findChild<QAction*>("showInFolderAction")->trigger();
        QCOMPARE(shownInFolder, QFile::encodeName(dir.filePath("Backups/copy.svd")));

        // Shift+F10 opens the list's context menu, as the Menu key does.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table->setFocus();
        QString shownMenu;
        // An open menu can hold the key press back until it closes, so the timer takes its name
        // and closes it from inside. Without a menu the name stays empty and the comparison fails.
        QTimer::singleShot(0, [&shownMenu] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shownMenu = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(table, Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(shownMenu, QString("backupContextMenu"));

        // Remove (the Delete key too) asks first; Cancel keeps the backup.
        auto* remove = window->findChild<QAction*>("removeBackupAction");
        QString question;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table->setFocus();
        // No button name means Cancel. The answer must be prepared before the key press, which
        // does not return while the box is open.
        answerNextBox(&question, nullptr);
        QTest::keyClick(table, Qt::Key_Delete);
        QCOMPARE(question, QString("Remove “copy.svd” from the library?"));
        QCOMPARE(backups->rowCount(), 4);
        answerNextBox(&question, "removeConfirmButton");
        remove->trigger();
        // The row goes some time after the answer, so it is waited for.
        QTRY_COMPARE(column(backups, Backups::FileName), (QStringList{"a.svd", "b.svd", "c.svd"}));
        QTRY_VERIFY(!window->isIndexing());
        QCOMPARE(window->statusBar()->currentMessage(), QString("Removed 1 backup from the library."));
        // Read from the file, not from the table, to show that the removal was stored. The backup
        // itself must still be on disk.
        QCOMPARE(library::Library(file, library::Library::Access::read).backups().size(), 3U);
        QVERIFY(QFile::exists(dir.filePath("Backups/copy.svd")));
    }

    // Starts from a record in a document window and checks which groups the library lists, which
    // one is current, and that it is bold. It does so for a backup the library holds and for one
    // it does not.
    void findInLibraryShowsTheSameRecordAndRecordsOfItsName() {
        QTemporaryDir dir;
        const Archive archive = writeArchive(dir);
        app::Application application(dir.filePath("recently-used.xbel"));
        application.setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        application.setLibraryPath(native(dir.filePath("library.sqlite")));
        application.showLibrary();
        app::LibraryWindow* library = application.libraryWindow();
        addAndWait(library, dir.filePath("Backups"));
        // Ungrouped on purpose: finding a record has to switch the grouping on by itself.
        setGrouped(library, false);
        application.openFile(archive.c);
        QTRY_COMPARE(application.windows().size(), 1);
        QTRY_VERIFY(!application.isOpening());
        app::DocumentWindow* document = application.windows()[0];

        // The tone "Warm Pad" of c.svd: its own record in one backup, the
        // other record of that name in two; "Pad 2" is not listed.
        QVERIFY(document->showRecord(RecordKind::tone, 2));
        auto* find = document->findChild<QAction*>("findInLibraryAction");
        QCOMPARE(find->shortcut(), QKeySequence("Ctrl+Alt+F"));
        // With no record selected it says so.
        document->page(RecordKind::tone)->recordTable()->setCurrentIndex({});
        find->trigger();
        QCOMPARE(document->statusBar()->currentMessage(), QString("No record is selected."));
        QVERIFY(document->showRecord(RecordKind::tone, 2));
        find->trigger();
        QTRY_VERIFY(!library->isSearching());
        QVERIFY(child<QCheckBox>(library, "libraryGroupToggle")->isChecked());
        QCOMPARE(child<QLineEdit>(library, "librarySearchName")->text(), QString("Warm Pad"));
        QVERIFY(child<QLabel>(library, "libraryFindNote")->isVisible());
        Groups* groups = library->groupsModel();
        QCOMPARE(column(groups, Groups::Name), (QStringList{"Warm Pad", "Warm Pad"}));
        // The current group is the one whose content equals the record in c.svd, although the
        // other group of that name is in more backups. It is open and shows c.svd.
        const QModelIndex current = resultsView(library)->currentIndex();
        QVERIFY(current.isValid());
        QCOMPARE(groups->index(current.row(), Groups::Backups).data().toString(), QString("in 1 backup"));
        QVERIFY(groups->index(current.row(), 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(resultsView(library)->isExpanded(groups->index(current.row(), 0)));
        QCOMPARE(column(groups, Groups::Name, groups->index(current.row(), 0)), QStringList{archive.c});

        // "Pad 2": the exact name only, not "Pad 20".
        QVERIFY(document->showRecord(RecordKind::tone, 3));
        find->trigger();
        QTRY_VERIFY(!library->isSearching());
        QCOMPARE(column(groups, Groups::Name), (QStringList{"Pad 2"}));
        QCOMPARE(column(groups, Groups::Backups), (QStringList{"in 3 backups"}));

        // Typing a search of one's own leaves the record behind.
        QTest::keyClick(child<QLineEdit>(library, "librarySearchName"), Qt::Key_Backspace);
        QVERIFY(!child<QLabel>(library, "libraryFindNote")->isVisible());
        QTRY_COMPARE(column(groups, Groups::Name), (QStringList{"Pad 2", "Pad 20", "Warm Pad", "Warm Pad"}));

        // A backup the library does not hold: its record is found by its
        // content, the same as a.svd's and b.svd's "Warm Pad".
        const QString copy = dir.filePath("copy-of-a.svd");
        // Placed outside the folder "Backups", so the library has never indexed it and cannot know
        // it by its path.
        QVERIFY(QFile::copy(archive.a, copy));
        application.openFile(copy);
        QTRY_COMPARE(application.windows().size(), 2);
        QTRY_VERIFY(!application.isOpening());
        app::DocumentWindow* outside = application.windows()[1];
        QVERIFY(outside->showRecord(RecordKind::tone, 2));
        outside->findChild<QAction*>("findInLibraryAction")->trigger();
        QTRY_VERIFY(!library->isSearching());
        QCOMPARE(column(groups, Groups::Name), (QStringList{"Warm Pad", "Warm Pad"}));
        const QModelIndex same = resultsView(library)->currentIndex();
        QVERIFY(same.isValid());
        // Only a.svd and b.svd count; the copy that was asked about is not in the library.
        QCOMPARE(groups->index(same.row(), Groups::Backups).data().toString(), QString("in 2 backups"));
        QVERIFY(groups->index(same.row(), 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(child<QLabel>(library, "libraryFindNote")->text().contains("in bold the same record"));
    }

    void keysAndExportsOfTheWindow() {
        QTemporaryDir dir;
        writeArchive(dir);
        const QString db = dir.filePath("library.sqlite");
        app::LibraryWindow window(native(db));
        window.show();
        window.activateWindow();
        // Shortcuts and keyboard focus work only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        addAndWait(&window, dir.filePath("Backups"));
        auto* name = child<QLineEdit>(&window, "librarySearchName");

        // Ctrl+F goes to the name field; Escape clears the search.
        resultsView(&window)->setFocus();
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(name->hasFocus());
        QTest::keyClicks(name, "pad");
        // The unfiltered list has more groups than this, while "pad" leaves four: "Pad 2", "Pad
        // 20" and two of "Warm Pad". Falling below 10 shows that the search has run.
        QTRY_VERIFY(window.groupsModel()->storedRows() < 10);
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QString());

        // Exports write what `svd-tool library search` prints, grouped or not.
        search(&window, "pad");
        QTRY_VERIFY(!window.isSearching());
        // Each of the four combinations is exported by the window and printed by the tool on the
        // same library file, and the two must agree to the byte.
        for (const bool grouped : {true, false}) {
            setGrouped(&window, grouped);
            for (const char* format : {"csv", "json"}) {
                const QString path = dir.filePath(QStringLiteral("export-%1.%2").arg(grouped).arg(format));
                // path belongs to this round of the loop and is captured by reference. The next
                // round sets a new chooser before it exports again.
                window.setSaveChooser([&path](const QString&) { return path; });
                window.findChild<QAction*>(std::string_view(format) == "csv" ? "exportCsvAction" : "exportJsonAction")
                    ->trigger();
                QTRY_VERIFY(window.statusBar()->currentMessage().startsWith("Exported"));
                // Without this the next round would see the old message, take its export for
                // finished and read the file too early.
                window.statusBar()->clearMessage();
                std::vector<std::string> arguments{"svd-tool", "library", "search", "--db", db.toStdString(),
                                                   "--name", "pad", std::string("--") + format};
                if (grouped) arguments.push_back("--group");
                std::vector<const char*> argv;
                // The pointers lead into the strings of arguments, so "--group" has to be added
                // before they are taken: a growing vector may move its strings.
                for (const std::string& argument : arguments) argv.push_back(argument.c_str());
                std::ostringstream out, err;
                // Runs the tool inside this process with its output in string streams, so no
                // installed program is needed.
                QCOMPARE(cli::runTool(static_cast<int>(argv.size()), argv.data(), out, err), 0);
                QFile exported(path);
                QVERIFY(exported.open(QIODevice::ReadOnly));
                QCOMPARE(exported.readAll(), QByteArray::fromStdString(out.str()));
                // Rules out that the two agree just because both are empty.
                QVERIFY(out.str().find("Pad 2") != std::string::npos);
            }
        }
    }

    // Cancels a long indexing run halfway. What was committed must be complete and searchable, the
    // window must work during and after it, and a later scan must add what is missing.
    void cancelledIndexingKeepsWholeBackupsAndTheWindowUsable() {
        QTemporaryDir dir;
        // Enough files for the indexing to be still running while the test searches and cancels.
        constexpr int count = 1500;
        const QString many = writeMany(dir, count);
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));

        app::LibraryWindow window(file);
        window.show();
        QTRY_VERIFY(!window.isIndexing());
        // Not addAndWait(), since the steps below need the indexing in progress.
        window.addPaths({many});
        auto* progress = child<QProgressBar>(&window, "indexingProgress");
        auto* cancel = child<QPushButton>(&window, "cancelIndexingButton");
        auto* scan = child<QPushButton>(&window, "scanButton");
        QVERIFY(progress->isVisible());
        QVERIFY(cancel->isVisible());
        QVERIFY(!scan->isEnabled());
        // The maximum becomes the number of files once they are known; a value of 2 shows that the
        // work on them has begun.
        QTRY_VERIFY(progress->maximum() == count && progress->value() >= 2);
        // The search answers while the indexing runs, from the backups
        // committed so far.
        QTRY_VERIFY(wholeBackups(file) >= 1);
        search(&window, "saw lead");
        QTRY_VERIFY(window.groupsModel()->rowCount() >= 1);
        // Shows that the rows above came during the indexing and not after it.
        QVERIFY(window.isIndexing());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!window.isIndexing());
        QVERIFY(!progress->isVisible());
        QVERIFY(scan->isEnabled());
        QVERIFY(window.statusBar()->currentMessage().contains("cancelled"));

        // Every backup in the library is whole; some are not there yet. The
        // one tone is one group, in every backup.
        const std::size_t indexed = wholeBackups(file);
        // From 1 to 1,499: something was kept, and the run did stop early.
        QVERIFY(indexed >= 1);
        QVERIFY(indexed < count);
        QCOMPARE(backupsTable(&window)->model()->rowCount(), static_cast<int>(indexed));
        QTRY_VERIFY(!window.isSearching());
        // "Saw Lead" is the same tone in each file, so it forms one group that counts all the
        // indexed backups, not only those present when the search was typed.
        QCOMPARE(column(window.groupsModel(), Groups::Backups),
                 QStringList{QStringLiteral("in %1 backups").arg(QLocale().toString(static_cast<qlonglong>(indexed)))});

        // A scan completes the folder.
        QTest::mouseClick(scan, Qt::LeftButton);
        // Most of the files may still be left, which can take longer than the five seconds that
        // QTRY_VERIFY waits by default.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isIndexing(), 60000);
        QCOMPARE(backupsTable(&window)->model()->rowCount(), count);
        QTRY_VERIFY(!window.isSearching());
        QCOMPARE(column(window.groupsModel(), Groups::Backups), QStringList{QStringLiteral("in %1 backups").arg(QLocale().toString(count))});
    }

    // Watches the table while rows are inserted into it. Selection, current row and order have to
    // hold through each insertion, which is possible only if the model adds rows one place at a
    // time instead of resetting.
    void theBackupListGrowsWhileIndexingKeepingSelectionAndOrder() {
        QTemporaryDir dir;
        constexpr int count = 1500;
        const QString many = writeMany(dir, count);
        app::LibraryWindow window(native(dir.filePath("library.sqlite")));
        window.show();
        QTRY_VERIFY(!window.isIndexing());
        QTableView* table = backupsTable(&window);
        const QAbstractItemModel* backups = table->model();
        // The newest names first: the rows that come go above the one chosen.
        table->sortByColumn(Backups::FileName, Qt::DescendingOrder);
        // A reset would make the view drop its selection and current row, so the count must be 0
        // at the end.
        QSignalSpy resets(backups, &QAbstractItemModel::modelReset);
        const auto inOrder = [&] {
            // The rows are in falling order, so read from the last to the first they must rise.
            const QStringList names = column(backups, Backups::FileName);
            return std::is_sorted(names.rbegin(), names.rend());
        };

        window.addPaths({many});
        // The first backup is listed at once, while the others are read.
        QTRY_VERIFY(backups->rowCount() >= 1);
        QVERIFY(window.isIndexing());
        // In falling order 000.svd is the last row, and each backup that follows goes above it.
        const int last = backupRow(table, "000.svd");
        table->setCurrentIndex(backups->index(last, Backups::FileName));
        table->selectRow(last);
        // A search sees the backups indexed when it began, and says so.
        search(&window, "saw lead");
        // Waiting for two more rows makes sure that some were inserted after the selection was
        // made.
        const int first = backups->rowCount();
        QTRY_VERIFY(backups->rowCount() >= first + 2);
        QVERIFY(window.isIndexing());
        QTRY_VERIFY(totalText(&window).endsWith("the backups indexed meanwhile are searched when the indexing ends"));
        QVERIFY(inOrder());
        // The chosen row stays chosen as the others come above it.
        const int now = backupRow(table, "000.svd");
        // Each row inserted above moves 000.svd one down, so its number has grown. The current and
        // the selected row must have moved with it.
        QVERIFY(now > last);
        QCOMPARE(table->currentIndex().row(), now);
        QCOMPARE(table->selectionModel()->selectedRows(), (QModelIndexList{backups->index(now, 0)}));

        QTest::mouseClick(child<QPushButton>(&window, "cancelIndexingButton"), Qt::LeftButton);
        QTRY_VERIFY(!window.isIndexing());
        // The indexing has ended, so this count is final and can be compared with the table.
        const auto indexed = static_cast<qlonglong>(wholeBackups(native(dir.filePath("library.sqlite"))));
        QCOMPARE(backups->rowCount(), indexed);
        QVERIFY(inOrder());
        QTRY_VERIFY(!window.isSearching());
        // The remark about backups indexed meanwhile is gone, and the search has been run again
        // over all that were kept.
        QCOMPARE(totalText(&window), QString("1 distinct record, found %1 times").arg(QLocale().toString(indexed)));
        QCOMPARE(table->currentIndex().data().toString(), QString("000.svd"));
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(resets.size(), 0);
    }

    // Changes four files in four ways between two scans and checks that the table updates the rows
    // concerned in place. A second part scans without changes and checks that the results are not
    // searched again.
    void aScanChangesOnlyTheRowsOfTheFilesThatChanged() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("b");
        // a.svd and b.svd are alike, c.svd comes from another model, and d.svd is no backup at
        // first.
        const QString a = writeFile(dir, "b/a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir, "b/b.svd", svdtest::writeSVD(smallBackup()));
        writeFile(dir, "b/c.svd", svdtest::writeSVD(smallBackup("JP50")));
        const QString d = writeFile(dir, "b/d.svd", {'n', 'o'});
        app::LibraryWindow window(native(dir.filePath("library.sqlite")));
        window.show();
        addAndWait(&window, dir.filePath("b"));
        QTableView* table = backupsTable(&window);
        const QAbstractItemModel* backups = table->model();
        // By folder: one folder, so the rows of equal value in path order.
        table->sortByColumn(Backups::Folder, Qt::AscendingOrder);
        QCOMPARE(column(backups, Backups::FileName), (QStringList{"a.svd", "b.svd", "c.svd", "d.svd"}));
        QCOMPARE(column(backups, Backups::Notes)[0], QString("same content as 1 other"));
        // Selects b.svd. When a.svd disappears it moves from row 1 to row 0, and the selection has
        // to go with it.
        table->selectRow(1);
        QSignalSpy resets(backups, &QAbstractItemModel::modelReset);

        // b.svd changes, a.svd goes, d.svd becomes a backup, e.svd is new.
        svdtest::FileSpec changed = smallBackup();
        // A seventh tone: it changes the count shown and makes b.svd differ from the others.
        changed.tones.push_back({"New Tone"});
        QFile::remove(b);
        writeFile(dir, "b/b.svd", svdtest::writeSVD(changed));
        // A time other than that of the first version lets the scan notice the change, and gives
        // the date column a known value.
        setModified(b, "2024-01-02T03:04:00");
        QFile::remove(a);
        QFile::remove(d);
        writeFile(dir, "b/d.svd", svdtest::writeSVD(smallBackup()));
        writeFile(dir, "b/e.svd", svdtest::writeSVD(smallBackup()));
        QTest::mouseClick(child<QPushButton>(&window, "scanButton"), Qt::LeftButton);
        QTRY_VERIFY(!window.isIndexing());

        QCOMPARE(column(backups, Backups::FileName), (QStringList{"b.svd", "c.svd", "d.svd", "e.svd"}));
        QCOMPARE(column(backups, Backups::Tones), (QStringList{"7", "6", "6", "6"}));
        // b.svd has changed and c.svd was always different, so neither has an equal. d.svd now
        // holds the same content as the new e.svd, one other for each.
        QCOMPARE(column(backups, Backups::Notes), (QStringList{"", "", "same content as 1 other", "same content as 1 other"}));
        QCOMPARE(backups->index(0, Backups::Date).data().toString(),
                 gui::libraryDate(QDateTime::fromString("2024-01-02T03:04:00", Qt::ISODate).toMSecsSinceEpoch() * 1'000'000));
        QCOMPARE(table->selectionModel()->selectedRows(), (QModelIndexList{backups->index(0, 0)}));
        QCOMPARE(resets.size(), 0);

        // A scan that changes nothing leaves the results as they are.
        search(&window, "pad");
        QTRY_VERIFY(!window.isSearching());
        QTreeView* results = resultsView(&window);
        results->setCurrentIndex(results->model()->index(1, 0));
        const QString current = results->currentIndex().data().toString();
        // Created after the search for "pad" has ended, so it would count only a search started by
        // the scan.
        QSignalSpy searched(&window, &app::LibraryWindow::searchFinished);
        QTest::mouseClick(child<QPushButton>(&window, "scanButton"), Qt::LeftButton);
        QTRY_VERIFY(!window.isIndexing());
        // Gives a search that the scan might start after its end the time to finish and be
        // counted.
        QTest::qWait(50);
        QCOMPARE(searched.size(), 0);
        QCOMPARE(results->currentIndex().data().toString(), current);
        // Two empty texts would be equal too, so the row must have had one.
        QVERIFY(!current.isEmpty());
    }

    // Destroys the window in the middle of indexing. What it committed must be whole, and the rest
    // must not have been indexed.
    void closingTheWindowStopsIndexing() {
        QTemporaryDir dir;
        constexpr int count = 600;
        const QString many = writeMany(dir, count);
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));
        // Created with new because its deletion is the step under test and has to happen at a
        // chosen moment.
        auto* window = new app::LibraryWindow(file);
        window->show();
        QTRY_VERIFY(!window->isIndexing());
        window->addPaths({many});
        auto* progress = child<QProgressBar>(window, "indexingProgress");
        QTRY_VERIFY(progress->value() >= 2);
        // No event loop runs between this and the count below, so the destructor itself has to
        // bring the indexing to an end.
        delete window;
        const std::size_t indexed = wholeBackups(file);
        QVERIFY(indexed >= 1);
        QVERIFY(indexed < count);
    }

    // Opens a window on a file that is plain text. The window has to say so and switch off adding
    // and scanning, and the file has to stay as it is.
    void anUnusableLibraryIsReported() {
        QTemporaryDir dir;
        const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'd', 'b', '\n'};
        const QString path = writeFile(dir, "library.sqlite", text);
        app::LibraryWindow window(native(path));
        window.show();
        // Asked without waiting: the window knows this as soon as it is built, and no scan starts.
        QVERIFY(!window.isUsable());
        QVERIFY(!window.isIndexing());
        QVERIFY(window.statusBar()->currentMessage().contains(path));
        QVERIFY(!child<QPushButton>(&window, "addFolderButton")->isEnabled());
        QVERIFY(!child<QPushButton>(&window, "scanButton")->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The same nine bytes as before, so the file was neither replaced by a new library nor
        // written to.
        QCOMPARE(file.readAll(), QByteArray("not a db\n"));
    }
};

// Creates the QApplication before the test object runs, so initTestCase() can already use qApp.
QTEST_MAIN(LibraryWindowTest)
#include "LibraryWindowTest.moc"
