// The application: the empty window at start-up, the Open command, open
// requests for given files (command line, a later start or a launcher over D-Bus,
// drops, Open Recent) and the windows that show opened backups.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>

#include "desktop/RecentDocuments.h"
#include "desktop/ApplicationService.h"
#include "document/Document.h"
#include "lists/Vocabulary.h"
#include "svd/SVDFileLoader.h"

class QMenu;

namespace app {

class CompareWindow;
class DocumentWindow;
class FamilyWindow;
class LibraryWindow;

inline constexpr const char* openDialogTitle = QT_TRANSLATE_NOOP("app::Application", "Roland Jupiter-80/50 SVD file to open");
inline constexpr const char* svdMimeType = "application/x-roland-svd";

class Application : public QObject {
    Q_OBJECT
public:
    // `recentDocumentsPath`: the desktop's recently-used list (empty: the user's own).
    explicit Application(QString recentDocumentsPath = {}, QObject* parent = nullptr);
    ~Application() override;

    // Shows the empty start-up window.
    void start();
    // The Open command: the open dialog, then the chosen file once the
    // dialog has gone.
    void chooseFile();
    // Opens `path`, reading and decoding it off the UI thread: the empty
    // start-up window takes it if it is the only window, else a new window
    // does, which appears at once. A file that cannot be read or is not a
    // backup is reported to the user and changes no other window.
    void openFile(const QString& path);
    // Several files at once, as dropped or handed over by a later start; the
    // files of one request that fail are reported together. With none, the
    // newest window comes to the front.
    void openFiles(const QStringList& paths);
    // The same for file names as the file system's bytes (absolute), with the
    // refusals of names that could not be taken, reported with the failures.
    void openNativeFiles(const std::vector<QByteArray>& paths, const QStringList& refused = {});
    // A request of a start or a launcher: its files, and the launcher's
    // startup id or activation token for the window it shows.
    void openHandOver(const desktop::OpenRequest& request);
    // Shows record `orderNr` of `kind` in the window of the backup at `path`,
    // opening it when it is not open.
    void showRecord(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr);
    // Compare With…: asks for a second backup and compares `window`'s with it.
    void compareWith(DocumentWindow* window);
    // Compares the backups of two open windows, as their files are now.
    void compareWindows(DocumentWindow* a, DocumentWindow* b);
    // Compares the backups at `pathA` and `pathB` (empty: asks for it), both
    // read now, off the UI thread.
    void compareFiles(const QByteArray& pathA, QByteArray pathB);
    // Reads `window`'s file again and shows it there, keeping what the
    // window shows; `then` runs once it is done, whether it worked or not.
    void reload(DocumentWindow* window, const std::function<void()>& then = {});
    QList<QPointer<CompareWindow>> compareWindowList() const { return compareWindows_; }
    // File > Library: the one library window, opened or brought forward.
    void showLibrary();
    // Find in Library: the library window with the backups that hold record
    // `orderNr` of `kind` of `window`'s backup.
    void findInLibrary(DocumentWindow* window, svd::RecordKind kind, std::int64_t orderNr);
    LibraryWindow* libraryWindow() const;
    // The library file the window opens (empty: the user's own).
    void setLibraryPath(std::filesystem::path path) { libraryPath_ = std::move(path); }

    // Whether files are still being read.
    bool isOpening() const { return pendingLoads_ > 0; }

    // The open windows, oldest first.
    QList<DocumentWindow*> windows() const;
    const desktop::RecentDocuments& recentDocuments() const { return recentDocuments_; }

    // How warnings reach the user (a message box by default).
    using WarningPresenter = std::function<void(const QString& title, const QString& text)>;
    void setWarningPresenter(WarningPresenter presenter) { presentWarning_ = std::move(presenter); }
    // How the open dialog is run: the chosen paths, or none when cancelled.
    // `several`: the user may choose several files (Open), else one (Compare With).
    using FileChooser = std::function<QStringList(bool several)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

signals:
    // Every file of every request has been read (opened or reported).
    void openingFinished();

private:
    struct Request;
    DocumentWindow* newWindow();
    void load(const QByteArray& path, const std::shared_ptr<Request>& request,
              const std::function<void(DocumentWindow*)>& then);
    // Reads and decodes `path` off the UI thread; `done` runs on it.
    void readBackup(const QByteArray& path, std::function<void(svd::SVDFileLoadResult)> done);
    void showCompare(std::shared_ptr<document::Document> a, const QByteArray& pathA, std::shared_ptr<document::Document> b,
                     const QByteArray& pathB);
    // The decoded file as a new document named after `path`.
    static std::shared_ptr<document::Document> documentOf(svd::SVDFileLoadResult& loaded, const QByteArray& path);
    // Gives `window` the application's part of the common menus: Open, Open
    // Recent, Library and the Window menu.
    void adopt(FamilyWindow* window);
    // Every window of every kind: backups, the library, compares.
    QList<FamilyWindow*> familyWindows() const;
    void fillWindowMenu(FamilyWindow* window, QMenu* menu);
    void bringForward(QWidget* window);
    void finish(const std::shared_ptr<Request>& request);
    QStringList runOpenDialog(bool several);
    void fillRecentMenu(QMenu* menu);
    // The recent backups Open Recent and the start page offer, newest first.
    std::vector<desktop::RecentDocument> shownRecentDocuments() const;
    void fillStartPage(DocumentWindow* window);

    QList<QPointer<DocumentWindow>> windows_;
    QList<QPointer<CompareWindow>> compareWindows_;
    QPointer<LibraryWindow> libraryWindow_;
    std::filesystem::path libraryPath_;
    desktop::RecentDocuments recentDocuments_;
    WarningPresenter presentWarning_;
    FileChooser chooseFile_;
    int pendingLoads_ = 0;
    QByteArray activationToken_;
    QByteArray startupId_;
};

}  // namespace app
