// The end of a launcher's startup feedback on X11: when a later start or a
// launcher hands files over, the running instance shows them and tells the
// launcher, under that start's startup id, that the launch is done, so that
// no "starting…" cursor keeps spinning. Through libstartup-notification; the
// first start's own id Qt completes itself.
#pragma once

#include <QByteArray>

class QWidget;

namespace app {

// Marks `window` as the launch's window (_NET_STARTUP_ID, which window
// managers read for focus) and completes the launch `startupId`; does
// nothing off X11 or without an id.
void completeStartup(QWidget* window, const QByteArray& startupId);

}  // namespace app
