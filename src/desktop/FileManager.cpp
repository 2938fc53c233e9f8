#include "desktop/FileManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QUrl>

namespace desktop {

bool showInFileManager(const QByteArray& path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(QFile::decodeName(path)).toString(QUrl::FullyEncoded)} << QString();
    // A short wait: no file manager on the bus answers at once with an error.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace desktop
