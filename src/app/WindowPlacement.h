// Where a new window opens: on the screen of the window before it (or of the
// pointer), a step below and right of that window, wholly on the screen's
// available area, at every scale. A remembered size is used only where it
// fits; a window that would run past the screen starts again at its top left.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace app {

struct PlacementRequest {
    QRect available;               // the screen's available area, in device-independent pixels
    QSize preferred;               // the window kind's own size
    QSize remembered;              // the size the user left it at, or invalid
    std::optional<QRect> previous; // the last window opened, its inner geometry
    QMargins frame;                // the window manager's frame around the inner geometry
    int step = 32;                 // the cascade's offset
};

// The inner geometry (without the frame) of the new window.
QRect placeWindow(const PlacementRequest& request);

// Places `window` (before it is first shown) by placeWindow(): after the
// last visible window of the program, with `remembered` or `preferred` size.
void placeNewWindow(QWidget* window, QSize preferred, QSize remembered = {});

}  // namespace app
