// The library window: one window from File > Library, the backups it
// indexes, results that fill as the user types, opening a result at its
// record, and indexing that can be cancelled while the window stays usable.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "app/LibraryWindow.h"
#include "gui/LibraryModels.h"
#include "gui/ListPage.h"
#include "library/Library.h"
#include "lists/RecordList.h"

using namespace widgettest;
using svd::RecordKind;

class LibraryWindowTest : public QObject {
    Q_OBJECT

private:
    static QStringList column(const QAbstractItemModel* model, int column) {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
        return texts;
    }
    static std::filesystem::path native(const QString& path) { return QFile::encodeName(path).toStdString(); }
    // `count` backups in the folder "many", with enough records in each that
    // indexing them takes a while; each has 256 tones and 4 live sets.
    static QString writeMany(const QTemporaryDir& dir, int count) {
        QDir(dir.path()).mkdir("many");
        svdtest::FileSpec backup = smallBackup();
        for (int i = 0; i < 250; ++i) backup.tones.push_back({"Tone " + std::to_string(i)});
        const std::vector<std::uint8_t> bytes = svdtest::writeSVD(backup);
        for (int i = 0; i < count; ++i) writeFile(dir, QStringLiteral("many/%1.svd").arg(i, 3, 10, QChar('0')), bytes);
        return dir.filePath("many");
    }
    // Every backup in the library at `file` is whole; returns how many there are.
    static std::size_t wholeBackups(const std::filesystem::path& file) {
        library::Library lib(file);
        const std::vector<library::Backup> backups = lib.backups();
        for (const library::Backup& each : backups) {
            if (each.tones != 256 || each.liveSets != 4) return 0;
        }
        library::SearchQuery last;
        last.kind = svd::RecordKind::tone;
        last.name = "Tone 249";
        return lib.search(last).size() == backups.size() ? backups.size() : 0;
    }

private slots:
    void cleanup() { QApplication::closeAllWindows(); }

    void findsAsYouTypeAndOpensAResultAtItsRecord() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("backups");
        svdtest::FileSpec other = smallBackup("JP50");
        other.tones[1].name = "Warm Pad";
        const QString a = writeFile(dir, "backups/a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir, "backups/b.SVD", svdtest::writeSVD(other));
        writeFile(dir, "backups/notes.svd", {'n', 'o'});

        app::Application application(dir.filePath("recently-used.xbel"));
        application.setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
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
        const QWidgetList shown = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(shown.begin(), shown.end(),
                               [](const QWidget* widget) { return widget->objectName() == "libraryWindow"; }),
                 1);
        // Opening it scans the (empty) library.
        QTRY_VERIFY(!window->isIndexing());

        window->setFolderChooser([&dir] { return dir.filePath("backups"); });
        QTest::mouseClick(window->findChild<QPushButton*>("addFolderButton"), Qt::LeftButton);
        QVERIFY(window->isIndexing());
        QTRY_VERIFY(!window->isIndexing());
        const gui::LibraryBackupsModel* backups = window->backupsModel();
        QCOMPARE(column(backups, gui::LibraryBackupsModel::Backup),
                 (QStringList{a, b, dir.filePath("backups/notes.svd")}));
        QCOMPARE(column(backups, gui::LibraryBackupsModel::Model), (QStringList{"JUPITER-80", "JUPITER-50", ""}));
        QCOMPARE(column(backups, gui::LibraryBackupsModel::Tones), (QStringList{"6", "6", ""}));
        QCOMPARE(column(backups, gui::LibraryBackupsModel::LiveSets), (QStringList{"4", "4", ""}));
        QVERIFY(column(backups, gui::LibraryBackupsModel::Notes)[2].startsWith("Not indexed: "));

        // The results follow the typing once it pauses.
        auto* name = window->findChild<QLineEdit*>("librarySearchName");
        const auto* results = window->resultsModel();
        const int everything = results->rowCount();
        QCOMPARE(everything, 2 * (4 + 4 + 6));
        QTest::keyClicks(name, "pad");
        QCOMPARE(results->rowCount(), everything);
        QTRY_COMPARE(column(results, gui::LibraryResultsModel::Name),
                     (QStringList{"Pad 10", "Pad 2", "Warm Pad", "Pad 2"}));
        QCOMPARE(column(results, gui::LibraryResultsModel::Backup), (QStringList{a, a, b, b}));
        QCOMPARE(column(results, gui::LibraryResultsModel::Kind), (QStringList(4, "Tones")));
        QCOMPARE(column(results, gui::LibraryResultsModel::OrderNr), (QStringList{"2", "3", "2", "3"}));
        QTest::keyClicks(name, " warm");
        QTRY_COMPARE(column(results, gui::LibraryResultsModel::Name), QStringList{"Warm Pad"});

