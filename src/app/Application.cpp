/*
 * Opens backups, compares them, and manages the document, library and comparison windows. Requests
 * from the dialog, menus, drops and other launches reach openNativeFiles, which hands each path to
 * load; that brings forward a window already showing the file or reads it through readBackup.
 * Reading runs on a worker thread, while its callback returns to this object's thread, so windows
 * and counters are touched there without locks. Files of one request share a Request, which finish
 * counts down to give a single warning. pendingLoads_ spans all requests, reloads and comparisons,
 * and openingFinished is emitted only while it is zero.
 */
#include "app/Application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QUrl>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "app/FileWatch.h"
#include "app/StartPage.h"
#include "app/LibraryWindow.h"
#include "app/StartupFeedback.h"
#include "desktop/FileUri.h"
#include "library/Library.h"
#include "library/ListAdapter.h"
#include "app/WindowTitles.h"
#include "gui/Text.h"
#include "gui/WorkThreads.h"
#include "svd/SVDFileLoader.h"

namespace app {

namespace {

// The chosen file goes in once the open dialog has left the screen.
constexpr std::chrono::milliseconds openDelay{200};

}  // namespace

Application::Application(QString recentDocumentsPath, QObject* parent)
    : QObject(parent),
      recentDocuments_(recentDocumentsPath.isEmpty() ? desktop::RecentDocuments::defaultPath() : recentDocumentsPath,
                       "SVD Browser", "svd-browser %u") {
    presentWarning_ = [](const QString& title, const QString& text) {
        // Not modal to the application: a warning must not stop other windows.
        // A long list shows its start; the whole list is one click away.
        constexpr qsizetype shownLines = 8;
        // Callers put one failure on each line, so lines are the unit to cut at. With 20 lines the
        // box shows 8 and "…and 12 more.", and the details hold all 20; with 8 or fewer the text
        // is shown whole.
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
    chooseFile_ = [this](bool several) { return runOpenDialog(several); };
}

Application::~Application() {
    // Deleting a window edits windows_, so go through a copy.
    const QList<QPointer<DocumentWindow>> open = std::exchange(windows_, {});
    for (const QPointer<DocumentWindow>& window : open) delete window.data();
    delete libraryWindow_.data();
}

void Application::start() { newWindow()->show(); }

// Skips the null entries that windows_ can hold between the end of a window and the delayed
// tidying set up in newWindow, so callers get only live windows.
QList<DocumentWindow*> Application::windows() const {
    QList<DocumentWindow*> open;
    for (const QPointer<DocumentWindow>& window : windows_) {
        if (window) open << window.data();
    }
    return open;
}

// Connects, fills and registers a window but does not show it; that is left to the caller, as
// start() and load() do.
DocumentWindow* Application::newWindow() {
    auto* window = new DocumentWindow;
    connect(window, &DocumentWindow::filesDropped, this,
            [this](const std::vector<QByteArray>& paths) { openNativeFiles(paths); });
    // destroyed() comes from ~QWidget, when the window is a DocumentWindow no
    // more: the list is tidied once it has gone, not while it goes.
    connect(window, &QObject::destroyed, this, [this] {
        QTimer::singleShot(0, this, [this] {
            windows_.removeAll(nullptr);
            distinguishTitles(windows());
        });
    });
    connect(window, &DocumentWindow::compareWithRequested, this, [this, window] { compareWith(window); });
    connect(window, &DocumentWindow::reloadRequested, this, [this, window] { reload(window); });
    connect(window->startPage(), &StartPage::recentChosen, this, [this](const QByteArray& path) { openNativeFiles({path}); });
    fillStartPage(window);
    connect(window, &DocumentWindow::findInLibraryRequested, this,
            [this, window](svd::RecordKind kind, std::int64_t orderNr) { findInLibrary(window, kind, orderNr); });
    adopt(window);
    windows_.append(window);
    return window;
}

// The wiring that document, library and comparison windows have in common. Both menus are filled
// when about to open, because the recent files and the set of open windows change while the window
// lives.
void Application::adopt(FamilyWindow* window) {
    connect(window, &FamilyWindow::openRequested, this, &Application::chooseFile);
    connect(window, &FamilyWindow::libraryRequested, this, &Application::showLibrary);
    QMenu* recent = window->recentMenu();
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    QMenu* windowMenu = window->windowMenu();
    connect(windowMenu, &QMenu::aboutToShow, this, [this, window, windowMenu] { fillWindowMenu(window, windowMenu); });
}

// Document windows come first, then the library, then the comparisons; the Window menu lists them
// in this order.
QList<FamilyWindow*> Application::familyWindows() const {
    QList<FamilyWindow*> open;
    for (DocumentWindow* window : windows()) open << window;
    if (libraryWindow_) open << libraryWindow_.data();
    for (const QPointer<CompareWindow>& window : compareWindows_) {
        if (window) open << window.data();
    }
    return open;
}

void Application::fillWindowMenu(FamilyWindow* window, QMenu* menu) {
    menu->clear();
    for (FamilyWindow* open : familyWindows()) {
        QAction* action = menu->addAction(gui::literalActionText(open->windowTitle()), this, [this, open] {
            bringForward(open);
        });
        action->setCheckable(true);
        // The tick marks the window whose menu this is, whichever entry was chosen last.
        action->setChecked(open == window);
    }
    // Library and comparison windows stop here: only a document window has a backup of its own to
    // compare.
    auto* document = qobject_cast<DocumentWindow*>(window);
    if (document == nullptr) return;
    QMenu* compare = menu->addMenu(tr("&Compare With"));
    compare->setObjectName("compareWithMenu");
    for (DocumentWindow* other : windows()) {
        if (other == document || !other->hasDocument()) continue;
        compare->addAction(gui::literalActionText(other->windowTitle()), this,
                           [this, document, other] { compareWindows(document, other); });
    }
    // Disabled when this window has no backup or when no other window has one, so the submenu
    // never opens empty.
    compare->setEnabled(document->hasDocument() && !compare->isEmpty());
}

// Gives an empty list on cancel. With several false the dialog allows one existing file, which is
// what compareFiles needs for its second side.
QStringList Application::runOpenDialog(bool several) {
    QFileDialog dialog(QApplication::activeWindow(), tr(openDialogTitle));
    dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Roland JUPITER-80/50 backups (*.svd *.SVD)"), tr("All files (*)")});
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

void Application::chooseFile() {
    const QStringList paths = chooseFile_(true);
    if (paths.isEmpty()) return;
    QTimer::singleShot(openDelay, this, [this, paths] { openFiles(paths); });
}

// The files of one request, and the ones that failed.
struct Application::Request {
    // Files not yet settled; finish() takes one off for each. It stays 0 for a request that
    // carries only refusals.
    int pending = 0;
    QStringList failures;  // "“path” could not be opened: reason."
    // Runs parallel to failures: each failure adds an entry here too. An empty entry means that
    // the name is not known, and finish() then words the title without it.
    QStringList names;     // their file names
};

void Application::openFile(const QString& path) { openFiles({path}); }

// Turns paths into absolute ones in the file system's encoding, the form in which windows are
// matched against a file and recent files are noted.
void Application::openFiles(const QStringList& paths) {
    std::vector<QByteArray> native;
    for (const QString& path : paths) native.push_back(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
    openNativeFiles(native);
}

// The token and the startup id are stored before anything is opened, because bringForward uses
// them, possibly much later when a read ends. The first window to come forward takes them.
void Application::openHandOver(const desktop::OpenRequest& request) {
    activationToken_ = request.activationToken;
    startupId_ = request.startupId;
    openNativeFiles(request.paths, request.refused);
}

void Application::bringForward(QWidget* window) {
    window->show();
    // The launch that asked for this window is done; on X11 the window
    // manager reads its startup id for the focus.
    if (!startupId_.isEmpty()) completeStartup(window, std::exchange(startupId_, {}));
    // On Wayland the compositor lets a window take the focus with the
    // launcher's token; Qt's Wayland support reads it from the environment.
    if (!activationToken_.isEmpty()) {
        qputenv("XDG_ACTIVATION_TOKEN", std::exchange(activationToken_, {}));
    }
    window->raise();
    window->activateWindow();
}

// Opens all paths as one request; the refused ones arrive as ready messages and join its failures.
// Without paths the newest window comes forward, and finish() still runs so that refusals are
// reported.
void Application::openNativeFiles(const std::vector<QByteArray>& paths, const QStringList& refused) {
    auto request = std::make_shared<Request>();
    request->failures = refused;
    // One empty name for each refusal keeps names in step with failures.
    for (qsizetype i = 0; i < refused.size(); ++i) request->names << QString();
    if (paths.empty()) {
        const QList<DocumentWindow*> open = windows();
        if (!open.isEmpty()) bringForward(open.back());
        finish(request);
        return;
    }
    // Set in full before the first load, because load() can call finish() straight away for a file
    // that is already open. With two files, the first such call brings 2 down to 1 and the warning
    // waits for the second; counting up inside the loop would reach 0 too early.
    request->pending = static_cast<int>(paths.size());
    for (const QByteArray& path : paths) load(path, request, {});
}

// Opens the file like any other, or brings its window forward, and selects the record only once a
// window holds the document. If the file cannot be opened, the callback is not called and finish()
// shows the reason.
void Application::showRecord(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr) {
    auto request = std::make_shared<Request>();
    request->pending = 1;
    load(path, request, [kind, orderNr](DocumentWindow* window) { window->showRecord(kind, orderNr); });
}

void Application::compareWith(DocumentWindow* window) {
    if (window == nullptr || !window->hasDocument()) return;
    compareFiles(window->nativePath(), {});
}

void Application::compareWindows(DocumentWindow* a, DocumentWindow* b) {
    if (a == nullptr || b == nullptr || !a->hasDocument() || !b->hasDocument()) return;
    compareFiles(a->nativePath(), b->nativePath());
}

// Takes the file out of loaded, so the caller must have checked for a failure first and must not
// use loaded.file afterwards.
std::shared_ptr<document::Document> Application::documentOf(svd::SVDFileLoadResult& loaded, const QByteArray& path) {
    auto document = std::make_shared<document::Document>();
    document->openedSVDFile = std::move(loaded.file);
    // Everything after the last slash. Without a slash lastIndexOf gives -1, so mid(0) keeps the
    // whole path.
    document->fileName = path.mid(path.lastIndexOf('/') + 1).toStdString();
    return document;
}

// An empty pathB means that the user is asked for the second file; cancelling that dialog ends the
// comparison before anything is counted or read. pathB is taken by value because the chosen path
// replaces it.
void Application::compareFiles(const QByteArray& pathA, QByteArray pathB) {
    if (pathB.isEmpty()) {
        const QStringList chosen = chooseFile_(false);
        if (chosen.isEmpty()) return;
        pathB = QFile::encodeName(QFileInfo(chosen.front()).absoluteFilePath());
    }
    // Both files as they are now, never as a window read them earlier; both
    // are read, so that each one that fails is named.
    struct Pair {
        std::shared_ptr<document::Document> a;
        std::shared_ptr<document::Document> b;
        QStringList failures;
        int pending = 2;
    };
    auto pair = std::make_shared<Pair>();
    // Runs once for each side but acts only on the second call: pending goes from 2 to 1 and
    // returns, then from 1 to 0 and shows the comparison or the failures. The shared Pair keeps
    // the first result alive until then.
    const auto done = [this, pair, pathA, pathB] {
        if (--pair->pending > 0) return;
        --pendingLoads_;
        if (!pair->failures.isEmpty()) {
            presentWarning_(tr("Cannot compare %1 and %2").arg(desktop::displayName(pathA.mid(pathA.lastIndexOf('/') + 1)),
                                                              desktop::displayName(pathB.mid(pathB.lastIndexOf('/') + 1))),
                            pair->failures.join('\n'));
        } else {
            showCompare(pair->a, pathA, pair->b, pathB);
        }
        if (pendingLoads_ == 0) emit openingFinished();
    };
    // One count for the whole pair, matched by the single decrement in done.
    ++pendingLoads_;
    for (const bool first : {true, false}) {
        const QByteArray path = first ? pathA : pathB;
        readBackup(path, [pair, path, first, done](svd::SVDFileLoadResult loaded) {
            if (!loaded.file) {
                pair->failures << tr("“%1” %2.")
                                      .arg(desktop::displayName(path), gui::shownMessage(loaded.error));
            } else {
                (first ? pair->a : pair->b) = documentOf(loaded, path);
            }
            done();
        });
    }
}

// Reads the window's file again and replaces its document; on failure the window keeps what it
// shows. The optional then runs in every case, even with nothing to reload.
void Application::reload(DocumentWindow* window, const std::function<void()>& then) {
    if (window == nullptr || !window->hasDocument()) {
        if (then) then();
        return;
    }
    // The window may be closed while the file is being read; the pointer is then null and the
    // result is dropped.
    QPointer<DocumentWindow> target = window;
    const QByteArray path = window->nativePath();
    ++pendingLoads_;
    readBackup(path, [this, target, path, then](svd::SVDFileLoadResult loaded) {
        --pendingLoads_;
        if (!loaded.file) {
            presentWarning_(tr("Cannot reload %1").arg(desktop::displayName(path.mid(path.lastIndexOf('/') + 1))),
                            tr("“%1” %2.")
                                .arg(desktop::displayName(path), gui::shownMessage(loaded.error)));
        } else if (target) {
            target->reloadDocument(documentOf(loaded, path));
        }
        // Called after a failure too: load() passes a step that finishes its request here, and
        // without it that request would stay pending and its warning would never appear.
        if (then) then();
        if (pendingLoads_ == 0) emit openingFinished();
    });
}

LibraryWindow* Application::libraryWindow() const { return libraryWindow_.data(); }

// There is one library window at a time. It deletes itself when closed, which clears
// libraryWindow_, so the next call builds and connects a new one; otherwise the existing one comes
// to the front.
void Application::showLibrary() {
    if (!libraryWindow_) {
        libraryWindow_ = new LibraryWindow(libraryPath_.empty() ? library::defaultLibraryPath() : libraryPath_);
        libraryWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(libraryWindow_, &LibraryWindow::recordRequested, this, &Application::showRecord);
        connect(libraryWindow_, &LibraryWindow::backupsRequested, this,
                [this](const std::vector<QByteArray>& paths) { openNativeFiles(paths); });
        connect(libraryWindow_, &LibraryWindow::compareRequested, this, &Application::compareFiles);
        adopt(libraryWindow_);
    }
    libraryWindow_->show();
    libraryWindow_->raise();
    libraryWindow_->activateWindow();
}

void Application::findInLibrary(DocumentWindow* window, svd::RecordKind kind, std::int64_t orderNr) {
    if (window == nullptr || !window->hasDocument()) return;
    // The record's name and what makes it the record it is: the library finds
    // it by its content, whichever backups hold it.
    std::string name;
    std::int64_t hash = 0;
    // Working space lent to contentHash, declared outside the callback so that it outlives a
    // single record.
    std::string scratch;
    library::forEachRecord(*window->document()->openedSVDFile, kind, [&](const library::RecordView& record) {
        if (record.orderNr != orderNr) return;
        name = record.name;
        hash = library::contentHash(kind, record, scratch);
    });
    // Has to come before the search, as it creates the library window if there is none.
    showLibrary();
    libraryWindow_->findRecord(window->nativePath(), kind, orderNr, name, hash);
}

// Makes a new window for every comparison, even of a pair already shown. Both documents are handed
// over to the window.
void Application::showCompare(std::shared_ptr<document::Document> a, const QByteArray& pathA,
                              std::shared_ptr<document::Document> b, const QByteArray& pathB) {
    auto* window = new CompareWindow(std::move(a), pathA, std::move(b), pathB);
    connect(window, &CompareWindow::recordRequested, this, &Application::showRecord);
    adopt(window);
    compareWindows_.append(window);
    // The entry is null once the window has gone; the zero timer removes it after the destruction
    // has finished, as newWindow does for document windows.
    connect(window, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { compareWindows_.removeAll(nullptr); }); });
    window->show();
    window->raise();
    window->activateWindow();
}

void Application::load(const QByteArray& path, const std::shared_ptr<Request>& request,
                       const std::function<void(DocumentWindow*)>& then) {
    // A backup that is open already comes forward instead of opening twice.
    // Read again first when the file changed since.
    for (DocumentWindow* open : windows()) {
        if (open->showsFile(path)) {
            QPointer<DocumentWindow> shown = open;
            // Calls finish() even if the window has been closed during a reload, so the request's
            // count always comes down.
            const auto show = [this, shown, then, request] {
                if (shown) {
                    bringForward(shown);
                    if (then) then(shown);
                }
                finish(request);
            };
            // Here finish() runs later, after the reload; in the other branch it runs before
            // load() returns. If the reload fails, the window still comes forward with its earlier
            // content.
            if (open->hasDocument() && open->fileWatch()->check() == FileWatch::State::changed) {
                reload(open, show);
            } else {
                show();
            }
            return;
        }
    }
    // A file that can be a backup has its window at once: the empty start-up
    // window if it is the only one and waits for nothing, else a new one.
    // Anything else (gone, a folder, a special file) only gets its reason.
    const QList<DocumentWindow*> open = windows();
    // The check for loading matters when several files are opened at start-up: the first takes the
    // empty window, and the second must not take it again while the first is still being read.
    const bool reuse = open.size() == 1 && !open.front()->hasDocument() && !open.front()->isLoading();
    const QString name = desktop::displayName(path.mid(path.lastIndexOf('/') + 1));
    struct stat status {};
    QPointer<DocumentWindow> window;
    // stat follows symbolic links, so a link to a regular file gets a window too. Whatever fails
    // this test is still passed to readBackup, which supplies the reason.
    if (::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)) {
        window = reuse ? open.front() : newWindow();
        window->showLoading(name);
        window->show();
    }
    ++pendingLoads_;

    // Kept apart from the pointer, because a null pointer later has two meanings: no window was
    // ever made, or the user closed it during the read. Only in the first case may a successful
    // read make a new window.
    const bool hadWindow = !window.isNull();
    readBackup(path, [this, window, hadWindow, reuse, path, name, request, then](svd::SVDFileLoadResult loaded) {
        --pendingLoads_;
        if (!loaded.file) {
            request->failures << tr("“%1” %2.")
                                     .arg(desktop::displayName(path), gui::shownMessage(loaded.error));
            request->names << name;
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
            target->setDocument(documentOf(loaded, path), path);
            // Comes after setDocument, since the new file name may equal one in another window.
            distinguishTitles(windows());
            bringForward(target);
            recentDocuments_.noteRecentFile(path, svdMimeType);
            if (then) then(target);
        }
        // Reached on success, on failure and when the window was closed, so every load settles its
        // request exactly once.
        finish(request);
    });
}

// Calls done from the event loop, not before returning. A failure arrives as a result without a
// file, exceptions included, so callers have only that one test to make. The watcher is a child of
// this object: if the application object goes first, done is not called.
void Application::readBackup(const QByteArray& path, std::function<void(svd::SVDFileLoadResult)> done) {
    // The file system's own bytes for the name, whatever its encoding.
    const std::string nativePath = path.toStdString();
    auto* watcher = new QFutureWatcher<svd::SVDFileLoadResult>(this);
    // Connected before setFuture, so that a read that ends at once is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this, [watcher, done = std::move(done)] {
        // The result is moved out, because the file it owns cannot be copied.
        svd::SVDFileLoadResult loaded = watcher->future().takeResult();
        // Not a plain delete, as this code runs inside the watcher's own signal.
        watcher->deleteLater();
        done(std::move(loaded));
    });
    watcher->setFuture(QtConcurrent::run(&gui::workThreads(), [nativePath]() -> svd::SVDFileLoadResult {
        try {
            return svd::loadSVDFile(nativePath);
        } catch (const std::bad_alloc&) {
            return {nullptr, svd::notEnoughMemory()};
        } catch (const std::exception& error) {
            return {nullptr, svd::cannotBeRead(error.what())};
        }
    }));
}

