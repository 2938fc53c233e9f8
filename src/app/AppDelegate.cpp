/*
 * Opens SVD backups in windows of their own and tells the user about those that cannot be opened.
 * The Open command, the recent files, dropped files and requests from the platform all end in
 * openSVDFile, which reads the file on the calling thread and then fills the lone empty window or
 * makes a new one. The window service keeps the list of windows that this choice depends on. Each
 * new window passes through prepareWindow before it is shown, which gives it its File menu and
 * file drops.
 */
#include "app/AppDelegate.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "app/ListWindowController.h"
#include "svd/SVDFileLoader.h"

namespace app {

namespace {

// The open panel's file goes in once the panel has left the screen.
constexpr std::chrono::milliseconds openDelay{200};

}  // namespace

AppDelegate::AppDelegate(QString recentDocumentsPath)
    : windowService_(std::make_shared<WindowService>()),
      recentDocuments_(recentDocumentsPath.isEmpty() ? platform::RecentDocuments::defaultPath() : recentDocumentsPath,
                       "SVD Browser", "'svd-browser %u'") {
    presentWarning_ = [](const QString& title, const QString& text) {
        // Not modal to the application: a warning must not stop other windows.
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
        // The box has no parent and nobody keeps the pointer, so it has to free itself when
        // closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
    runOpenPanel_ = [this] { return runDefaultOpenPanel(); };
}

void AppDelegate::applicationDidFinishLaunching() { showInitialWindow(); }

void AppDelegate::showInitialWindow() {
    auto controller = ListWindowController::makeWindowController();
    prepareWindow(*controller);
    if (windowService_->addManagedWindow(controller)) {
        controller->showWindow();
    }
}

// An empty string stands for a cancelled panel as well as for an accepted one without a file;
// openDocument treats both as nothing to do.
QString AppDelegate::runDefaultOpenPanel() {
    platform::OpenPanel panel;
    panel.setTitle(openPanelTitle);
    panel.setAllowedFileTypes({"svd", "SVD"});
    panel.setCanChooseDirectories(false);
    if (panel.runModal(QApplication::activeWindow()) != platform::OpenPanel::okResponse || panel.urls().isEmpty()) {
        return {};
    }
    return panel.urls().front();
}

void AppDelegate::openDocument() {
    const QString path = runOpenPanel_();
    if (path.isEmpty()) return;
    // The path is captured by value, as the local is gone by the time the delayed call runs.
    platform::dispatchAfter(openDelay, this, [this, path] { openSVDFile(path); });
}

bool AppDelegate::openFile(const QString& path) { return openSVDFile(path); }

// The file is read before any window is touched, so a failure returns early with nothing to undo.
bool AppDelegate::openSVDFile(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    // The file system's own bytes for the name, whatever its encoding.
    svd::SVDFileLoadResult loaded = svd::loadSVDFile(QFile::encodeName(path).toStdString());
    if (!loaded.file) {
        // Nothing changes in any window; the user learns which file and why.
        presentWarning_(tr("Cannot open %1").arg(fileName),
                        tr("“%1” could not be opened: %2.").arg(path, QString::fromStdString(loaded.error)));
        return false;
    }
    auto model = std::make_shared<document::Model>();
    model->openedSVDFile = std::move(loaded.file);
    model->fileName = fileName.toStdString();

    const auto& windows = windowService_->managedWindows();
    std::shared_ptr<ListWindowController> controller;
    // Only a single window without a model is reused. With two windows open, even if one is empty,
    // the backup gets a new window.
    if (windows.size() == 1 && !windows.front().windowController->hasLoadedModel()) {
        controller = windows.front().windowController;
        controller->loadModel(model);
    } else {
        controller = ListWindowController::makeWindowController(model);
        prepareWindow(*controller);
        windowService_->addManagedWindow(controller);
    }
    controller->showWindow();
    // Noted only after a successful load, and as an absolute path, because a relative one would
    // lose its meaning under another working directory.
    recentDocuments_.noteNewRecentDocument(QFileInfo(path).absoluteFilePath(), svdMimeType);
    return true;
}

void AppDelegate::openFiles(const QStringList& paths) {
    if (paths.isEmpty()) {
        const auto& windows = windowService_->managedWindows();
        if (!windows.empty()) windows.back().windowController->showWindow();
        return;
    }
    // Files are opened one after another, so a failing one gets its own warning and does not stop
    // the rest.
    for (const QString& path : paths) {
        openFile(path);
    }
}

void AppDelegate::prepareWindow(ListWindowController& controller) {
    controller.window()->setFilesDropped([this](const QStringList& paths) { openFiles(paths); });
    QMenu* file = controller.window()->menuBar()->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open…"), this, [this] { openDocument(); });
    open->setShortcut(QKeySequence::Open);
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    recent->setObjectName("openRecentMenu");
    // Filled each time it is about to open, so files opened meanwhile from other windows appear
    // too.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    file->addSeparator();
    platform::Window* window = controller.window();
    QAction* close = file->addAction(tr("&Close Window"), window, [window] { window->close(); });
    close->setShortcut(QKeySequence::Close);
    QAction* quit = file->addAction(tr("&Quit"), qApp, &QApplication::closeAllWindows);
    quit->setShortcut(QKeySequence::Quit);
}

// Rebuilds the menu from the first 12 entries of the list: of 30 documents, 18 are left out.
// Entries capture their path by value, since the documents vector ends with this call.
void AppDelegate::fillRecentMenu(QMenu* menu) {
    constexpr std::size_t shown = 12;
    menu->clear();
    const std::vector<platform::RecentDocument> documents = recentDocuments_.recentDocuments();
    for (std::size_t i = 0; i < documents.size() && i < shown; ++i) {
        const QString path = documents[i].path;
        QAction* action = menu->addAction(QFileInfo(path).fileName(), this, [this, path] { openFile(path); });
        action->setToolTip(path);
        action->setStatusTip(path);
        // A file that has gone since is listed, but cannot be chosen.
        action->setEnabled(QFileInfo::exists(path));
    }
    if (menu->isEmpty()) {
        menu->addAction(tr("No recent backups"))->setEnabled(false);
    }
}

}  // namespace app
