/*
 * Keeps one running program per user and display by way of a Unix domain socket. A new start packs
 * its file arguments and startup ids into a HandOver and sends it to the socket; the instance
 * listening there answers "ok", closes the connection and then passes the request to its handler.
 * The client half blocks in poll() up to one deadline, while the server half runs from Qt's event
 * loop through socket notifiers and timers. Both halves derive the address from serverName_ and
 * check the other end's user id before exchanging data. The server owns its open connections in
 * connections_, and closeConnection is the one place that releases them.
 */
#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "desktop/FileUri.h"

namespace desktop {

namespace {

// A request is a short list of paths; anything longer is not one of ours.
constexpr qsizetype maximumRequestBytes = 1 << 20;
// Startup ids and activation tokens are short printable ASCII.
constexpr qsizetype maximumStartupIdBytes = 512;
// After an accept error (out of descriptors), listening resumes after this.
constexpr int acceptRetryMs = 250;

// A folder only this user can enter: ours, not a link, no access for others.
bool isPrivateFolder(const QByteArray& folder) {
    // lstat() does not follow a link, so a link to a private folder fails the directory test. Mode
    // 0750 fails too, since 0750 & 077 leaves 050.
    struct stat status {};
    return lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           (status.st_mode & 077) == 0;
}

// Gives nothing for an empty name or one that does not fit. On Linux sun_path has 108 bytes, so
// 107 is the longest name: the zeroed structure then still supplies the closing NUL that lstat,
// chmod and unlink rely on.
std::optional<sockaddr_un> socketAddress(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    sockaddr_un address{};
    if (path.isEmpty() || path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

// The kernel supplies these credentials, so the other process cannot claim another user id in what
// it sends.
bool peerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == getuid();
}

// The milliseconds left until `deadline`, for poll().
int remainingMs(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline already passed must become 0, because poll() takes a negative timeout as "wait
    // forever". With 0 it still reports a descriptor that is ready now.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

// The time left is computed anew on every turn, so signals cannot stretch the wait past the
// deadline. An error or hang-up also counts as ready; the send() or recv() that follows then finds
// out which it was.
bool waitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = poll(&entry, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

bool isStartupId(const QByteArray& id) {
    if (id.isEmpty() || id.size() > maximumStartupIdBytes) return false;
    // Excluding spaces, control characters and NUL also keeps an id from breaking the
    // NUL-separated request. Bytes above 0x7e fail whether char is signed or not.
    return std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

}  // namespace

// ---- The request -------------------------------------------------------------

HandOver HandOver::fromEnvironment() {
    HandOver startup;
    // An unsuitable value is treated as if the variable were unset, and the field stays empty.
    if (const QByteArray id = qgetenv("DESKTOP_STARTUP_ID"); isStartupId(id)) startup.startupId = id;
    if (const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN"); isStartupId(token)) startup.activationToken = token;
    return startup;
}

HandOver HandOver::fromArguments(const QByteArrayList& arguments, const HandOver& startup) {
    HandOver request;
    request.startupId = startup.startupId;
    request.activationToken = startup.activationToken;
    // An argument that cannot be used does not stop the others: its error text travels in the
    // request beside the accepted paths.
    for (const QByteArray& argument : arguments) {
        const LocalFileArgument file = localFileFromArgument(argument);
        if (file.ok()) {
            request.paths.push_back(file.path);
        } else {
            request.refused << file.error;
        }
    }
    return request;
}

// Writes each item as a tag, its value and a NUL, then one more NUL as the end mark. The single
// path "/a" becomes F, /, a, NUL, NUL; a request with nothing in it is one NUL. Values must hold
// no NUL themselves, which is why refusal texts have theirs replaced by spaces.
QByteArray SingleInstance::encodeRequest(const HandOver& request) {
    QByteArray bytes;
    const auto item = [&bytes](char tag, const QByteArray& value) {
        bytes += tag;
        bytes += value;
        bytes += '\0';
    };
    for (const QByteArray& path : request.paths) item('F', path);
    for (const QString& refusal : request.refused) item('R', refusal.toUtf8().replace('\0', ' '));
    if (!request.startupId.isEmpty()) item('S', request.startupId);
    if (!request.activationToken.isEmpty()) item('T', request.activationToken);
    bytes += '\0';
    return bytes;
}

std::optional<HandOver> SingleInstance::decodeRequest(const QByteArray& request) {
    // Every item holds its tag, so two NULs in a row only end a request.
    const bool complete = request == QByteArray(1, '\0') || request.endsWith(QByteArray(2, '\0'));
    // Nothing here means "not finished yet" rather than "wrong": readConnection calls again with
    // the longer buffer once more bytes arrive.
    if (!complete) return std::nullopt;
    HandOver handOver;
    QByteArrayList items = request.split('\0');
    // Splitting "F/a", NUL, NUL gives "F/a" and two empty pieces. The last is dropped here, and
    // the one from the end mark is skipped in the loop.
    items.removeLast();  // after the final NUL
    for (const QByteArray& item : items) {
        if (item.isEmpty()) continue;
        const QByteArray value = item.mid(1);
        switch (item[0]) {
        case 'F':
            // Paths are checked again on the receiving side, since these bytes come from another
            // process. A path that fails turns into a refusal text and the rest of the request
            // still counts. PATH_MAX includes the closing NUL, so a name of exactly that length is
            // already too long.
            if (isAcceptableLocalPath(value)) {
                handOver.paths.push_back(value);
            } else if (value.size() >= PATH_MAX) {
                handOver.refused << QObject::tr("a file name longer than the system allows was refused");
            } else {
                handOver.refused << QObject::tr("“%1” was refused: not an absolute file name").arg(displayName(value));
            }
            break;
        case 'R': handOver.refused << QString::fromUtf8(value); break;
        case 'S':
            if (isStartupId(value)) handOver.startupId = value;
            break;
        case 'T':
            if (isStartupId(value)) handOver.activationToken = value;
            break;
        default: break;  // from a later version: not ours to read
        }
    }
    return handOver;
}

// ---- Client --------------------------------------------------------------------

SingleInstance::SingleInstance(QString serverName) : serverName_(std::move(serverName)) {}

// The same user on the same display gets the same name in every start, and another display gets a
// different one. Twelve hex digits keep the name short enough for a socket address. An empty
// result means no private folder was found; listen() then fails and handOver() reports a refusal.
QString SingleInstance::defaultServerName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    // Display names may hold characters a file name should not; a digest does not.
    const QByteArray session = QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QByteArray uid = QByteArray::number(getuid());

    QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !isPrivateFolder(folder)) {
        // Never a folder others can enter or make first: ours, made 0700, checked.
        folder = QFile::encodeName(QDir::tempPath()) + "/svd-browser-" + uid;
        // The result is not looked at because the folder may exist from an earlier start; the
        // check that follows decides in both cases.
        mkdir(folder.constData(), 0700);
        if (!isPrivateFolder(folder)) return {};
    }
    return QFile::decodeName(folder + "/svd-browser-" + uid + "-" + session);
}

SingleInstance::Sent SingleInstance::handOver(const HandOver& request, std::chrono::milliseconds timeout) const {
    const std::optional<sockaddr_un> address = socketAddress(serverName_);
    if (!address) return Sent::refused;
    // One deadline covers both sending and waiting for the answer, so the whole exchange stays
    // within the timeout however many pieces it takes.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return Sent::noInstance;
    const auto finish = [fd](Sent sent) {
        close(fd);
        return sent;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        // Only a refused connection means nobody is there; a full backlog is a busy instance.
        if (errno == ECONNREFUSED || errno == ENOENT) return finish(Sent::noInstance);
        if (errno == EAGAIN) return finish(Sent::noAnswer);
        return finish(Sent::refused);
    }
    // This comes before the first send, so no file names reach a process of another user.
    if (!peerIsThisUser(fd)) return finish(Sent::refused);

    const QByteArray bytes = encodeRequest(request);
    for (qsizetype sent = 0; sent < bytes.size();) {
        if (!waitFor(fd, POLLOUT, deadline)) return finish(Sent::noAnswer);
        // The socket does not block, so a send may take just part of the bytes and the loop goes
        // on from there. MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that
        // would end this process.
        const ssize_t count =
            send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count <= 0) return finish(Sent::noAnswer);
        sent += count;
    }
    QByteArray answer;
    // The two bytes may arrive separately. A server that closes without answering, for example
    // because it has too many connections, ends up as noAnswer.
    while (answer.size() < 2) {
        if (!waitFor(fd, POLLIN, deadline)) return finish(Sent::noAnswer);
        char buffer[2];
        const ssize_t count = recv(fd, buffer, static_cast<size_t>(2 - answer.size()), 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (count <= 0) return finish(Sent::noAnswer);
        answer.append(buffer, count);
    }
    return finish(answer == "ok" ? Sent::handedOver : Sent::noAnswer);
}

// True means the request was delivered, not that every path was accepted: refused ones travel
// along as texts.
bool SingleInstance::sendToRunningInstance(const QStringList& paths, int timeoutMs) const {
    QByteArrayList arguments;
    for (const QString& path : paths) arguments << QFile::encodeName(path);
    return handOver(HandOver::fromArguments(arguments), std::chrono::milliseconds(timeoutMs)) == Sent::handedOver;
}

// Wraps the handler for callers that want just the names. Refusal texts and startup ids are
// dropped, and a request without paths still calls the handler with an empty list.
void SingleInstance::setFilesReceived(std::function<void(const QStringList&)> handler) {
    setHandOverReceived([handler = std::move(handler)](const HandOver& request) {
        QStringList paths;
        for (const QByteArray& path : request.paths) paths << QFile::decodeName(path);
        handler(paths);
    });
}

// ---- Server --------------------------------------------------------------------

struct SingleInstance::Connection {
    // Owned by the connection's entry and closed in closeConnection, not by a destructor.
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QTimer* idle = nullptr;
    // What has arrived so far, kept across notifications until decodeRequest finds the end.
    QByteArray request;
};

SingleInstance::~SingleInstance() {
    while (!connections_.empty()) closeConnection(connections_.back().get());
    if (listener_ >= 0) {
        // The notifier goes before its descriptor is closed, so it never watches a closed or
        // reused number.
        delete listenerNotifier_;
        // The name goes with us, unless another instance has taken it since.
        const QByteArray path = QFile::encodeName(serverName_);
        struct stat named {};
        if (lstat(path.constData(), &named) == 0 && S_ISSOCK(named.st_mode) && named.st_ino == socketInode_) {
            unlink(path.constData());
        }
        close(listener_);
    }
}

bool SingleInstance::isListening() const { return listener_ >= 0; }

bool SingleInstance::listen() {
    const std::optional<sockaddr_un> address = socketAddress(serverName_);
    if (!address || listener_ >= 0) return false;
    // Starts racing for the name take turns, so none removes a socket another has just made.
    const QByteArray lockPath = QFile::encodeName(serverName_) + ".lock";
    const int lock = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock < 0) return false;
    // Waits until the other start has finished its turn; a signal merely restarts the wait.
    while (flock(lock, LOCK_EX) != 0 && errno == EINTR) {
    }
    const auto bound = [&](int fd) {
        return bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    };
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool ok = fd >= 0 && bound(fd);
    // bind() fails this way for any existing file of that name, including a socket left by a
    // process that has ended.
    if (fd >= 0 && !ok && errno == EADDRINUSE) {
        // Taken over only when connecting is refused: its instance has gone.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const bool gone = probe >= 0 &&
                          ::connect(probe, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 &&
                          errno == ECONNREFUSED;
        if (probe >= 0) close(probe);
        if (gone && unlink(address->sun_path) == 0) ok = bound(fd);
    }
    // The mode is narrowed before listening begins, because until then connections are refused and
    // nobody can slip in under the wider mode bind() may have left.
    ok = ok && chmod(address->sun_path, 0600) == 0 && ::listen(fd, 64) == 0;
    // The lock must be held until after listen(): a socket bound but not yet listening refuses
    // connections, so another start would take it for abandoned and remove it.
    close(lock);  // releases the turn
    if (!ok) {
        if (fd >= 0) close(fd);
        return false;
    }
    struct stat named {};
    // Remembered so that the destructor can tell this socket from one a later instance made under
    // the same name.
    if (lstat(address->sun_path, &named) == 0) socketInode_ = named.st_ino;
    listener_ = fd;
    listenerNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listenerNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections() {
    // One notification can stand for several waiting clients, so the loop accepts until the queue
    // is empty.
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: keep the socket, try again shortly.
                listenerNotifier_->setEnabled(false);
                // The waiting client would keep the socket readable, and an enabled notifier would
                // fire without pause.
                QTimer::singleShot(acceptRetryMs, this, [this] { listenerNotifier_->setEnabled(true); });
            }
            return;
        }
        if (!peerIsThisUser(fd) || static_cast<int>(connections_.size()) >= maximumConnections_) {
            close(fd);
            continue;
        }
        auto connection = std::make_unique<Connection>();
        // The lambdas below keep this pointer. It stays valid when connections_ grows, because the
        // vector moves the owning pointers and not the Connection itself.
        Connection* raw = connection.get();
        raw->fd = fd;
        raw->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(raw->notifier, &QSocketNotifier::activated, this, [this, raw] { readConnection(raw); });
        raw->idle = new QTimer(this);
        raw->idle->setSingleShot(true);
        connect(raw->idle, &QTimer::timeout, this, [this, raw] { closeConnection(raw); });
        // Reading does not restart this timer, so it limits the time for the whole request rather
        // than the gaps between its pieces.
        raw->idle->start(idleTimeout_);
        connections_.push_back(std::move(connection));
    }
}

void SingleInstance::readConnection(Connection* connection) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = recv(connection->fd, buffer, sizeof buffer, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // wait for more
        // A count of 0 means the client closed its end. The size is checked before appending, so
        // the buffer never exceeds 1,048,576 bytes.
        if (count <= 0 || connection->request.size() + count > maximumRequestBytes) {
            closeConnection(connection);  // gone before the end, or not one of ours
            return;
        }
        connection->request.append(buffer, count);
        if (std::optional<HandOver> request = decodeRequest(connection->request)) {
            // Answered before any work: a slow open never makes a start think we are gone.
            // A start that has given up is gone too; its request is then dropped.
            const bool answered = send(connection->fd, "ok", 2, MSG_NOSIGNAL | MSG_DONTWAIT) == 2;
            // The connection is freed here and must not be touched afterwards. The decoded request
            // is a separate local value, so the handler can still use it, and it may run for long
            // without holding a connection open.
            closeConnection(connection);
            if (answered && handOverReceived_) handOverReceived_(*request);
            return;
        }
    }
}

// Stops, closes and frees one connection. A pointer no longer in the list is compared but not
// followed, and the call does nothing.
void SingleInstance::closeConnection(Connection* connection) {
    const auto found = std::find_if(connections_.begin(), connections_.end(),
                                    [connection](const auto& entry) { return entry.get() == connection; });
    if (found == connections_.end()) return;
    connection->notifier->setEnabled(false);
    // Deleted later because this can run inside the notifier's or the timer's own signal, where
    // deleting the sender at once would pull it from under Qt.
    connection->notifier->deleteLater();
    connection->idle->stop();
    connection->idle->deleteLater();
    close(connection->fd);
    connections_.erase(found);
}

}  // namespace desktop