void Application::finish(const std::shared_ptr<Request>& request) {
    // The guard keeps a request without paths at 0, so that its refusals are still reported below.
    if (request->pending > 0) --request->pending;
    if (request->pending == 0 && !request->failures.isEmpty()) {
        // One warning per request, however many of its files failed.
        const QString title = request->failures.size() == 1
                                  ? (request->names.front().isEmpty() ? tr("Cannot open a file")
                                                                      : tr("Cannot open %1").arg(request->names.front()))
                                                            : tr("Cannot open %n file(s)", nullptr,
                                                                 static_cast<int>(request->failures.size()));
        presentWarning_(title, request->failures.join('\n'));
    }
    if (pendingLoads_ == 0) emit openingFinished();
}

std::vector<desktop::RecentDocument> Application::shownRecentDocuments() const {
    constexpr std::size_t shown = 12;
    // "Clear Menu" hides the files used before it was chosen; the desktop's
    // shared list itself, which other programs read, stays as it is.
    const QDateTime clearedAt = QSettings().value(QStringLiteral("recent/clearedAt")).toDateTime();
    // Hidden entries are removed before the list is cut to 12: of 20 files with 5 hidden, 15
    // remain and 12 are shown. If the menu was never cleared, clearedAt is invalid and nothing is
    // hidden.
    std::vector<desktop::RecentDocument> documents = recentDocuments_.recentDocuments();
    std::erase_if(documents, [&](const desktop::RecentDocument& document) {
        return clearedAt.isValid() && document.modified <= clearedAt;
    });
    if (documents.size() > shown) documents.resize(shown);
    return documents;
}

