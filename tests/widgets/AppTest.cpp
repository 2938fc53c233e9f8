// The application shell on real widgets: start-up, opening files, window
// reuse, warnings, and windows closing.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/AppDelegate.h"
#include "platform/Window.h"

using namespace widgettest;

class AppTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList warnings_;

    std::unique_ptr<app::AppDelegate> startedApp() {
        auto delegate = std::make_unique<app::AppDelegate>(recentPath());
        delegate->setWarningPresenter([this](const QString& title, const QString& text) {
            warnings_ << title + " | " + text;
        });
        delegate->applicationDidFinishLaunching();
        return delegate;
    }
    QString validFile(const QString& name, const std::string& model = "JPTR") {
        return writeFile(dir_, name, svdtest::writeSVD(smallBackup(model)));
    }
    static QString title(const app::ManagedWindow& entry) { return entry.window->windowTitle(); }

private slots:
    QString recentPath() const { return dir_.filePath("recently-used.xbel"); }

    void init() {
        warnings_.clear();
        QFile::remove(recentPath());
    }
    void cleanup() { QApplication::closeAllWindows(); }

    void startsWithOneEmptyWindow() {
        auto delegate = startedApp();
        const auto& windows = delegate->windowService()->managedWindows();
        QCOMPARE(windows.size(), 1U);
        QCOMPARE(title(windows[0]), QString("Open a Jupiter-80/50 SVD file"));
        QVERIFY(!windows[0].windowController->hasLoadedModel());
        QVERIFY(windows[0].window->isVisible());
    }

    void theFirstFileFillsTheStartUpWindowAndTheNextGetsItsOwn() {
        auto delegate = startedApp();
        platform::Window* startUp = delegate->windowService()->managedWindows()[0].window;
        QVERIFY(delegate->openFile(validFile("first.svd")));
        const auto& windows = delegate->windowService()->managedWindows();
        QCOMPARE(windows.size(), 1U);
        QCOMPARE(windows[0].window, startUp);
        QCOMPARE(startUp->windowTitle(), QString("first.svd"));
        auto* regs = listController<lists::RegistrationsListViewController>(*windows[0].windowController);
        QCOMPARE(regs->listTableView()->model()->rowCount(), 4);

        QVERIFY(delegate->openFile(validFile("SECOND.SVD")));
        QCOMPARE(windows.size(), 2U);
        QCOMPARE(title(windows[0]), QString("first.svd"));
        QCOMPARE(title(windows[1]), QString("SECOND.SVD"));
        // The same file again: a window of its own with its own copy.
        QVERIFY(delegate->openFile(dir_.filePath("SECOND.SVD")));
        QCOMPARE(windows.size(), 3U);
        QVERIFY(windows[1].windowController->tabViewController()->tabViewItems()[0]->model() !=
                windows[2].windowController->tabViewController()->tabViewItems()[0]->model());
        // Each successful open is noted once per file, the newest first.
        const auto recent = delegate->recentDocuments().recentDocuments();
        QCOMPARE(recent.size(), 2U);
        QCOMPARE(recent[0].path, dir_.filePath("SECOND.SVD"));
        QCOMPARE(recent[1].path, dir_.filePath("first.svd"));
    }

    void theThreeListsShareOneDocument() {
        auto delegate = startedApp();
        QVERIFY(delegate->openFile(validFile("shared.svd")));
        const auto& items = delegate->windowService()->managedWindows()[0].windowController->tabViewController()->tabViewItems();
        QCOMPARE(items.size(), 3U);
        QVERIFY(items[0]->model() && items[0]->model() == items[1]->model() && items[1]->model() == items[2]->model());
        QCOMPARE(items[1]->listTableView()->model()->rowCount(), 4);
        QCOMPARE(items[2]->listTableView()->model()->rowCount(), 6);
    }

    void afterTheStartUpWindowClosesAFileGetsANewWindow() {
        auto delegate = startedApp();
        std::weak_ptr<app::ListWindowController> released = delegate->windowService()->managedWindows()[0].windowController;
        const std::size_t observers = foundation::NotificationCenter::defaultCenter().observerCount();
        delegate->windowService()->managedWindows()[0].window->close();
        QVERIFY(delegate->windowService()->managedWindows().empty());
        QVERIFY(released.expired());  // the controller went with its entry
        QCOMPARE(foundation::NotificationCenter::defaultCenter().observerCount(), observers - 1);
        QVERIFY(delegate->openFile(validFile("later.svd")));
        QCOMPARE(delegate->windowService()->managedWindows().size(), 1U);
        QCOMPARE(title(delegate->windowService()->managedWindows()[0]), QString("later.svd"));
    }

    void closingOneOfThreeWindowsKeepsTheOthersInOrder() {
        auto delegate = startedApp();
        QVERIFY(delegate->openFile(validFile("a.svd")));
        QVERIFY(delegate->openFile(validFile("b.svd")));
        QVERIFY(delegate->openFile(validFile("c.svd")));
        const auto& windows = delegate->windowService()->managedWindows();
        QCOMPARE(windows.size(), 3U);
        windows[1].window->close();
        QCOMPARE(windows.size(), 2U);
        QCOMPARE(title(windows[0]), QString("a.svd"));
        QCOMPARE(title(windows[1]), QString("c.svd"));
        // A window that was never registered changes nothing.
        platform::Window stranger;
        stranger.show();
        stranger.close();
        QCOMPARE(windows.size(), 2U);
        // A file opened while two windows are open, even both empty, gets a new one.
        QVERIFY(delegate->openFile(validFile("d.svd")));
        QCOMPARE(windows.size(), 3U);
    }

    void aControllerWithoutAWindowIsNotRegistered() {
        auto shared = std::make_shared<app::WindowService>();
        QVERIFY(!shared->addManagedWindow(nullptr).has_value());
        QVERIFY(shared->managedWindows().empty());
    }

    void badFilesAreReportedAndChangeNothing() {
        auto delegate = startedApp();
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
            QVERIFY(!delegate->openFile(c.path));
            QCOMPARE(warnings_.size(), 1);
            QVERIFY2(warnings_[0].contains(c.path) && warnings_[0].contains(c.reason), qPrintable(warnings_[0]));
        }
        const auto& windows = delegate->windowService()->managedWindows();
        QCOMPARE(windows.size(), 1U);
        QVERIFY(!windows[0].windowController->hasLoadedModel());
        QCOMPARE(title(windows[0]), QString("Open a Jupiter-80/50 SVD file"));
        QVERIFY(delegate->recentDocuments().recentDocuments().empty());
        QVERIFY(!QFile::exists(recentPath()));
    }

    void aTruncatedFileOpensWithANote() {
        auto delegate = startedApp();
        auto data = svdtest::writeSVD(smallBackup());
        data.resize(data.size() - 10);
        QVERIFY(delegate->openFile(writeFile(dir_, "cut.svd", data)));
        platform::Window* window = delegate->windowService()->managedWindows()[0].window;
        auto* note = window->findChild<QLabel*>("truncationNote");
        QVERIFY(note != nullptr);
        QTRY_VERIFY(note->isVisible());
        QVERIFY(warnings_.isEmpty());
        auto* tones = listController<lists::TonesListViewController>(*delegate->windowService()->managedWindows()[0].windowController);
        QCOMPARE(tones->listTableView()->model()->rowCount(), 5);
    }

    void theOpenPanelsFileOpensAfterThePanelHasGone() {
        auto delegate = startedApp();
        const QString path = validFile("chosen.SVD");
        delegate->setOpenPanelRunner([path] { return path; });
        delegate->openDocument();
        // Not at once: the file goes in from the main queue a moment later.
        QVERIFY(!delegate->windowService()->managedWindows()[0].windowController->hasLoadedModel());
        QTRY_COMPARE(title(delegate->windowService()->managedWindows()[0]), QString("chosen.SVD"));
        // Cancelling changes nothing.
        delegate->setOpenPanelRunner([] { return QString(); });
        delegate->openDocument();
        QTest::qWait(300);
        QCOMPARE(delegate->windowService()->managedWindows().size(), 1U);
    }

    void theOpenPanelOffersBackupsOnly() {
        platform::OpenPanel panel;
        panel.setTitle(app::openPanelTitle);
        panel.setAllowedFileTypes({"svd", "SVD"});
        QCOMPARE(panel.title(), QString("Roland Jupiter-80/50 SVD file to open"));
        QCOMPARE(panel.nameFilter(), QString("*.svd *.SVD"));
    }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
