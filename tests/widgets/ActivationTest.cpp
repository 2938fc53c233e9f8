// One instance per session bus: a second start hands its files to the first
// over org.freedesktop.Application and exits, with the launcher's startup id
// or activation token in platform_data; launchers call the same interface;
// without a bus every start runs alone. On a private dbus-daemon of its own.
#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QProcess>
#include <QTest>

#include <climits>
#include <cstdio>
#include <csignal>
#include <filesystem>

#include <unistd.h>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "desktop/ApplicationService.h"
#include "desktop/FileUri.h"

using namespace widgettest;
using desktop::ApplicationService;
using desktop::OpenRequest;

namespace {

// Every test and every started program meets on this one id. It is the bus name whose owner
// decides which start is the first, and the string the object path is derived from.
constexpr auto appId = SVD_APP_ID;

// Raw bytes rather than a QString, so a folder whose name is not UTF-8 still compares byte for
// byte with the paths under test. Empty when getcwd fails.
QByteArray workingFolder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}

// The environment of a start of the program: no display, the given variables set ("NAME=value") or cleared ("NAME").
QProcessEnvironment startEnvironment(const QStringList& changes) {
    // Copying this process's environment is also what takes the private bus address, set in main,
    // to the started programs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Static, so all starts in a run share one folder and it lasts until the test program ends.
    static QTemporaryDir runtime;  // private, as a session's runtime folder is
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // Cleared before the changes are applied, so an id or token inherited from the session running
    // the tests cannot turn up in a hand-over, while a test can still set its own.
    for (const char* name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.remove(name);
    }
    for (const QString& change : changes) {
        // Only the first '=' separates, so a value may contain more of them:
        // "DBUS_SESSION_BUS_ADDRESS=unix:path=/x/no-bus" sets the variable to
        // "unix:path=/x/no-bus".
        const qsizetype equals = change.indexOf('=');
        if (equals < 0) {
            environment.remove(change);
        } else {
            environment.insert(change.left(equals), change.mid(equals + 1));
        }
    }
    return environment;
}

// What a start said on standard error, without the offscreen platform's
// notes of what it cannot do.
QString said(QProcess& start) {
    // Reading consumes the output, so a later call returns only what was written since. Empty
    // parts are skipped so that the final newline does not count as a line, and a quiet start
    // gives an empty string.
    QStringList lines = QString::fromLocal8Bit(start.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith("This plugin does not support"); });
    return lines.join('\n');
}

// Asks the bus daemon, so it sees an owner in any process, this one included. A query that fails
// reads as false.
bool nameHasOwner() { return QDBusConnection::sessionBus().interface()->isServiceRegistered(appId); }

// Whether the recently-used list in `dataHome` names `path`: the mark a
// running instance leaves of each file it opened.
bool listed(const QString& dataHome, const QString& path) {
    // False while the list does not exist yet, so callers can poll this until the program has
    // written it. The path is searched for in its escaped URI form, as a plain substring of the
    // file.
    QFile list(dataHome + "/recently-used.xbel");
    return list.open(QIODevice::ReadOnly) && list.readAll().contains(desktop::fileUriFromLocalPath(QFile::encodeName(path)));
}

}  // namespace

// Checks the hand-over from three sides: the parsing of arguments and calls alone, an Application
// and ApplicationService living in this process with real starts or D-Bus calls aimed at them, and
// real starts on both ends. The in-process service and the started programs compete for the same
// bus name, so a test must leave it free when it ends; twoStartsShareOneInstance checks that
// first. Waits for another process run the event loop wherever this process has to answer it.
class ActivationTest : public QObject {
    Q_OBJECT

private:
    // One folder for all test functions and data rows, so files from an earlier row are still
    // there when the next one writes the same names.
    QTemporaryDir dir_;
    // Texts of the warnings the application would present; cleanup empties it so that counts hold
    // for one row at a time.
    QStringList warnings_;

    // The presenter captures this object, so the returned application must not outlive the test.
    // It is set before start() so that warnings raised while starting are collected too.
    std::unique_ptr<app::Application> startedApp() {
        auto application = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        application->setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application->start();
        return application;
    }

private slots:
    // Qt Test calls this after each data row as well as after each plain test, so the second row
    // of a test again begins without windows or warnings.
    void cleanup() {
        QApplication::closeAllWindows();
        warnings_.clear();
    }

