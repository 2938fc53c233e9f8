// The single-instance hand-over under faults: busy and silent peers, a
// listener of another user, no private folder, descriptors running out,
// names that are not UTF-8 and file:// addresses.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <future>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "desktop/FileUri.h"
#include "desktop/SingleInstance.h"

using desktop::HandOver;
using desktop::SingleInstance;

namespace {

// The structure starts zeroed and at most sizeof sun_path - 1 bytes are copied, so the path stays
// terminated by a zero byte. A longer path is cut there.
sockaddr_un addressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), std::min<size_t>(bytes.size(), sizeof address.sun_path - 1));
    return address;
}

// Returns a descriptor the caller must close, or -1. Connecting succeeds as soon as the listener's
// queue has room, even if accept() is not called, so a descriptor does not prove that anyone is
// serving the socket.
int connectedTo(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A socket listening at `path` that never accepts or answers: a busy instance.
int silentListener(const QString& path) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(path);
    // bind() creates the socket file and close() does not remove it. A closed listener therefore
    // leaves a path that exists but refuses connections, which aBusyInstanceKeepsItsSocket()
    // relies on.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// True when the server closes `fd` (end of file) within `ms`.
bool closedByServer(int fd, int ms) {
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, ms) <= 0) return false;
    char byte;
    // poll() also wakes for data, so the read decides: 0 is end of file, 1 means the server sent
    // something, and -1 is an error. Only the first counts as closed.
    return recv(fd, &byte, 1, MSG_DONTWAIT) == 0;
}

// Runs `work` on another thread while this one serves the event loop.
template <typename Work>
auto whileServing(Work work) {
    // The server lives on the calling thread and needs its event loop, while the client calls
    // block. Run directly, such a call would hold up the very server it waits for.
    auto result = std::async(std::launch::async, std::move(work));
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
    return result.get();
}

// Sends `request` raw and returns the answer (empty when none within 5 s).
QByteArray rawRequest(const QString& path, const QByteArray& request) {
    const int fd = connectedTo(path);
    if (fd < 0) return {};
    QByteArray answer;
    // MSG_NOSIGNAL turns writing to a connection the server has closed into an error instead of a
    // SIGPIPE that would end the test program. A failed or partial send leaves the answer empty.
    if (send(fd, request.constData(), request.size(), MSG_NOSIGNAL) == request.size()) {
        pollfd entry{fd, POLLIN, 0};
        char buffer[16];
        if (poll(&entry, 1, 5000) > 0) {
            const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
            if (count > 0) answer = QByteArray(buffer, count);
        }
    }
    close(fd);
    return answer;
}

QByteArray workingFolder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) ? QByteArray(folder) : QByteArray();
}

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    // A null value removes the variable, while an empty but non-null one sets it to nothing. The
    // old state is read in the initialisers, before the body changes it. The environment belongs
    // to the whole process, so other threads see the change too.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    QByteArray saved_;
    // Tells a variable that was set to nothing from one that was not set, since saved_ is empty in
    // both cases.
    bool had_;
};

}  // namespace

// Most tests keep the server on the main thread, where the event loop runs, and start the blocking
// client calls on another. The handlers therefore run on the main thread and can fill local
// variables without a lock. The socket path is shared by the tests, which run one after another.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir runtime_;  // private: 0700, ours
    QString name() const { return runtime_.filePath("svd-browser-test"); }

