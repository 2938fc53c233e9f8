/*
 * Ends a launch through libstartup-notification, on the X connection Qt already holds: the window
 * is tied to the launch first, then the launch is completed.
 */
#include "app/StartupFeedback.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib's macros come last, after every Qt header.
#define SN_API_NOT_YET_FROZEN 1
#include <libsn/sn-common.h>
#include <libsn/sn-launchee.h>

namespace app {

void completeStartup(QWidget* window, const QByteArray& startupId) {
    auto* x11 = qApp != nullptr ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr || window == nullptr || startupId.isEmpty()) return;
    SnDisplay* display = sn_xcb_display_new(x11->connection(), nullptr, nullptr);
    SnLauncheeContext* launch =
        sn_launchee_context_new(display, DefaultScreen(x11->display()), startupId.constData());
    // winId() creates the native window if there is none yet.
    sn_launchee_context_setup_window(launch, static_cast<Window>(window->winId()));
    sn_launchee_context_complete(launch);
    // The context is released before the display it was made from.
    sn_launchee_context_unref(launch);
    sn_display_unref(display);
    // Sends what xcb still holds in its buffer, without waiting for later traffic.
    xcb_flush(x11->connection());
}

}  // namespace app
