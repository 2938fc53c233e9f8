// At home on the desktop: the command line is answered like svd-tool's,
// dropped files open, and File > Open Recent lists our files.
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"

using namespace widgettest;

// Checks the program both as a separate process and as an app::Application inside the test. The
// in-process tests start from startedApp(), which keeps the list of recent files in dir_ instead
// of the user's own place. One test object serves all test functions, so dir_ and what was written
// there last from one function to the next; a test that needs an empty list removes the file
// first.
class DesktopTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList warnings_;

    // The caller owns the application, which goes at the end of the test function, before
    // cleanup() runs. The presenter is set before start(), so that a warning raised while starting
    // is collected too. It captures this, so the application must not outlive the test object.
    std::unique_ptr<app::Application> startedApp() {
        auto application = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        application->setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application->start();
        return application;
    }

private slots:
    // Runs after each test function and data row, also when a check failed and left early, so no
    // window reaches the next test.
    void cleanup() { QApplication::closeAllWindows(); }

    // The command line is answered before any window: usage errors give 2,
    // as in svd-tool, and help or version that cannot be written give 1.
    void theCommandLineIsAnsweredLikeSvdTool_data() {
        // QFETCH finds the columns by these names and types, while the rows below fill them in
        // this order.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << false << 2 << ""
                                        << "svd-browser: Unknown option 'bogus' (see svd-browser --help)\n";
        // The file name after the option does not matter: the bad option alone decides the status.
        QTest::newRow("unknown short option") << QStringList{"-x", "a.svd"} << false << 2 << ""
                                              << "svd-browser: Unknown option 'x' (see svd-browser --help)\n";
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << "SVD Browser " SVD_VERSION "\n"
                                 << "";
        // Nothing is expected in out, because standard output goes to the device and not to the
        // pipe that QProcess reads.
        QTest::newRow("help on a full disk") << QStringList{"--help"} << true << 1 << ""
                                             << "svd-browser: write error: No space left on device\n";
        QTest::newRow("version on a full disk") << QStringList{"--version"} << true << 1 << ""
                                                << "svd-browser: write error: No space left on device\n";
    }
    void theCommandLineIsAnsweredLikeSvdTool() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, fullDisk);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QProcess browser;
        // On Linux each write to /dev/full fails with "No space left on device". The redirection
        // has to be set before start().
        if (fullDisk) browser.setStandardOutputFile("/dev/full");
        browser.start(SVD_BROWSER_PATH, arguments);
        // False also when the program could not be started, or when it opened a window and stayed.
        QVERIFY(browser.waitForFinished(20000));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser.exitCode(), status);
        QCOMPARE(QString::fromLocal8Bit(browser.readAllStandardError()), err);
        QCOMPARE(QString::fromLocal8Bit(browser.readAllStandardOutput()), out);
    }

    void droppedFilesOpenLikeChosenOnes() {
        auto application = startedApp();
        const QString a = writeFile(dir_, "dropped-a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir_, "dropped-b.svd", svdtest::writeSVD(smallBackup()));
        app::DocumentWindow* window = application->windows()[0];
        QMimeData data;
        // Three URLs, two of them local files: the web address in between must be passed over
        // without stopping the second file.
        data.setUrls({QUrl::fromLocalFile(a), QUrl("https://example.org/x.svd"), QUrl::fromLocalFile(b)});
        // The events only point to the QMimeData, so data has to live until both are delivered.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QTRY_VERIFY(!application->isOpening());
        const auto windows = application->windows();
        // The window that was there takes the first file and one more opens for the second: 2, not
        // 3.
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0]->windowTitle(), QString("dropped-a.svd"));
        QCOMPARE(windows[1]->windowTitle(), QString("dropped-b.svd"));
        // Text without files is not taken.
        QMimeData text;
        text.setText("hello");
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        // Cleared beforehand, so that only the window's own handling could make the event
        // accepted.
        refused.setAccepted(false);
        QApplication::sendEvent(window, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void openRecentListsOurFilesNewestFirst() {
        // dir_ is shared, so files opened by an earlier test could still be listed.
        QFile::remove(dir_.filePath("recently-used.xbel"));
        auto application = startedApp();
        const QString older = writeFile(dir_, "older.svd", svdtest::writeSVD(smallBackup()));
        const QString newer = writeFile(dir_, "newer.svd", svdtest::writeSVD(smallBackup()));
        application->openFile(older);
        QTRY_VERIFY(!application->isOpening());
        // Keeps the two openings some milliseconds apart, as the order of the entries depends on
        // their times.
        QTest::qWait(5);
        application->openFile(newer);
        QTRY_VERIFY(!application->isOpening());
        // Removed only after it was opened, so it has an entry but no file.
        QFile::remove(older);
        auto* menu = application->windows()[0]->findChild<QMenu*>("openRecentMenu");
        QVERIFY(menu != nullptr);
        // Emits the signal by name, which lets the menu fill itself without being shown. The
        // actions are read after it.
        QMetaObject::invokeMethod(menu, "aboutToShow");
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 4);  // the two files, a separator, "Clear Menu"
        QCOMPARE(actions[0]->text(), QString("newer.svd"));
        QVERIFY(actions[0]->isEnabled());
        QCOMPARE(actions[1]->text(), QString("older.svd"));
        QVERIFY(!actions[1]->isEnabled());  // gone since
        // Choosing a backup that is open brings its window forward.
        actions[0]->trigger();
        QTRY_VERIFY(!application->isOpening());
        // A third window would mean that newer.svd was opened twice.
        QCOMPARE(application->windows().size(), 2);
        // "Clear Menu" empties our menu and leaves the shared list alone.
        const QByteArray listBefore = [&] {
            QFile list(dir_.filePath("recently-used.xbel"));
            return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
        }();
        menu->findChild<QAction*>("clearRecentAction")->trigger();
        QMetaObject::invokeMethod(menu, "aboutToShow");
        // One disabled entry stays in the cleared menu.
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(!menu->actions()[0]->isEnabled());
        QFile list(dir_.filePath("recently-used.xbel"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), listBefore);
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
