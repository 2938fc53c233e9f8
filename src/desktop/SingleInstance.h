// One running application per user and display session: a later start hands
// its files to the running one over a local socket and exits.
//
// The socket lives in a folder only the user can enter: the session's
// runtime folder, or one we made with mode 0700 under the temporary folder
// and checked; with neither, every start runs alone. The client checks that
// the listener is the same user before it sends anything; the server refuses
// other users, answers "ok" as soon as it has read a request (before any
// work), drops connections idle for longer than `idleTimeout`, serves at
// most `maximumConnections` at once and keeps listening after an accept
// error. A socket is taken over only when connecting to it is refused (its
// instance has gone); a slow instance keeps its socket.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace desktop {

// What one start hands to the running instance.
struct HandOver {
    std::vector<QByteArray> paths;  // absolute, the file system's bytes, shorter than PATH_MAX
    QStringList refused;            // one sentence per named file that cannot be opened
    QByteArray startupId;           // the launcher's DESKTOP_STARTUP_ID (X11), if any
    QByteArray activationToken;     // the launcher's XDG_ACTIVATION_TOKEN (Wayland), if any

    // Only the launcher's startup id and activation token, from the
    // environment. Read them before QApplication is made: Qt's X11 support
    // takes DESKTOP_STARTUP_ID out of the environment when it starts.
    static HandOver fromEnvironment();
    // From a start's file arguments (the raw bytes of argv: file names or
    // file:// URIs; those that cannot be opened go to `refused`) and the
    // startup id and token of `startup`.
    static HandOver fromArguments(const QByteArrayList& arguments, const HandOver& startup = fromEnvironment());
};

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Sent {
        handedOver,  // the running instance took the request
        noInstance,  // nobody listens (no socket, or its instance has gone)
        noAnswer,    // an instance listens but did not answer in time: it keeps its socket
        refused,     // the listener is another user, or single-instance is off
    };

    // `serverName`: the socket's path (see defaultServerName); empty: single-instance is off.
    explicit SingleInstance(QString serverName);
    ~SingleInstance() override;

    // "svd-browser-<uid>-<display digest>" in the user's private runtime
    // folder; empty when there is no folder only the user can enter.
    static QString defaultServerName();

    // Client side. Hands `request` to a running instance.
    Sent handOver(const HandOver& request, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Server side. Becomes the running instance; false when single-instance
    // is off, the socket cannot be set up, or a live instance holds it.
    bool listen();
    QString fullServerName() const { return serverName_; }
    bool isListening() const;

    // Called with each request another start hands over (possibly without files).
    void setHandOverReceived(std::function<void(const HandOver&)> handler) { handOverReceived_ = std::move(handler); }

    void setIdleTimeout(std::chrono::milliseconds timeout) { idleTimeout_ = timeout; }
    void setMaximumConnections(int count) { maximumConnections_ = count; }

    // The previous interface, kept while the application moves to the one above.
    bool sendToRunningInstance(const QStringList& paths, int timeoutMs = 10000) const;
    void setFilesReceived(std::function<void(const QStringList&)> handler);

    // The request on the wire: one item per NUL-terminated field, a tag byte
    // first ('F' file, 'R' refusal, 'S' startup id, 'T' activation token),
    // and an empty item at the end.
    static QByteArray encodeRequest(const HandOver& request);
    // A complete request, with paths that are relative, too long or hold no
    // name moved to `refused`; nothing while it is incomplete.
    static std::optional<HandOver> decodeRequest(const QByteArray& request);

private:
    struct Connection;
    void acceptConnections();
    void readConnection(Connection* connection);
    void closeConnection(Connection* connection);

    QString serverName_;
    int listener_ = -1;
    quint64 socketInode_ = 0;  // of the name we bound, removed only while still ours
    QSocketNotifier* listenerNotifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::function<void(const HandOver&)> handOverReceived_;
    std::chrono::milliseconds idleTimeout_{5000};
    int maximumConnections_ = 16;
};

}  // namespace desktop