    // Each row fills exactly one of path and error: an empty error means the argument is accepted,
    // an empty path that it is refused.
    void fileArguments_data() {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("path");  // "./" stands for the working folder
        QTest::addColumn<QString>("error");    // a part of the message
        QTest::newRow("absolute") << QByteArray("/tmp/a.svd") << QByteArray("/tmp/a.svd") << QString();
        QTest::newRow("relative") << QByteArray("b.SVD") << QByteArray("./b.SVD") << QString();
        QTest::newRow("dot-relative") << QByteArray("./c.svd") << QByteArray("./c.svd") << QString();
        // The text before the colon could be taken for a URI scheme; the row expects a file name
        // in the working folder.
        QTest::newRow("colon in a name") << QByteArray("notes:v2.svd") << QByteArray("./notes:v2.svd") << QString();
        QTest::newRow("not UTF-8") << QByteArray("/tmp/caf\xe9.svd") << QByteArray("/tmp/caf\xe9.svd") << QString();
        QTest::newRow("file URI") << QByteArray("file:///tmp/a%20b%23.svd") << QByteArray("/tmp/a b#.svd") << QString();
        // The escape stands for the single byte 0xE9, which is not valid UTF-8 on its own and must
        // survive decoding unchanged.
        QTest::newRow("file URI, bytes") << QByteArray("file:///tmp/caf%E9.svd") << QByteArray("/tmp/caf\xe9.svd")
                                         << QString();
        QTest::newRow("localhost") << QByteArray("file://localhost/tmp/x.svd") << QByteArray("/tmp/x.svd") << QString();
        QTest::newRow("upper-case scheme") << QByteArray("FILE:///tmp/x.svd") << QByteArray("/tmp/x.svd") << QString();
        QTest::newRow("one slash") << QByteArray("file:/tmp/x.svd") << QByteArray("/tmp/x.svd") << QString();
        QTest::newRow("other scheme") << QByteArray("https://example.org/x.svd") << QByteArray() << "not a local file";
        QTest::newRow("sftp") << QByteArray("sftp://host/x.svd") << QByteArray() << "not a local file";
        QTest::newRow("remote host") << QByteArray("file://elsewhere.example/x.svd") << QByteArray()
                                     << "another computer";
        QTest::newRow("bad escape") << QByteArray("file:///tmp/a%zz.svd") << QByteArray() << "not a valid file address";
        QTest::newRow("escaped NUL") << QByteArray("file:///tmp/a%00.svd") << QByteArray()
                                     << "not a valid file address";
        QTest::newRow("fragment") << QByteArray("file:///tmp/a#b.svd") << QByteArray() << "not a valid file address";
        QTest::newRow("empty") << QByteArray("") << QByteArray() << "empty";
        // With the slash the path has PATH_MAX + 1 bytes, while PATH_MAX counts the terminating
        // NUL too.
        QTest::newRow("too long") << "/" + QByteArray(PATH_MAX, 'a') << QByteArray() << "longer than the system allows";
        QTest::newRow("too long URI") << "file:///" + QByteArray(PATH_MAX, 'a') << QByteArray()
                                      << "longer than the system allows";
    }
    // What a start names, and what the running instance that receives it
    // as Open's URIs makes of it: the same files, the same refusals.
    void fileArguments() {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        const desktop::LocalFileArgument file = desktop::localFileFromArgument(argument);
        // Keeps the slash and replaces the dot: "./b.SVD" becomes the working folder followed by
        // "/b.SVD".
        if (path.startsWith("./")) path = workingFolder() + path.mid(1);
        QCOMPARE(file.path, path);
        QCOMPARE(file.ok(), error.isEmpty());
        // For an accepted row the expected part is empty, which any message contains, so this line
        // only bites on refusals.
        QVERIFY2(file.error.contains(error), qPrintable(file.error));
        if (!file.ok()) QVERIFY(file.error.size() < 400);  // a long name is shortened in the message

        // Sends the argument through both halves of the hand-over without a bus. Refused arguments
        // have to travel as well, since the receiver must arrive at the same number of refusals
        // with the same reason.
        const OpenRequest sent = OpenRequest::fromArguments({argument}, {});
        const OpenRequest received = OpenRequest::fromCall(sent.uris(), sent.platformData());
        QCOMPARE(received.paths, sent.paths);
        QCOMPARE(received.refused.size(), sent.refused.size());
        if (!error.isEmpty()) QVERIFY2(received.refused.front().contains(error), qPrintable(received.refused.front()));
    }

