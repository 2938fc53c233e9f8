// A backup that changes on disk under its window: the bar that says so,
// Reload keeping what the window shows, opening it again, a deleted file,
// and Compare reading the files as they are now.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <sstream>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "cli/DiffCommand.h"
#include "gui/CompareModel.h"
#include "gui/ListPage.h"
#include "gui/MessageBar.h"
#include "lists/RecordList.h"

using namespace widgettest;
using svd::RecordKind;

// Each test writes a backup into dir_, opens it in an Application, changes the file underneath and
// then waits with the QTRY macros, which run the event loop while notices arrive and reading
// finishes. dir_ serves the whole class, so the tests use different file names.
class ReloadTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList warnings_;

    // As copying tools do: a new file renamed over the old one.
    void replace(const QString& path, const svdtest::FileSpec& backup) {
        // The new file is first written in dir_ too, because rename() cannot cross file systems.
        // Unlike QFile::rename(), ::rename() replaces an existing target, so at no moment is the
        // path without a file.
        const QString temporary = writeFile(dir_, "incoming.tmp", svdtest::writeSVD(backup));
        QVERIFY(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
    }
    // Differs from smallBackup() in three tones: the second goes from Pad 10 to Pad 11, the third
    // from Pad 2 to Pad 3, and Pad 7 is added as the seventh.
    static svdtest::FileSpec newer() {
        svdtest::FileSpec backup = smallBackup();
        backup.tones[1].name = "Pad 11";
        backup.tones[2].name = "Pad 3";
        backup.tones.push_back({"Pad 7"});
        return backup;
    }
    std::unique_ptr<app::Application> startWith(const QString& path) {
        auto application = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        // Set before start() and openFile(), so that warnings raised by either end up in
        // warnings_.
        application->setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application->start();
        application->openFile(path);
        // QTRY_VERIFY leaves its function with a plain return, which a function returning a value
        // cannot contain; the lambda gives it a void one. After a time-out the application is
        // still returned.
        [&] { QTRY_VERIFY(!application->isOpening()); }();
        return application;
    }
    // Reads column 1 through the model attached to the table, so the result has the filter and the
    // sort order the user sees, not the order in the file.
    static QStringList names(const gui::ListPage* page) {
        QStringList shown;
        const QAbstractItemModel* model = table(page)->model();
        for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 1).data().toString();
        return shown;
    }

private slots:
    void cleanup() {
        QApplication::closeAllWindows();
        warnings_.clear();
    }

    void replacedFileShowsTheBarAndReloadKeepsTheTabSearchAndSelection() {
        const QString path = writeFile(dir_, "BACKUP.SVD", svdtest::writeSVD(smallBackup()));
        const auto application = startWith(path);
        app::DocumentWindow* window = application->windows().front();
        window->tabs()->setCurrentWidget(window->page(RecordKind::tone));
        gui::ListPage* tones = window->page(RecordKind::tone);
        typeAndReturn(field(tones, "nameSearchField"), "pad");
        QCOMPARE(names(tones), (QStringList{"Pad 10", "Pad 2"}));
        // Row 1 is Pad 2 while the list is still in file order; that is tone 3, the number checked
        // after the reload.
        clickRows(table(tones), {1});
        clickHeader(table(tones), 1);  // by name, numbers as numbers
        QCOMPARE(names(tones), (QStringList{"Pad 2", "Pad 10"}));

        auto* bar = child<gui::MessageBar>(window, "fileChangedBar");
        QVERIFY(bar->isHidden());
        replace(path, newer());
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 5000);
        QVERIFY(bar->text().contains("BACKUP.SVD"));
        QVERIFY(bar->text().contains("changed on disk"));
        // The window still shows what it read until asked.
        QCOMPARE(names(tones), (QStringList{"Pad 2", "Pad 10"}));

        QTest::mouseClick(child<QPushButton>(bar, "reloadButton"), Qt::LeftButton);
        QTRY_VERIFY(!application->isOpening());
        QCOMPARE(window->tabs()->currentWidget(), tones);
        QCOMPARE(field(tones, "nameSearchField")->text(), QString("pad"));
        // The new records, still sorted by name; tone 3 stays selected.
        QCOMPARE(names(tones), (QStringList{"Pad 3", "Pad 7", "Pad 11"}));
        // The selection follows the tone's number, not its name: tone 3 was Pad 2 when clicked and
        // is Pad 3 now.
        QCOMPARE(orderNrs(tones->list().document()->selectedTones), std::vector<std::int64_t>{3});
        QVERIFY(bar->isHidden());
        QCOMPARE(application->windows().size(), 1);
        QVERIFY(warnings_.isEmpty());
    }

    void openingAChangedFileAgainReloadsItsWindow() {
        const QString path = writeFile(dir_, "again.svd", svdtest::writeSVD(smallBackup()));
        const auto application = startWith(path);
        app::DocumentWindow* window = application->windows().front();
        // Written in place, as saving again does.
        writeFile(dir_, "again.svd", svdtest::writeSVD(newer()));
        // The same path goes to the window that has it open, so the count stays at one and that
        // window's document now has 6 + 1 tones.
        application->openFile(path);
        QTRY_VERIFY(!application->isOpening());
        QCOMPARE(application->windows().size(), 1);
        QCOMPARE(window->document()->openedSVDFile->tones().size(), 7U);
        QCOMPARE(window->document()->openedSVDFile->tones()[1].toneName(), std::string_view("Pad 11"));
    }

    void aDeletedFileIsSaidAndTheWindowKeepsItsRecords() {
        const QString path = writeFile(dir_, "gone.svd", svdtest::writeSVD(smallBackup()));
        const auto application = startWith(path);
        app::DocumentWindow* window = application->windows().front();
        QVERIFY(QFile::remove(path));
        auto* bar = child<gui::MessageBar>(window, "fileChangedBar");
        QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 5000);
        QVERIFY(bar->text().contains("deleted"));
        // With the file gone there is nothing to read again, so the bar is shown without its
        // button.
        QVERIFY(child<QPushButton>(bar, "reloadButton")->isHidden());
        QCOMPARE(names(window->page(RecordKind::tone)).size(), 6);
    }

    void compareReadsTheFilesAsTheyAreNow() {
        // A's window read the old content; its file now holds B's records.
        const QString a = writeFile(dir_, "a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir_, "b.svd", svdtest::writeSVD(newer()));
        const auto application = startWith(a);
        application->openFile(b);
        QTRY_VERIFY(!application->isOpening());
        // From here both files hold the same records, while the first window still shows the old
        // ones. Comparing what the windows hold would find two renamed tones and an added one.
        replace(a, newer());
        application->compareWindows(application->windows()[0], application->windows()[1]);
        QTRY_COMPARE(application->compareWindowList().size(), 1);
        const app::CompareWindow* compare = application->compareWindowList().front();
        for (const RecordKind kind : svd::allKinds) QCOMPARE(compare->model(kind)->counts().changed(), 0U);
        // As svd-tool diff says of the two files.
        cli::DiffOptions options{a.toStdString(), b.toStdString(), false, false};
        std::ostringstream out;
        std::ostringstream err;
        QCOMPARE(cli::runDiffCommand(options, out, err, false), 0);
    }
};

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(ReloadTest)
#include "ReloadTest.moc"
