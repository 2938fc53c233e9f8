#include "app/Application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

#include "app/DocumentWindow.h"
#include "app/WindowTitles.h"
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
        // A long list shows its start; the whole list is one click away.
        constexpr qsizetype shownLines = 8;
        const QStringList lines = text.split('\n');
        QString shown = text;
        if (lines.size() > shownLines) {
            shown = lines.first(shownLines).join('\n') + '\n' + tr("…and %n more.", nullptr, static_cast<int>(lines.size() - shownLines));
        }
        auto* box = new QMessageBox(QMessageBox::Warning, title, shown, QMessageBox::Ok);
        if (lines.size() > shownLines) box->setDetailedText(text);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    };
    chooseFile_ = [this] { return runOpenDialog(); };
}

Application::~Application() {
    // Deleting a window edits windows_, so go through a copy.
    const QList<QPointer<DocumentWindow>> open = std::exchange(windows_, {});
    for (const QPointer<DocumentWindow>& window : open) delete window.data();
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
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        windows_.removeAll(nullptr);
        // QWidget sends destroyed() while its pointers still point at it.
        QList<DocumentWindow*> open = windows();
        open.removeIf([gone](const DocumentWindow* each) { return static_cast<const QObject*>(each) == gone; });
        distinguishTitles(open);
    });
    QMenu* file = window->fileMenu();
    file->addAction(tr("&Open…"), QKeySequence::Open, this, &Application::chooseFile);
    QMenu* recent = file->addMenu(tr("Open &Recent"));
    recent->setObjectName("openRecentMenu");
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    file->addSeparator();
    window->addListOutputActions(file);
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

// The files of one request, and the ones that failed.
struct Application::Request {
    int pending = 0;
    QStringList failures;  // "“path” could not be opened: reason."
    QStringList names;     // their file names
};

void Application::openFile(const QString& path) { openFiles({path}); }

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
    auto request = std::make_shared<Request>();
    request->pending = static_cast<int>(paths.size());
    for (const QString& path : paths) load(path, request);
}

void Application::load(const QString& path, const std::shared_ptr<Request>& request) {
    // A file that can be a backup has its window at once: the empty start-up
    // window if it is the only one and waits for nothing, else a new one.
    // Anything else (gone, a folder, a special file) only gets its reason.
    const QList<DocumentWindow*> open = windows();
    const bool reuse = open.size() == 1 && !open.front()->hasDocument() && !open.front()->isLoading();
    QPointer<DocumentWindow> window;
    if (QFileInfo(path).isFile()) {
        window = reuse ? open.front() : newWindow();
        window->showLoading(QFileInfo(path).fileName());
        window->show();
    }
    ++pendingLoads_;

    // The file system's own bytes for the name, whatever its encoding.
    const std::string nativePath = QFile::encodeName(path).toStdString();
    auto* watcher = new QFutureWatcher<svd::SVDFileLoadResult>(this);
    const bool hadWindow = !window.isNull();
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, window, hadWindow, reuse, path, request] {
        svd::SVDFileLoadResult loaded = watcher->future().takeResult();
        watcher->deleteLater();
        --pendingLoads_;
        if (!loaded.file) {
            request->failures << tr("“%1” could not be opened: %2.").arg(path, QString::fromStdString(loaded.error));
            request->names << QFileInfo(path).fileName();
            if (window) {
                // A window made for this file goes; the start-up window stays empty.
                if (reuse) {
                    window->showLoading({});
                } else {
                    window->close();
                }
            }
        } else if (window || !hadWindow) {
            // A window closed while its file was read wants it no more.
            DocumentWindow* target = window ? window.data() : newWindow();
            auto document = std::make_shared<document::Model>();
            document->openedSVDFile = std::move(loaded.file);
            document->fileName = QFileInfo(path).fileName().toStdString();
            const QString absolutePath = QFileInfo(path).absoluteFilePath();
            target->setDocument(document, absolutePath);
            distinguishTitles(windows());
            target->show();
            target->raise();
            target->activateWindow();
            recentDocuments_.noteNewRecentDocument(absolutePath, svdMimeType);
        }
        finish(request);
    });
    watcher->setFuture(QtConcurrent::run([nativePath]() -> svd::SVDFileLoadResult {
        try {
            return svd::loadSVDFile(nativePath);
        } catch (const std::bad_alloc&) {
            return {nullptr, "cannot be read: not enough memory"};
        } catch (const std::exception& error) {
            return {nullptr, std::string("cannot be read: ") + error.what()};
        }
    }));
}

void Application::finish(const std::shared_ptr<Request>& request) {
    if (--request->pending == 0 && !request->failures.isEmpty()) {
        // One warning per request, however many of its files failed.
        const QString title = request->failures.size() == 1 ? tr("Cannot open %1").arg(request->names.front())
                                                            : tr("Cannot open %n files", nullptr,
                                                                 static_cast<int>(request->failures.size()));
        presentWarning_(title, request->failures.join('\n'));
    }
    if (pendingLoads_ == 0) emit openingFinished();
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