private slots:
    // Runs after each test, failed ones included, so a socket file left behind does not reach the
    // next test.
    void cleanup() { QFile::remove(name()); }

    void fileArguments_data() {
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("path");  // "./" stands for the working folder
        QTest::addColumn<QString>("error");    // a part of the message
        QTest::newRow("absolute") << QByteArray("/tmp/a.svd") << QByteArray("/tmp/a.svd") << QString();
        QTest::newRow("relative") << QByteArray("b.SVD") << QByteArray("./b.SVD") << QString();
        QTest::newRow("dot-relative") << QByteArray("./c.svd") << QByteArray("./c.svd") << QString();
        QTest::newRow("colon in a name") << QByteArray("notes:v2.svd") << QByteArray("./notes:v2.svd") << QString();
        QTest::newRow("not UTF-8") << QByteArray("/tmp/caf\xe9.svd") << QByteArray("/tmp/caf\xe9.svd") << QString();
        QTest::newRow("file URI") << QByteArray("file:///tmp/a%20b%23.svd") << QByteArray("/tmp/a b#.svd") << QString();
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
        // The slash and PATH_MAX letters make PATH_MAX + 1 bytes.
        QTest::newRow("too long") << "/" + QByteArray(PATH_MAX, 'a') << QByteArray() << "longer than the system allows";
        QTest::newRow("too long URI") << "file:///" + QByteArray(PATH_MAX, 'a') << QByteArray()
                                      << "longer than the system allows";
    }
    void fileArguments() {
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, path);
        QFETCH(QString, error);
        const desktop::LocalFileArgument file = desktop::localFileFromArgument(argument);
        // Dropping only the dot keeps the slash: "./b.SVD" becomes the working folder followed by
        // "/b.SVD".
        if (path.startsWith("./")) path = workingFolder() + path.mid(1);
        QCOMPARE(file.path, path);
        QCOMPARE(file.ok(), error.isEmpty());
        // For the rows that succeed, error is empty and contains() is true for an empty string, so
        // this line checks only the failures. The comparison above it covers the successes.
        QVERIFY2(file.error.contains(error), qPrintable(file.error));
        if (!file.ok()) QVERIFY(file.error.size() < 400);  // a long name is shortened in the message
    }

    void fileUrisRoundTrip() {
        const QByteArray path("/home/user/caf\xe9 & notes #1?.svd");
        const QByteArray uri = desktop::fileUriFromLocalPath(path);
        // The byte e9 becomes %E9 without being read as text, and the space becomes %20. # and ?
        // must be escaped because they would start a fragment or a query; & may stay as it is.
        QCOMPARE(uri, QByteArray("file:///home/user/caf%E9%20&%20notes%20%231%3F.svd"));
        QCOMPARE(desktop::localPathFromFileUri(uri), path);
    }

    void requestsAreDecodedOnlyWhenComplete() {
        HandOver request;
        // A newline and a byte that is not valid UTF-8 are both allowed in file names, so the
        // encoding may neither split at the one nor convert the other.
        request.paths = {"/a b.svd", "/c\nd\xff.SVD"};
        request.refused = {"“x” is not a local file"};
        request.startupId = "launcher-42_TIME1234";
        request.activationToken = "token-7";
        const QByteArray bytes = SingleInstance::encodeRequest(request);
        const std::optional<HandOver> decoded = SingleInstance::decodeRequest(bytes);
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->paths, request.paths);
        QCOMPARE(decoded->refused, request.refused);
        QCOMPARE(decoded->startupId, request.startupId);
        QCOMPARE(decoded->activationToken, request.activationToken);
        // Cuts the request after every possible number of bytes, from none to all but the last. A
        // connection that breaks off early must not pass for a shorter request.
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            QVERIFY2(!SingleInstance::decodeRequest(bytes.left(size)).has_value(), qPrintable(QString::number(size)));
        }
        // A lone zero byte is the shortest complete request: the end mark with no entries before
        // it. Other tests send it as a raw request.
        QVERIFY(SingleInstance::decodeRequest(QByteArray(1, '\0'))->paths.empty());
    }

    // The client always sends absolute paths; the server refuses others.
    void theServerRefusesRelativeAndOverlongPaths() {
        // Each entry is a letter, its text and a zero byte, and one more zero byte ends the
        // request; hence the two after the startup id. Bad entries do not spoil the rest: two
        // paths are refused, the id is dropped and "/ok.svd" remains.
        const QByteArray request = "Frelative.svd" + QByteArray(1, '\0') + "F/" + QByteArray(PATH_MAX, 'a') +
                                   QByteArray(1, '\0') + "F/ok.svd" + QByteArray(1, '\0') + "Snot an id" +
                                   QByteArray(2, '\0');
        const std::optional<HandOver> decoded = SingleInstance::decodeRequest(request);
        QVERIFY(decoded.has_value());
        QCOMPARE(decoded->paths, std::vector<QByteArray>{"/ok.svd"});
        QCOMPARE(decoded->refused.size(), 2);
        QVERIFY(decoded->refused[0].contains("relative.svd"));
        QVERIFY(decoded->refused[1].contains("longer than the system allows"));
        QVERIFY(decoded->startupId.isEmpty());  // not a startup id: spaces
    }

    void aHandOverCarriesNamesAsBytesAndTheStartupId() {
        SingleInstance server(name());
        QVERIFY(server.listen());
        std::vector<HandOver> received;
        server.setHandOverReceived([&](const HandOver& request) { received.push_back(request); });

        // Filled inside the block and used after it, when both variables have their former values
        // again. The id can then reach the request only through startup, not through a later look
        // at the environment.
        HandOver startup;
        {
            ScopedEnvironment id("DESKTOP_STARTUP_ID", "launcher-42_TIME1234");
            ScopedEnvironment token("XDG_ACTIVATION_TOKEN", QByteArray());
            startup = HandOver::fromEnvironment();
        }  // as Qt's X11 support does, once it has started
        const HandOver request =
            HandOver::fromArguments({"caf\xe9.svd", "file:///tmp/x%20y.svd", "https://example.org/z.svd"}, startup);
        const SingleInstance client(name());
        QCOMPARE(whileServing([&] { return client.handOver(request); }), SingleInstance::Sent::handedOver);
        // Has to wait, because the client gets its answer before the handler runs.
        QTRY_COMPARE(received.size(), 1U);
        QCOMPARE(received[0].paths, (std::vector<QByteArray>{workingFolder() + "/caf\xe9.svd", "/tmp/x y.svd"}));
        QCOMPARE(received[0].refused.size(), 1);
        QVERIFY(received[0].refused[0].contains("not a local file"));
        QCOMPARE(received[0].startupId, QByteArray("launcher-42_TIME1234"));
        QVERIFY(received[0].activationToken.isEmpty());
    }

    // The answer comes as soon as the request is read: slow work after it
    // does not make that start think the instance has gone. A start that
    // gives up on a busy instance has its request dropped, not opened later.
    void theAnswerComesBeforeTheWork() {
        SingleInstance server(name());
        QVERIFY(server.listen());
        std::vector<std::vector<QByteArray>> handled;
        server.setHandOverReceived([&](const HandOver& request) {
            handled.push_back(request.paths);
            // Blocks the server's thread, event loop included, for 1.5 s. The second start begins
            // 0.2 s in and waits 1 s, so it gives up at about 1.2 s, while the server is still
            // held up.
            usleep(1500 * 1000);  // a large file loading
        });
        const SingleInstance client(name());
        HandOver first, second;
        first.paths = {"/tmp/first.svd"};
        second.paths = {"/tmp/second.svd"};
        auto waited = std::async(std::launch::async, [&] { return client.handOver(first, std::chrono::seconds(1)); });
        auto gaveUp = std::async(std::launch::async, [&] {
            usleep(200 * 1000);  // while the first one's work runs
            return client.handOver(second, std::chrono::seconds(1));
        });
        QTRY_VERIFY(gaveUp.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready);
        QCOMPARE(waited.get(), SingleInstance::Sent::handedOver);
        QCOMPARE(gaveUp.get(), SingleInstance::Sent::noAnswer);
        // Gives the server time to come to the abandoned second connection. Without this wait the
        // comparison could pass before a late request was handled.
        QTest::qWait(500);
        QCOMPARE(handled, (std::vector<std::vector<QByteArray>>{{"/tmp/first.svd"}}));
    }

    // A busy instance that does not answer keeps its socket.
    void aBusyInstanceKeepsItsSocket() {
        const int busy = silentListener(name());
        QVERIFY(busy >= 0);
        const SingleInstance client(name());
        // The connection itself succeeds, because the kernel queues it; only the answer is
        // missing. That makes it noAnswer and not noInstance.
        QCOMPARE(client.handOver({}, std::chrono::milliseconds(300)), SingleInstance::Sent::noAnswer);
        SingleInstance second(name());
        QVERIFY(!second.listen());
        QVERIFY(QFileInfo(name()).exists());
        // The file's existence alone would not show whose socket it is. second is not listening,
        // so a connection that succeeds must have reached the busy one.
        const int probe = connectedTo(name());
        QVERIFY(probe >= 0);  // still the busy instance's socket
        close(probe);
        close(busy);
        // Gone now (connecting is refused): its socket is taken over.
        QCOMPARE(client.handOver({}, std::chrono::milliseconds(300)), SingleInstance::Sent::noInstance);
        QVERIFY(second.listen());
    }

    void silentConnectionsTimeOutAndAreCapped() {
        SingleInstance server(name());
        server.setIdleTimeout(std::chrono::milliseconds(1500));
        server.setMaximumConnections(2);
        QVERIFY(server.listen());
        int served = 0;
        server.setHandOverReceived([&](const HandOver&) { ++served; });
        struct Outcome {
            bool thirdClosedAtOnce, firstTwoOpenMeanwhile, firstTwoTimedOut;
        };
        // The checks come after the thread has finished, on the values it returns: QVERIFY ends
        // its function with a plain return, which does not fit a lambda that returns a result.
        const Outcome outcome = whileServing([this] {
            const int silent[3] = {connectedTo(name()), connectedTo(name()), connectedTo(name())};
            Outcome result{};
            // The 1000 ms are shorter than the idle timeout of 1500 ms, so a close within them
            // comes from the limit of two connections and not from the timeout.
            result.thirdClosedAtOnce = closedByServer(silent[2], 1000);
            pollfd entries[2] = {{silent[0], POLLIN, 0}, {silent[1], POLLIN, 0}};
            // A poll() with no waiting time returns 0 when neither socket has data or has been
            // closed, so both are still open.
            result.firstTwoOpenMeanwhile = poll(entries, 2, 0) == 0;
            result.firstTwoTimedOut = closedByServer(silent[0], 5000) && closedByServer(silent[1], 5000);
            for (const int fd : silent) close(fd);
            return result;
        });
        QVERIFY(outcome.thirdClosedAtOnce);
        QVERIFY(outcome.firstTwoOpenMeanwhile);
        QVERIFY(outcome.firstTwoTimedOut);
        QCOMPARE(served, 0);
        // Served again once they have gone.
        QCOMPARE(whileServing([this] { return rawRequest(name(), QByteArray(1, '\0')); }), QByteArray("ok"));
        QCOMPARE(served, 1);
    }

    // Out of descriptors, accept() fails: the server keeps its socket and
    // serves the waiting start once descriptors are free again.
    void keepsListeningAfterAnAcceptError() {
        SingleInstance server(name());
        QVERIFY(server.listen());
        int served = 0;
        server.setHandOverReceived([&](const HandOver&) { ++served; });
        // The client's thread is started while descriptors are plentiful and then held here until
        // they have run out.
        std::promise<void> go;
        auto answer = std::async(std::launch::async, [this, ready = go.get_future()]() mutable {
            ready.wait();
            return rawRequest(name(), QByteArray(1, '\0'));
        });
        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &saved) == 0);
        rlimit tight = saved;
        // Only the soft limit is lowered, so the process may raise it again later. A low limit
        // also keeps the filling loop short.
        tight.rlim_cur = 256;
        QVERIFY(setrlimit(RLIMIT_NOFILE, &tight) == 0);
        std::vector<int> filler;
        for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(fd);
        QVERIFY(!filler.empty());
        // The client takes this one descriptor for its socket and can connect, since the kernel
        // queues it. accept() then needs another descriptor and finds none.
        close(filler.back());  // room for the client's socket only
        filler.pop_back();
        go.set_value();
        // Keeps the event loop running, so the server really tries to accept. The wait is well
        // below the 5 s for which rawRequest() waits for an answer.
        QTest::qWait(600);  // accept fails meanwhile
        QCOMPARE(served, 0);
        for (const int fd : filler) close(fd);
        setrlimit(RLIMIT_NOFILE, &saved);
        while (answer.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(5);
        QCOMPARE(answer.get(), QByteArray("ok"));
        QCOMPARE(served, 1);
        QVERIFY(server.isListening());
    }

    void onlyAPrivateFolderHoldsTheSocket() {
        QTemporaryDir temporary;
        // Moves the fallback folder into a directory this test controls. Declared after temporary,
        // it restores TMPDIR before that directory is deleted.
        ScopedEnvironment tmp("TMPDIR", QFile::encodeName(temporary.path()));
        const QString ours = temporary.filePath("svd-browser-" + QString::number(getuid()));

        // The session's runtime folder when it is private.
        {
            ScopedEnvironment runtime("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
            QVERIFY(SingleInstance::defaultServerName().startsWith(runtime_.path() + "/svd-browser-"));
        }
        // Otherwise a folder of our own, made 0700.
        QDir().mkpath(temporary.filePath("shared"));
        // Qt's permission flags use one hexadecimal digit each for owner, user, group and others,
        // so this gives everyone full access.
        QFile::setPermissions(temporary.filePath("shared"), QFileDevice::Permissions(0x7777));
        for (const QByteArray& runtime : {QByteArray(), QFile::encodeName(temporary.filePath("shared"))}) {
            ScopedEnvironment unset("XDG_RUNTIME_DIR", runtime);
            QVERIFY(SingleInstance::defaultServerName().startsWith(ours + "/svd-browser-"));
            struct stat status {};
            // lstat() looks at the entry itself and would not follow a link to some other folder
            // with the right mode.
            QVERIFY(lstat(QFile::encodeName(ours).constData(), &status) == 0);
            QCOMPARE(status.st_mode & 0777, 0700U);
            // The next round must have to create the folder afresh. rmdir() works only on an empty
            // one, so this also shows that asking for the name puts nothing inside.
            QVERIFY(rmdir(QFile::encodeName(ours).constData()) == 0);
        }
        // Never one someone else made first, one others can enter, or a link.
        ScopedEnvironment unset("XDG_RUNTIME_DIR", QByteArray());
        QVERIFY(mkdir(QFile::encodeName(ours).constData(), 0777) == 0);
        // mkdir() takes the umask off the mode, for example 0777 down to 0755 with a umask of 022;
        // chmod() sets the full mode.
        chmod(QFile::encodeName(ours).constData(), 0777);
        QCOMPARE(SingleInstance::defaultServerName(), QString());
        QVERIFY(rmdir(QFile::encodeName(ours).constData()) == 0);
        // The target is the private folder accepted above, so being a link is the only reason left
        // to refuse it.
        QVERIFY(QFile::link(runtime_.path(), ours));
        QCOMPARE(SingleInstance::defaultServerName(), QString());
        QFile::remove(ours);
        // Only root can give a folder away. Its mode is the accepted 0700, so the refusal must
        // come from the owner.
        if (getuid() == 0) {
            QVERIFY(mkdir(QFile::encodeName(ours).constData(), 0700) == 0);
            QVERIFY(chown(QFile::encodeName(ours).constData(), 65534, 65534) == 0);
            QCOMPARE(SingleInstance::defaultServerName(), QString());
            QVERIFY(rmdir(QFile::encodeName(ours).constData()) == 0);
        }
        // Without a name, every start runs alone.
        SingleInstance alone{QString()};
        QVERIFY(!alone.listen());
        QCOMPARE(alone.handOver({}), SingleInstance::Sent::refused);
    }

    // A listener of another user (here: "nobody", in a folder anyone can
    // enter) gets nothing: the client checks who listens before sending.
    void anotherUsersListenerGetsNothing() {
        if (getuid() != 0) QSKIP("needs root to act as another user");
        QTemporaryDir shared;
        // QTemporaryDir makes its folder 0700; the child could not create its socket there after
        // giving up root.
        QVERIFY(chmod(QFile::encodeName(shared.path()).constData(), 0777) == 0);
        const QString path = shared.filePath("svd-browser-trap");
        int report[2], ready[2];
        // ready tells the parent whether the child is listening, and report brings back what the
        // child saw on its socket.
        QVERIFY(pipe(report) == 0 && pipe(ready) == 0);
        const pid_t child = fork();
        if (child == 0) {
            // Raw system calls only, after fork.
            char outcome = 'x';
            int fd = -1;
            // The group has to change first: once the user is no longer root, setgid() would be
            // denied.
            if (setgid(65534) == 0 && setuid(65534) == 0) fd = silentListener(path);
            (void)!write(ready[1], fd >= 0 ? "y" : "x", 1);
            if (fd >= 0) {
                pollfd entry{fd, POLLIN, 0};
                outcome = 'n';  // nobody connected
                if (poll(&entry, 1, 5000) > 0) {
                    const int peer = accept(fd, nullptr, nullptr);
                    char byte;
                    pollfd data{peer, POLLIN, 0};
                    outcome = poll(&data, 1, 3000) > 0 && recv(peer, &byte, 1, 0) > 0 ? 'r' : 'e';  // received / empty
                }
            }
            (void)!write(report[1], &outcome, 1);
            // Skips destructors and exit handlers, which in the child would work on copies of the
            // parent's objects and could delete the shared folder.
            _exit(0);
        }
        // With the parent's write ends closed, read() returns 0 if the child dies early; otherwise
        // it would wait for ever.
        close(report[1]);
        close(ready[1]);
        char listening = 0;
        // Waits until the child has tried to listen, so the client cannot come too early and find
        // no instance.
        QVERIFY(read(ready[0], &listening, 1) == 1);
        if (listening != 'y') {
            waitpid(child, nullptr, 0);
            QSKIP("this machine does not let a process switch to another user");
        }
        const SingleInstance client(path);
        HandOver secret;
        secret.paths = {"/home/victim/private.svd"};
        QCOMPARE(client.handOver(secret, std::chrono::milliseconds(1000)), SingleInstance::Sent::refused);
        char outcome = 0;
        QVERIFY(read(report[0], &outcome, 1) == 1);
        waitpid(child, nullptr, 0);
        close(report[0]);
        close(ready[0]);
        // 'n' would mean that the client did not even connect, and 'r' that it sent at least one
        // byte. 'e' needs both a connection and no data.
        QCOMPARE(outcome, 'e');  // connected, and got nothing
    }
};

// The server needs an event loop but no windows, so this creates a QCoreApplication and the tests
// run without a display.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
