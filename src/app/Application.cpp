#include "app/Application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <chrono>

#include "app/DocumentWindow.h"
#include "svd/SVDFileLoader.h"

namespace app {

namespace {

// The chosen file goes in once the open dialog has left the screen.
constexpr std::chrono::milliseconds openDelay{200};

}  // namespace

Application::Application(QString recentDocumentsPath, QObject* parent)
    : QObject(parent),
      recentDocuments_(recentDocumentsPath.isEmpty() ? desktop::RecentDocuments::defaultPath() : recentDocumentsPath,
                       "SVD Browser", "'svd-browser %u'") {
    presentWarning_ = [](const QString& title, const QString& text) {
        // Not modal to the application: a warning must not stop other windows.
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
    chooseFile_ = [this] { return runOpenDialog(); };
}

Application::~Application() {
    for (const QPointer<DocumentWindow>& window : windows_) delete window.data();
}

void Application::start() { newWindow()->show(); }

QList<DocumentWindow*> Application::windows() const {
    QList<DocumentWindow*> open;
    for (const QPointer<DocumentWindow>& window : windows_) {
        if (window) open << window.data();
    }
    return open;
}

DocumentWindow* Application::newWindow() {
    auto* window = new DocumentWindow;
    connect(window, &DocumentWindow::filesDropped, this, &Application::openFiles);
    connect(window, &QObject::destroyed, this, [this] { windows_.removeAll(nullptr); });
    QMenu* file = window->fileMenu();
    file->addAction(tr("&Open…"), QKeySequence::Open, this, &Application::chooseFile);
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    recent->setObjectName("openRecentMenu");
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    file->addSeparator();
    file->addAction(tr("&Close Window"), QKeySequence::Close, window, &QWidget::close);
    file->addAction(tr("&Quit"), QKeySequence::Quit, qApp, &QApplication::closeAllWindows);
    windows_.append(window);
    return window;
}

QString Application::runOpenDialog() {
    QFileDialog dialog(QApplication::activeWindow(), tr(openDialogTitle));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Roland JUPITER-80/50 backups (*.svd *.SVD)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

void Application::chooseFile() {
    const QString path = chooseFile_();
    if (path.isEmpty()) return;
    QTimer::singleShot(openDelay, this, [this, path] { openFile(path); });
}

bool Application::openFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    // The file system's own bytes for the name, whatever its encoding.
    svd::SVDFileLoadResult loaded = svd::loadSVDFile(QFile::encodeName(path).toStdString());
    if (!loaded.file) {
        presentWarning_(tr("Cannot open %1").arg(fileName),
                        tr("“%1” could not be opened: %2.").arg(path, QString::fromStdString(loaded.error)));
        return false;
    }
    auto document = std::make_shared<document::Model>();
    document->openedSVDFile = std::move(loaded.file);
    document->fileName = fileName.toStdString();

    const QList<DocumentWindow*> open = windows();
    DocumentWindow* window = open.size() == 1 && !open.front()->hasDocument() ? open.front() : newWindow();
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    window->setDocument(document, absolutePath);
    window->show();
    window->raise();
    window->activateWindow();
    recentDocuments_.noteNewRecentDocument(absolutePath, svdMimeType);
    return true;
}

void Application::openFiles(const QStringList& paths) {
    if (paths.isEmpty()) {
        const QList<DocumentWindow*> open = windows();
        if (!open.isEmpty()) {
            open.back()->show();
            open.back()->raise();
            open.back()->activateWindow();
        }
        return;
    }
    for (const QString& path : paths) openFile(path);
}

void Application::fillRecentMenu(QMenu* menu) {
    constexpr std::size_t shown = 12;
    menu->clear();
    const std::vector<desktop::RecentDocument> documents = recentDocuments_.recentDocuments();
    for (std::size_t i = 0; i < documents.size() && i < shown; ++i) {
        const QString path = documents[i].path;
        QAction* action = menu->addAction(QFileInfo(path).fileName(), this, [this, path] { openFile(path); });
        action->setToolTip(path);
        action->setStatusTip(path);
        // A file that has gone since is listed, but cannot be chosen.
        action->setEnabled(QFileInfo::exists(path));
    }
    if (menu->isEmpty()) menu->addAction(tr("No recent backups"))->setEnabled(false);
}

}  // namespace app
