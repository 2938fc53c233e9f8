// One running application per user and display session: a later start hands
// its files to the running one over a local socket and exits. The socket
// lives in the user's runtime folder, is open to its owner only, and a
// connection from any other user is refused. A socket left behind by a
// crashed instance is replaced.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace desktop {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `serverName`: one per user and display session (see defaultServerName).
    explicit SingleInstance(QString serverName);
    ~SingleInstance() override;

    // "svd-browser-<uid>-<display>", in $XDG_RUNTIME_DIR when the session has one.
    static QString defaultServerName();

    // Hands `paths` (made absolute) to a running instance. True when one took them.
    bool sendToRunningInstance(const QStringList& paths, int timeoutMs = 2000) const;

    // Becomes the running instance; false when the socket cannot be set up.
    bool listen();
    QString fullServerName() const { return server_.fullServerName(); }

    // Called with the absolute paths another start hands over (possibly none).
    void setFilesReceived(std::function<void(const QStringList&)> handler) { filesReceived_ = std::move(handler); }

    static QByteArray encodeRequest(const QStringList& paths);
    // The paths of a complete request; nothing while it is incomplete.
    static std::optional<QStringList> decodeRequest(const QByteArray& request);

private:
    void accept();

    QString serverName_;
    QLocalServer server_;
    std::function<void(const QStringList&)> filesReceived_;
};

}  // namespace desktop
