/*
 * Accepts local files dropped on a window, announces the window's closing, and wraps Qt's file
 * dialog and single-shot timer.
 */
#include "platform/Window.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFileDialog>
#include <QTimer>

#include "foundation/NotificationCenter.h"

namespace platform {

Window::Window(QWidget* parent) : QMainWindow(parent) { setAcceptDrops(true); }

QStringList localFiles(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) paths << url.toLocalFile();
    }
    return paths;
}

void Window::dragEnterEvent(QDragEnterEvent* event) {
    // Without this acceptance Qt would not deliver the drop; drags with no local file, or with no
    // handler set, are left alone.
    if (filesDropped_ && !localFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void Window::dropEvent(QDropEvent* event) {
    const QStringList paths = localFiles(event->mimeData());
    if (!filesDropped_ || paths.isEmpty()) return;
    event->acceptProposedAction();
    filesDropped_(paths);
}

void Window::closeEvent(QCloseEvent* event) {
    // The base class handles the event first; a close that ends up ignored posts nothing, since
    // the window stays open.
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        foundation::NotificationCenter::defaultCenter().post(windowWillCloseNotification, this);
    }
}

QString OpenPanel::nameFilter() const {
    QStringList patterns;
    // Types come without a dot: "svd" and "SVD" give "*.svd *.SVD".
    for (const QString& type : types_) patterns << "*." + type;
    return patterns.join(' ');
}

int OpenPanel::runModal(QWidget* parent) {
    QFileDialog dialog(parent, title_);
    dialog.setFileMode(canChooseDirectories_ ? QFileDialog::Directory : QFileDialog::ExistingFile);
    if (!types_.isEmpty()) {
        dialog.setNameFilter(QObject::tr("Roland JUPITER-80/50 backups (%1)").arg(nameFilter()));
    }
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling leaves urls_ as it was, so callers must check the response before reading it.
        return cancelResponse;
    }
    urls_ = dialog.selectedFiles();
    return okResponse;
}

void dispatchAfter(std::chrono::milliseconds delay, QObject* owner, std::function<void()> work) {
    // With `owner` as context, the timer drops the work if that object is destroyed first.
    QTimer::singleShot(delay, owner, std::move(work));
}

}  // namespace platform