        // Kind, part and mode: the live sets with a layer playing "Saw Lead",
        // then the registrations, which are neither in use nor unused.
        name->clear();
        window->findChild<QComboBox*>("librarySearchKind")->setCurrentIndex(2);
        QTest::keyClicks(window->findChild<QLineEdit*>("librarySearchPart"), "saw");
        QTRY_COMPARE(column(results, gui::LibraryResultsModel::Name),
                     (QStringList{"Grand Piano", "Stack", "Grand Piano", "Stack"}));
        QVERIFY(column(results, gui::LibraryResultsModel::Parts)[0].contains("Saw Lead"));
        auto* mode = window->findChild<QComboBox*>("librarySearchMode");
        mode->setCurrentIndex(mode->findText("In use"));
        QTRY_COMPARE(column(results, gui::LibraryResultsModel::Name),
                     (QStringList{"Grand Piano", "Stack", "Grand Piano", "Stack"}));
        window->findChild<QComboBox*>("librarySearchKind")->setCurrentIndex(1);
        QTRY_COMPARE(results->rowCount(), 0);

        // Return on a result opens its backup on the record's tab, selected.
        mode->setCurrentIndex(0);
        window->findChild<QComboBox*>("librarySearchKind")->setCurrentIndex(0);
        window->findChild<QLineEdit*>("librarySearchPart")->clear();
        QTest::keyClicks(name, "warm");
        QTRY_COMPARE(results->rowCount(), 1);
        auto* table = window->findChild<QTableView*>("libraryResultsTable");
        table->setFocus();
        table->setCurrentIndex(results->index(0, gui::LibraryResultsModel::Name));
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(application.isOpening());
        QTRY_VERIFY(!application.isOpening());
        QCOMPARE(application.windows().size(), 1);
        app::DocumentWindow* document = application.windows()[0];
        QCOMPARE(document->nativePath(), QFile::encodeName(b));
        QCOMPARE(document->tabs()->currentWidget(), document->page(RecordKind::tone));
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{2});

        // Double-clicking another record of that backup selects it in the same window.
        name->clear();
        QTest::keyClicks(name, "pad");
        QTRY_COMPARE(results->rowCount(), 4);
        const QRect cell = table->visualRect(results->index(3, gui::LibraryResultsModel::Name));
        // The press the double-click follows.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(!application.isOpening());
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{2});
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_VERIFY(!application.isOpening());
        QCOMPARE(application.windows().size(), 1);
        QCOMPARE(orderNrs(document->page(RecordKind::tone)->list().document()->selectedTones),
                 std::vector<std::int64_t>{3});
    }

    void cancelledIndexingKeepsWholeBackupsAndTheWindowUsable() {
        QTemporaryDir dir;
        constexpr int count = 600;
        const QString many = writeMany(dir, count);
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));

        app::LibraryWindow window(file);
        window.show();
        QTRY_VERIFY(!window.isIndexing());
        window.addPaths({many});
        auto* progress = window.findChild<QProgressBar*>("indexingProgress");
        auto* cancel = window.findChild<QPushButton*>("cancelIndexingButton");
        auto* scan = window.findChild<QPushButton*>("scanButton");
        QVERIFY(progress->isVisible());
        QVERIFY(cancel->isVisible());
        QVERIFY(!scan->isEnabled());
        QTRY_VERIFY(progress->maximum() == count && progress->value() >= 2);
        // The search answers while the indexing runs (Return searches at once).
        auto* name = window.findChild<QLineEdit*>("librarySearchName");
        QTest::keyClicks(name, "saw lead");
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(window.resultsModel()->rowCount() >= 1);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY(!window.isIndexing());
        QVERIFY(!progress->isVisible());
        QVERIFY(scan->isEnabled());
        QVERIFY(window.statusBar()->currentMessage().contains("cancelled"));

        // Every backup in the library is whole; some are not there yet.
        const std::size_t indexed = wholeBackups(file);
        QVERIFY(indexed >= 1);
        QVERIFY(indexed < count);
        QCOMPARE(window.backupsModel()->rowCount(), static_cast<int>(indexed));
        QCOMPARE(window.resultsModel()->rowCount(), static_cast<int>(indexed));

        // A scan completes the folder.
        QTest::mouseClick(scan, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window.isIndexing(), 60000);
        QCOMPARE(window.backupsModel()->rowCount(), count);
        QCOMPARE(window.resultsModel()->rowCount(), count);
    }

    void closingTheWindowStopsIndexing() {
        QTemporaryDir dir;
        constexpr int count = 600;
        const QString many = writeMany(dir, count);
        const std::filesystem::path file = native(dir.filePath("library.sqlite"));
        auto* window = new app::LibraryWindow(file);
        window->show();
        QTRY_VERIFY(!window->isIndexing());
        window->addPaths({many});
        auto* progress = window->findChild<QProgressBar*>("indexingProgress");
        QTRY_VERIFY(progress->value() >= 2);
        delete window;
        const std::size_t indexed = wholeBackups(file);
        QVERIFY(indexed >= 1);
        QVERIFY(indexed < count);
    }

    void anUnusableLibraryIsReported() {
        QTemporaryDir dir;
        const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', ' ', 'd', 'b', '\n'};
        const QString path = writeFile(dir, "library.sqlite", text);
        app::LibraryWindow window(native(path));
        window.show();
        QVERIFY(!window.isUsable());
        QVERIFY(!window.isIndexing());
        QVERIFY(window.statusBar()->currentMessage().contains(path));
        QVERIFY(!window.findChild<QPushButton*>("addFolderButton")->isEnabled());
        QVERIFY(!window.findChild<QPushButton*>("scanButton")->isEnabled());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a db\n"));
    }
};

QTEST_MAIN(LibraryWindowTest)
#include "LibraryWindowTest.moc"