    void fileUrisRoundTrip() {
        const QByteArray path("/home/user/caf\xe9 & notes #1?.svd");
        const QByteArray uri = desktop::fileUriFromLocalPath(path);
        // '#' and '?' would begin a fragment or a query if left as they are, so they are escaped
        // like the space and the byte 0xE9; '&' may stand in a path and stays.
        QCOMPARE(uri, QByteArray("file:///home/user/caf%E9%20&%20notes%20%231%3F.svd"));
        QCOMPARE(desktop::localPathFromFileUri(uri), path);
    }

    void openTakesUrisAndAbsoluteNamesOnly() {
        const OpenRequest request = OpenRequest::fromCall(
            {"file:///tmp/a%20b.svd", "/tmp/c.svd", "relative.svd", "https://example.org/x.svd"},
            {{"desktop-startup-id", "launcher-42_TIME1234"}, {"activation-token", "token 7"}});
        // Accepted and refused entries land in separate lists, each in the order of the call. A
        // relative name is refused because the receiver does not share the caller's working
        // folder.
        QCOMPARE(request.paths, (std::vector<QByteArray>{"/tmp/a b.svd", "/tmp/c.svd"}));
        QCOMPARE(request.refused.size(), 2);
        QVERIFY(request.refused[0].contains("relative.svd"));
        QVERIFY(request.refused[1].contains("not a local file"));
        QCOMPARE(request.startupId, QByteArray("launcher-42_TIME1234"));
        QVERIFY(request.activationToken.isEmpty());  // not a token: a space
    }

    void theObjectPathFollowsTheApplicationId() {
        QCOMPARE(ApplicationService::objectPath("io.github.svdbrowser.SVDBrowser"),
                 QString("/io/github/svdbrowser/SVDBrowser"));
        // A D-Bus object path allows only letters, digits and underscores between its slashes, so
        // the hyphen becomes an underscore.
        QCOMPARE(ApplicationService::objectPath("org.example.my-app"), QString("/org/example/my_app"));
    }

    // A second start hands its files, and the launcher's startup id (X11) or
    // activation token (Wayland), to the first, and exits 0.
    void aSecondStartHandsItsFilesToTheFirst_data() {
        // Each row sets one variable and expects the other field to stay empty, so a mix-up of id
        // and token fails.
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("activationToken");
        QTest::newRow("X11") << "DESKTOP_STARTUP_ID=launcher-42_TIME1234" << QByteArray("launcher-42_TIME1234")
                             << QByteArray();
        QTest::newRow("Wayland") << "XDG_ACTIVATION_TOKEN=token-7" << QByteArray() << QByteArray("token-7");
    }
    void aSecondStartHandsItsFilesToTheFirst() {
        QFETCH(QString, variable);
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, activationToken);
        auto application = startedApp();
        ApplicationService service(appId);
        // The name must be taken before the second program starts; otherwise that program would
        // become the first instance and keep running.
        QVERIFY(service.serve());
        std::vector<OpenRequest> received;
        // Records the request before passing it on, so the test can check both what arrived and
        // what the application made of it.
        connect(&service, &ApplicationService::requested, application.get(), [&](const OpenRequest& request) {
            received.push_back(request);
            application->openHandOver(request);
        });
        // Built from bytes, because a QString cannot carry the lone 0xE9 to the file system. The
        // file is therefore written under a plain name first and copied with std::filesystem;
        // overwriting is allowed because the second row finds the copy's source and folder already
        // in use.
        const QByteArray odd = QFile::encodeName(dir_.path()) + "/caf\xe9.svd";
        writeFile(dir_, "first.svd", svdtest::writeSVD(smallBackup()));
        std::filesystem::copy_file(QFile::encodeName(dir_.filePath("first.svd")).toStdString(), odd.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing);

