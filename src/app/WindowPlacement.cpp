#include "app/WindowPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace app {

QRect placeWindow(const PlacementRequest& request) {
    // The room for the inner geometry: the available area less the frame.
    const QRect room = request.available.marginsRemoved(request.frame);
    const auto fits = [&room](QSize size) {
        return size.isValid() && size.width() <= room.width() && size.height() <= room.height();
    };
    const QSize size = fits(request.remembered) ? request.remembered : request.preferred.boundedTo(room.size());
    QRect placed(QPoint(), size);
    if (request.previous && room.intersects(*request.previous)) {
        placed.moveTopLeft(request.previous->topLeft() + QPoint(request.step, request.step));
        // Past the right or bottom edge: the cascade starts again at the top left.
        if (!room.contains(placed)) placed.moveTopLeft(room.topLeft());
    } else {
        placed.moveCenter(room.center());
    }
    // Wholly inside, whatever came before.
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() + 1)));
    return placed;
}

void placeNewWindow(QWidget* window, QSize preferred, QSize remembered) {
    // The window opened last that is still shown.
    const QWidget* previous = nullptr;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && qobject_cast<const QMainWindow*>(other) != nullptr) previous = other;
    }
    if (const QWidget* active = QApplication::activeWindow(); active != nullptr && active != window &&
                                                               qobject_cast<const QMainWindow*>(active) != nullptr) {
        previous = active;
    }
    QScreen* screen = previous != nullptr ? previous->screen() : QApplication::screenAt(QCursor::pos());
    if (screen == nullptr) screen = QApplication::primaryScreen();
    if (screen == nullptr) {
        window->resize(preferred);
        return;
    }
    PlacementRequest request;
    request.available = screen->availableGeometry();
    request.preferred = preferred;
    request.remembered = remembered;
    // The frame as the window manager drew it around the last window; before
    // any, room for a title bar and borders.
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int border = std::max(4, window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    request.frame = QMargins(border, titleBar + border, border, border);
    if (previous != nullptr) {
        request.previous = previous->geometry();
        const QRect outer = previous->frameGeometry();
        const QRect inner = previous->geometry();
        if (outer != inner) {
            request.frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
    }
    request.step = std::max(24, titleBar);
    window->setScreen(screen);
    window->setGeometry(placeWindow(request));
}

}  // namespace app
