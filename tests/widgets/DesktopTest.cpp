// At home on the desktop: a second start hands its files to the running
// instance, a crashed instance's socket does not block start-up, other users
// are refused, dropped files open, and File > Open Recent lists our files.
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "desktop/SingleInstance.h"

using namespace widgettest;

namespace {

// Connects to the socket at `path` as a raw client and sends an empty
// request; true when the server answered.
bool rawRequestAnswered(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = path.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(), std::min<std::size_t>(bytes.size(), sizeof address.sun_path - 1));
    bool answered = false;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const char request[] = {'\0'};
        if (write(fd, request, 1) == 1) {
            timeval timeout{2, 0};
            setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            char reply[2];
            answered = read(fd, reply, 2) == 2;
        }
    }
    close(fd);
    return answered;
}

// The same from another thread, while this one serves the event loop.
bool answeredWhileServing(const QString& path) {
    auto answer = std::async(std::launch::async, [path] { return rawRequestAnswered(path); });
    while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QTest::qWait(10);
    }
    return answer.get();
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QTemporaryDir runtime_;
    QStringList warnings_;

    std::unique_ptr<app::Application> startedApp() {
        auto application = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        application->setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application->start();
        return application;
    }

private slots:
    void initTestCase() {
        // A session of our own: its own runtime folder and display name.
        qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
        qputenv("DISPLAY", QByteArray(":svd-test-") + QByteArray::number(getpid()));
        qunsetenv("WAYLAND_DISPLAY");
    }
    void cleanup() { QApplication::closeAllWindows(); }

    void theServerNameBelongsToTheUserAndTheSession() {
        const QString name = desktop::SingleInstance::defaultServerName();
        QVERIFY(name.startsWith(runtime_.path() + "/svd-browser-" + QString::number(getuid()) + "-"));
        qputenv("DISPLAY", ":other");
        QVERIFY(desktop::SingleInstance::defaultServerName() != name);
        qputenv("DISPLAY", QByteArray(":svd-test-") + QByteArray::number(getpid()));
    }

    // The command line is answered before any window: usage errors give 2,
    // as in svd-tool, and help or version that cannot be written give 1.
    void theCommandLineIsAnsweredLikeSvdTool_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << false << 2 << ""
                                        << "svd-browser: Unknown option 'bogus' (see svd-browser --help)\n";
        QTest::newRow("unknown short option") << QStringList{"-x", "a.svd"} << false << 2 << ""
                                              << "svd-browser: Unknown option 'x' (see svd-browser --help)\n";
        QTest::newRow("version") << QStringList{"--version"} << false << 0 << "SVD Browser " SVD_VERSION "\n"
                                 << "";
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
        if (fullDisk) browser.setStandardOutputFile("/dev/full");
        browser.start(SVD_BROWSER_PATH, arguments);
        QVERIFY(browser.waitForFinished(20000));
        QCOMPARE(browser.exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser.exitCode(), status);
        QCOMPARE(QString::fromLocal8Bit(browser.readAllStandardError()), err);
        QCOMPARE(QString::fromLocal8Bit(browser.readAllStandardOutput()), out);
    }

    void aSecondStartHandsItsFilesToTheRunningInstance() {
        auto application = startedApp();
        desktop::SingleInstance instance(desktop::SingleInstance::defaultServerName());
        QVERIFY(instance.listen());
        QList<QStringList> received;
        instance.setFilesReceived([&](const QStringList& paths) {
            received << paths;
            application->openFiles(paths);
        });
        writeFile(dir_, "first.svd", svdtest::writeSVD(smallBackup()));
        writeFile(dir_, "second.SVD", svdtest::writeSVD(smallBackup("JP50")));

        QProcess second;
        second.setWorkingDirectory(dir_.path());
        second.start(SVD_BROWSER_PATH, {"first.svd", "second.SVD"});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0], QStringList({dir_.filePath("first.svd"), dir_.filePath("second.SVD")}));
        // Opened like files from the open panel: the first fills the empty window.
        QTRY_VERIFY(!application->isOpening());
        QCOMPARE(application->windows().size(), 2);
        QCOMPARE(application->windows()[0]->windowTitle(), QString("first.svd"));
        QCOMPARE(application->windows()[1]->windowTitle(), QString("second.SVD"));

        // A start without files just brings the running instance forward.
        QProcess third;
        third.start(SVD_BROWSER_PATH, {});
        QTRY_COMPARE_WITH_TIMEOUT(third.state(), QProcess::NotRunning, 20000);
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(received.size(), 2);
        QVERIFY(received[1].isEmpty());
        QCOMPARE(application->windows().size(), 2);
    }

    void aCrashedInstancesSocketDoesNotBlockStartUp() {
        const QString name = desktop::SingleInstance::defaultServerName();
        // What a crash leaves: a socket file that nobody listens on.
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = name.toLocal8Bit();
        std::memcpy(address.sun_path, path.constData(), path.size());
        QVERIFY(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        close(fd);
        QVERIFY(QFile::exists(name));

        desktop::SingleInstance instance(name);
        QVERIFY(!instance.sendToRunningInstance({"x.svd"}, 500));
        QVERIFY(instance.listen());
        QVERIFY(answeredWhileServing(name));
    }

    void otherUsersAreRefused() {
        if (getuid() != 0) QSKIP("needs root to act as another user");
        desktop::SingleInstance instance(desktop::SingleInstance::defaultServerName());
        QVERIFY(instance.listen());
        bool called = false;
        instance.setFilesReceived([&](const QStringList&) { called = true; });
        const QString socketPath = instance.fullServerName();
        int result[2];
        QVERIFY(pipe(result) == 0);
        const pid_t child = fork();
        if (child == 0) {
            // The user "nobody" tries to hand over a file and reports whether it was answered.
            close(result[0]);
            char outcome = 'x';
            if (setgid(65534) == 0 && setuid(65534) == 0) outcome = rawRequestAnswered(socketPath) ? 'y' : 'n';
            (void)!write(result[1], &outcome, 1);
            _exit(0);
        }
        close(result[1]);
        auto outcome = std::async(std::launch::async, [fd = result[0]] {
            char byte = 0;
            return read(fd, &byte, 1) == 1 ? byte : '?';
        });
        while (outcome.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(10);
        close(result[0]);
        waitpid(child, nullptr, 0);
        const char answer = outcome.get();
        if (answer == 'x') QSKIP("this machine does not let a process switch to another user");
        QCOMPARE(answer, 'n');
        QTest::qWait(50);
        QVERIFY(!called);
        // The owner is still served.
        QVERIFY(answeredWhileServing(socketPath));
        QTRY_VERIFY(called);
    }

    void droppedFilesOpenLikeChosenOnes() {
        auto application = startedApp();
        const QString a = writeFile(dir_, "dropped-a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir_, "dropped-b.svd", svdtest::writeSVD(smallBackup()));
        app::DocumentWindow* window = application->windows()[0];
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(a), QUrl("https://example.org/x.svd"), QUrl::fromLocalFile(b)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QTRY_VERIFY(!application->isOpening());
        const auto windows = application->windows();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows[0]->windowTitle(), QString("dropped-a.svd"));
        QCOMPARE(windows[1]->windowTitle(), QString("dropped-b.svd"));
        // Text without files is not taken.
        QMimeData text;
        text.setText("hello");
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        refused.setAccepted(false);
        QApplication::sendEvent(window, &refused);
        QVERIFY(!refused.isAccepted());
    }

    void openRecentListsOurFilesNewestFirst() {
        QFile::remove(dir_.filePath("recently-used.xbel"));
        auto application = startedApp();
        const QString older = writeFile(dir_, "older.svd", svdtest::writeSVD(smallBackup()));
        const QString newer = writeFile(dir_, "newer.svd", svdtest::writeSVD(smallBackup()));
        application->openFile(older);
        QTRY_VERIFY(!application->isOpening());
        QTest::qWait(5);
        application->openFile(newer);
        QTRY_VERIFY(!application->isOpening());
        QFile::remove(older);
        auto* menu = application->windows()[0]->findChild<QMenu*>("openRecentMenu");
        QVERIFY(menu != nullptr);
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
        QCOMPARE(application->windows().size(), 2);
        // "Clear Menu" empties our menu and leaves the shared list alone.
        const QByteArray listBefore = [&] {
            QFile list(dir_.filePath("recently-used.xbel"));
            return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
        }();
        menu->findChild<QAction*>("clearRecentAction")->trigger();
        QMetaObject::invokeMethod(menu, "aboutToShow");
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(!menu->actions()[0]->isEnabled());
        QFile list(dir_.filePath("recently-used.xbel"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QCOMPARE(list.readAll(), listBefore);
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
