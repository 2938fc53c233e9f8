// The application on real widgets: start-up, opening files, window reuse,
// warnings, and windows closing.
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "gui/ListPage.h"

using namespace widgettest;

class AppTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList warnings_;

    std::unique_ptr<app::Application> startedApp() {
        auto application = std::make_unique<app::Application>(recentPath());
        application->setWarningPresenter([this](const QString& title, const QString& text) {
            warnings_ << title + " | " + text;
        });
        application->start();
        return application;
    }
    QString validFile(const QString& name, const std::string& model = "JPTR") {
        return writeFile(dir_, name, svdtest::writeSVD(smallBackup(model)));
    }
    QString recentPath() const { return dir_.filePath("recently-used.xbel"); }
    static QStringList titles(const app::Application& application) {
        QStringList titles;
        for (const app::DocumentWindow* window : application.windows()) titles << window->windowTitle();
        return titles;
    }
    static QTableView* table(const app::DocumentWindow* window, lists::RecordKind kind) {
        return window->page(kind)->findChild<QTableView*>("recordTable");
    }

private slots:
    void init() {
        warnings_.clear();
        QFile::remove(recentPath());
    }
    void cleanup() { QApplication::closeAllWindows(); }

    void startsWithOneEmptyWindow() {
        auto application = startedApp();
        QCOMPARE(titles(*application), QStringList{"Open a Jupiter-80/50 SVD file"});
        QVERIFY(!application->windows()[0]->hasDocument());
        QVERIFY(application->windows()[0]->isVisible());
    }

    void theFirstFileFillsTheStartUpWindowAndTheNextGetsItsOwn() {
        auto application = startedApp();
        app::DocumentWindow* startUp = application->windows()[0];
        QVERIFY(application->openFile(validFile("first.svd")));
        QCOMPARE(application->windows(), QList<app::DocumentWindow*>{startUp});
        QCOMPARE(startUp->windowTitle(), QString("first.svd"));
        QCOMPARE(table(startUp, lists::RecordKind::registration)->model()->rowCount(), 4);
        QCOMPARE(table(startUp, lists::RecordKind::liveSet)->model()->rowCount(), 4);
        QCOMPARE(table(startUp, lists::RecordKind::tone)->model()->rowCount(), 6);

        QVERIFY(application->openFile(validFile("SECOND.SVD")));
        QCOMPARE(titles(*application), (QStringList{"first.svd", "SECOND.SVD"}));
        // The same file again: a window of its own with its own copy.
        QVERIFY(application->openFile(dir_.filePath("SECOND.SVD")));
        QCOMPARE(application->windows().size(), 3);
        QVERIFY(application->windows()[1]->page(lists::RecordKind::tone)->list().document() !=
                application->windows()[2]->page(lists::RecordKind::tone)->list().document());
        // Each successful open is noted once per file, the newest first.
        const auto recent = application->recentDocuments().recentDocuments();
        QCOMPARE(recent.size(), 2U);
        QCOMPARE(recent[0].path, dir_.filePath("SECOND.SVD"));
        QCOMPARE(recent[1].path, dir_.filePath("first.svd"));
    }

    void afterTheStartUpWindowClosesAFileGetsANewWindow() {
        auto application = startedApp();
        QPointer<app::DocumentWindow> startUp = application->windows()[0];
        startUp->close();
        QTRY_VERIFY(startUp.isNull());  // deleted on close
        QVERIFY(application->windows().isEmpty());
        QVERIFY(application->openFile(validFile("later.svd")));
        QCOMPARE(titles(*application), QStringList{"later.svd"});
    }

    void closingOneOfThreeWindowsKeepsTheOthersInOrder() {
        auto application = startedApp();
        QVERIFY(application->openFile(validFile("a.svd")));
        QVERIFY(application->openFile(validFile("b.svd")));
        QVERIFY(application->openFile(validFile("c.svd")));
        application->windows()[1]->close();
        QTRY_COMPARE(titles(*application), (QStringList{"a.svd", "c.svd"}));
        // A file opened while two windows are open gets a new one.
        QVERIFY(application->openFile(validFile("d.svd")));
        QCOMPARE(application->windows().size(), 3);
    }

    void badFilesAreReportedAndChangeNothing() {
        auto application = startedApp();
        auto noReg = svdtest::writeSVD(smallBackup());
        noReg[16] = 'X';
        const struct {
            QString path;
            QString reason;
        } cases[] = {
            {dir_.filePath("missing.svd"), "cannot be read: No such file or directory"},
            {writeFile(dir_, "text.svd", {'t', 'e', 'x', 't'}), "not an SVD file: no \"SVD\" signature at byte 2"},
            {writeFile(dir_, "noreg.svd", noReg), "not an SVD file: no \"REG\" block at byte 16"},
            {dir_.path(), "cannot be read: it is a folder"},
        };
        for (const auto& c : cases) {
            warnings_.clear();
            QVERIFY(!application->openFile(c.path));
            QCOMPARE(warnings_.size(), 1);
            QVERIFY2(warnings_[0].contains(c.path) && warnings_[0].contains(c.reason), qPrintable(warnings_[0]));
        }
        QCOMPARE(titles(*application), QStringList{"Open a Jupiter-80/50 SVD file"});
        QVERIFY(!application->windows()[0]->hasDocument());
        QVERIFY(application->recentDocuments().recentDocuments().empty());
        QVERIFY(!QFile::exists(recentPath()));
    }

    void aTruncatedFileOpensWithANote() {
        auto application = startedApp();
        auto data = svdtest::writeSVD(smallBackup());
        data.resize(data.size() - 10);
        QVERIFY(application->openFile(writeFile(dir_, "cut.svd", data)));
        app::DocumentWindow* window = application->windows()[0];
        auto* note = window->findChild<QLabel*>("truncationNote");
        QVERIFY(note != nullptr);
        QTRY_VERIFY(note->isVisible());
        QVERIFY(warnings_.isEmpty());
        QCOMPARE(table(window, lists::RecordKind::tone)->model()->rowCount(), 5);
    }

    void theChosenFileOpensAfterTheDialogHasGone() {
        auto application = startedApp();
        const QString path = validFile("chosen.SVD");
        application->setFileChooser([path] { return path; });
        application->chooseFile();
        // Not at once: the file goes in a moment later.
        QVERIFY(!application->windows()[0]->hasDocument());
        QTRY_COMPARE(titles(*application), QStringList{"chosen.SVD"});
        // Cancelling changes nothing.
        application->setFileChooser([] { return QString(); });
        application->chooseFile();
        QTest::qWait(300);
        QCOMPARE(application->windows().size(), 1);
    }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
