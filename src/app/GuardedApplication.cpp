#include "app/GuardedApplication.h"

#include <QMessageBox>
#include <QTimer>

#include <new>

namespace app {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        // Shown once the failed handler is left, when its memory is free again.
        QTimer::singleShot(0, this, [this] {
            QMessageBox::warning(activeWindow(), tr("Not Enough Memory"),
                                 tr("The action stopped: there is not enough memory. The open windows are kept."));
            emit ranOutOfMemory();
        });
        return false;
    }
}

}  // namespace app