        QProcess second;
        second.setProcessEnvironment(startEnvironment({variable}));
        // The relative names on the command line refer to this folder, not to the test's own, and
        // are expected to arrive as absolute paths.
        second.setWorkingDirectory(dir_.path());
        // A name that is not UTF-8 goes as its bytes, which QProcess cannot pass.
        second.start("sh", {"-c", R"sh(exec "$0" first.svd "$(printf 'caf\351.svd')" https://example.org/x.svd)sh",
                            SVD_BROWSER_PATH});
        QVERIFY(second.waitForStarted());
        // Polling keeps this process's event loop running, which the service needs to answer the
        // second start; a blocking wait would hold up both. Since the script uses exec, the state
        // and exit code are the program's own and not the shell's.
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(said(second), QString());
        QCOMPARE(received.size(), 1U);
        QCOMPARE(received[0].paths, (std::vector<QByteArray>{QFile::encodeName(dir_.filePath("first.svd")), odd}));
        QCOMPARE(received[0].refused.size(), 1);
        QCOMPARE(received[0].startupId, startupId);
        QCOMPARE(received[0].activationToken, activationToken);
        // Opened like files from the open panel: the first fills the empty window.
        QTRY_VERIFY(!application->isOpening());
        // Two files give two windows: the first takes the empty window from start(), the second
        // gets a new one, and the refused address gets only a warning.
        QCOMPARE(application->windows().size(), 2);
        QCOMPARE(application->windows()[0]->windowTitle(), QString("first.svd"));
        QCOMPARE(warnings_.size(), 1);
        QVERIFY(warnings_[0].contains("not a local file"));
        std::filesystem::remove(odd.toStdString());

