// Completing a launcher's startup sequence on X11 (the freedesktop.org
// startup-notification protocol): when a later start hands its files over,
// the running instance shows them and tells the launcher, under that start's
// DESKTOP_STARTUP_ID, that the launch is done, so that no "starting…"
// feedback keeps spinning. The first start's own id Qt completes itself.
#pragma once

#include <QByteArray>

#include <array>
#include <vector>

class QWidget;

namespace app {

// The "remove" message for startup id `id`, with the value quoted as the
// protocol asks, and its terminating NUL.
QByteArray startupRemoveMessage(const QByteArray& id);

// `message` cut into the 20-byte pieces of the client messages that carry
// it, the last padded with NULs.
std::vector<std::array<char, 20>> startupMessagePieces(const QByteArray& message);

// Sends the "remove" message for `id` through `window`'s X11 connection;
// does nothing off X11 or without an id.
void completeStartup(QWidget* window, const QByteArray& id);

}  // namespace app
