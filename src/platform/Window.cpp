#include "platform/Window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>

#include "foundation/NotificationCenter.h"

namespace platform {

Window::Window(QWidget* parent) : QMainWindow(parent) {}

void Window::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        foundation::NotificationCenter::defaultCenter().post(windowWillCloseNotification, this);
    }
}

QString OpenPanel::nameFilter() const {
    QStringList patterns;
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
        return cancelResponse;
    }
    urls_ = dialog.selectedFiles();
    return okResponse;
}

void dispatchAfter(std::chrono::milliseconds delay, std::function<void()> work) {
    QTimer::singleShot(delay, QCoreApplication::instance(), std::move(work));
}

}  // namespace platform
