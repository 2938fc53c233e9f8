#include "desktop/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace desktop {

namespace {

// A request is a short list of paths; anything longer is not one of ours.
constexpr qint64 maximumRequestBytes = 1 << 20;

bool peerIsThisUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return credentials.uid == getuid();
}

}  // namespace

// A request is each absolute path in UTF-8 followed by a NUL (which no path
// holds), and one more NUL at the end.
QByteArray SingleInstance::encodeRequest(const QStringList& paths) {
    QByteArray request;
    for (const QString& path : paths) {
        request += QFileInfo(path).absoluteFilePath().toUtf8();
        request += '\0';
    }
    request += '\0';
    return request;
}

std::optional<QStringList> SingleInstance::decodeRequest(const QByteArray& request) {
    const bool complete = request == QByteArray(1, '\0') || request.endsWith(QByteArray(2, '\0'));
    if (!complete) return std::nullopt;
    QStringList paths;
    for (const QByteArray& path : request.split('\0')) {
        if (!path.isEmpty()) paths << QString::fromUtf8(path);
    }
    return paths;
}

SingleInstance::SingleInstance(QString serverName) : serverName_(std::move(serverName)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance() { server_.close(); }

QString SingleInstance::defaultServerName() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    // Display names may hold characters a file name should not; a digest does not.
    const QString session =
        QString::fromLatin1(QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha1).toHex().left(12));
    const QString name = QString("svd-browser-%1-%2").arg(getuid()).arg(session);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

bool SingleInstance::sendToRunningInstance(const QStringList& paths, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(encodeRequest(paths));
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    // The running instance answers once it has taken the request.
    if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readAll() == "ok";
}

bool SingleInstance::listen() {
    if (server_.listen(serverName_)) return true;
    if (server_.serverError() != QAbstractSocket::AddressInUseError) return false;
    // Nobody answered on the name (the caller tried first), so the socket
    // is left over from an instance that crashed.
    QLocalServer::removeServer(serverName_);
    return server_.listen(serverName_);
}

void SingleInstance::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maximumRequestBytes) {
                socket->abort();
                return;
            }
            const std::optional<QStringList> paths = decodeRequest(*buffer);
            if (!paths) return;  // wait for the rest
            socket->write("ok");
            socket->flush();
            socket->disconnectFromServer();
            if (filesReceived_) filesReceived_(*paths);
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

}  // namespace desktop