// Passes both forms of each path: the file system's bytes, which recentChosen sends back for
// opening, and the text for display.
void Application::fillStartPage(DocumentWindow* window) {
    std::vector<StartPage::Entry> entries;
    for (const desktop::RecentDocument& document : shownRecentDocuments()) {
        entries.push_back({document.localPath, document.path, document.modified});
    }
    window->startPage()->setEntries(entries);
}

void Application::fillRecentMenu(QMenu* menu) {
    menu->clear();
    const std::vector<desktop::RecentDocument> documents = shownRecentDocuments();
    QStringList paths;
    for (const desktop::RecentDocument& document : documents) paths << document.path;
    // Worked out from all paths together, as whether a name is ambiguous depends on the others;
    // the result is read by the same index as documents.
    const QStringList names = distinguishedNames(paths);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const QByteArray path = documents[i].localPath;
        QAction* action = menu->addAction(gui::literalActionText(names[static_cast<qsizetype>(i)]), this,
                                          [this, path] { openNativeFiles({path}); });
        action->setToolTip(documents[i].path);
        action->setStatusTip(documents[i].path);
        // A file that has gone since is listed, but cannot be chosen.
        action->setEnabled(::access(path.constData(), F_OK) == 0);
    }
    // Tested before the separator and "Clear Menu" are added, so an empty list shows just the
    // disabled line.
    if (menu->isEmpty()) {
        menu->addAction(tr("No recent backups"))->setEnabled(false);
        return;
    }
    menu->addSeparator();
    // Stores only the moment of clearing. shownRecentDocuments compares it with each entry's time,
    // so a file used again afterwards comes back into the menu.
    QAction* clear = menu->addAction(tr("&Clear Menu"), this, [] {
        QSettings().setValue(QStringLiteral("recent/clearedAt"), QDateTime::currentDateTimeUtc());
    });
    clear->setObjectName("clearRecentAction");
}

}  // namespace app