        // A start without files calls Activate: the running instance comes forward.
        QProcess third;
        third.setProcessEnvironment(startEnvironment({variable}));
        third.start(SVD_BROWSER_PATH, {});
        QTRY_COMPARE_WITH_TIMEOUT(third.state(), QProcess::NotRunning, 20000);
        QCOMPARE(third.exitCode(), 0);
        QCOMPARE(received.size(), 2U);
        QVERIFY(received[1].paths.empty() && received[1].refused.isEmpty());
        QCOMPARE(received[1].startupId, startupId);
        QCOMPARE(received[1].activationToken, activationToken);
        // Activate opens nothing, so the count stays at two.
        QCOMPARE(application->windows().size(), 2);
    }

    // What launchers send: Open with URIs, Activate, ActivateAction.
    void launchersCallTheInterface() {
        ApplicationService service(appId);
        QVERIFY(service.serve());
        std::vector<OpenRequest> received;
        connect(&service, &ApplicationService::requested, this,
                [&](const OpenRequest& request) { received.push_back(request); });
        // A named connection is separate from sessionBus(), so the calls come from another client
        // on the bus, as a launcher's would.
        QDBusConnection launcher = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "launcher");
        const auto call = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(appId, ApplicationService::objectPath(appId),
                                                                  "org.freedesktop.Application", method);
            message.setArguments(arguments);
            // The service lives in this same thread, so the call is sent without blocking and the
            // event loop runs until the reply is in. After ten seconds without one an invalid
            // message is returned, which fails the caller's check of the reply type.
            QDBusPendingCallWatcher watcher(launcher.asyncCall(message));
            if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000)) return QDBusMessage();
            return watcher.reply();
        };
        const QVariantMap token{{"activation-token", "token-7"}};
        QDBusMessage reply = call("Open", {QStringList{"file:///tmp/a%20b.svd"}, token});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(received.size(), 1U);
        QCOMPARE(received[0].paths, std::vector<QByteArray>{"/tmp/a b.svd"});
        QCOMPARE(received[0].activationToken, QByteArray("token-7"));
        reply = call("Activate", {QVariantMap{}});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(received.size(), 2U);
        // An unknown action must be answered with an error and must not emit a request, hence the
        // count that stays at two.
        reply = call("ActivateAction", {"quit", QVariantList{}, QVariantMap{}});
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        QCOMPARE(received.size(), 2U);
        QDBusConnection::disconnectFromBus("launcher");
    }

    // Two real starts: the first owns the bus name and opens what the second names.
    void twoStartsShareOneInstance() {
        // With a leftover owner the first start would hand over and exit instead of becoming the
        // instance under test.
        QVERIFY(!nameHasOwner());
        // A fresh data folder shared by both starts: the recently-used list begins empty, so an
        // entry in it can only come from them.
        QTemporaryDir home;
        const QString file = writeFile(dir_, "shared.svd", svdtest::writeSVD(smallBackup()));
        QProcess first;
        first.setProcessEnvironment(startEnvironment({"XDG_DATA_HOME=" + home.path()}));
        first.start(SVD_BROWSER_PATH, {});
        // The second start has to wait for the name to be owned, or it could win the name itself
        // and never exit.
        QTRY_VERIFY_WITH_TIMEOUT(nameHasOwner(), 20000);
        QProcess second;
        second.setProcessEnvironment(startEnvironment({"XDG_DATA_HOME=" + home.path()}));
        second.start(SVD_BROWSER_PATH, {file});
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 20000);
        QCOMPARE(second.exitCode(), 0);
        // The second program may exit before the first has finished opening the file, so the list
        // is polled.
        QTRY_VERIFY_WITH_TIMEOUT(listed(home.path(), file), 20000);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(said(first), QString());
        // The bus releases the name when it notices the closed connection, which can be slightly
        // after the process has ended.
        QTRY_VERIFY(!nameHasOwner());
    }

    // Without a session bus each start opens its own windows, and says nothing.
    void withoutABusEachStartRunsAlone() {
        QTemporaryDir home;
        const QString a = writeFile(dir_, "alone-a.svd", svdtest::writeSVD(smallBackup()));
        const QString b = writeFile(dir_, "alone-b.svd", svdtest::writeSVD(smallBackup()));
        QProcess starts[2];
        const QString files[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            // The address names a socket that nothing creates, so connecting fails at once. It
            // replaces the private bus address inherited from this process.
            starts[i].setProcessEnvironment(startEnvironment(
                {"XDG_DATA_HOME=" + home.path(), "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir_.filePath("no-bus")}));
            starts[i].start(SVD_BROWSER_PATH, {files[i]});
        }
        // Both programs write to the same list, so this also needs the one's entry to survive the
        // other's write.
        QTRY_VERIFY_WITH_TIMEOUT(listed(home.path(), a) && listed(home.path(), b), 20000);
        for (QProcess& start : starts) {
            // Still running means that neither start handed its file over and exited.
            QCOMPARE(start.state(), QProcess::Running);
            start.terminate();
            QVERIFY(start.waitForFinished(10000));
            QCOMPARE(said(start), QString());
        }
    }
};

// The tests run on a session bus of their own, which goes with them.
int main(int argc, char** argv) {
    // With --fork the daemon goes to the background and the command itself ends, so pclose below
    // does not wait for the bus to stop. The address and the process id come on one line each, and
    // are read in that order.
    FILE* daemon = popen("dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1", "r");
    char address[1024] = {};
    char pid[64] = {};
    if (daemon == nullptr || std::fgets(address, sizeof address, daemon) == nullptr ||
        std::fgets(pid, sizeof pid, daemon) == nullptr) {
        std::fprintf(stderr, "cannot start dbus-daemon\n");
        return 1;
    }
    pclose(daemon);
    // Must come before anything connects, since the session bus address is looked up on the first
    // connection. Trimming drops the newline that fgets keeps.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());
    int status = 0;
    {
        // The inner block destroys the test and the application, with its connections in use,
        // before the daemon is stopped.
        QApplication application(argc, argv);
        ActivationTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    // The forked daemon is not a child to wait for, so it is stopped by the id it printed; atoi
    // ignores the newline after the digits.
    kill(static_cast<pid_t>(std::atoi(pid)), SIGTERM);
    return status;
}
#include "ActivationTest.moc"
