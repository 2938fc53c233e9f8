// The application: the empty window at start-up, the Open command, open
// requests for given files, and the windows that show opened files.
#pragma once

#include <QObject>

class QMenu;
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "app/WindowService.h"
#include "platform/RecentDocuments.h"

namespace app {

inline constexpr const char* openPanelTitle = "Roland Jupiter-80/50 SVD file to open";
inline constexpr const char* svdMimeType = "application/x-roland-svd";

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // `recentDocumentsPath`: the desktop's recently-used list (empty: the user's own).
    explicit AppDelegate(QString recentDocumentsPath = {});

    // Shows the empty start-up window.
    void applicationDidFinishLaunching();
    // The Open command: the open panel, then the chosen file.
    void openDocument();
    // The platform asks to open `path`. True when the file was opened; a file
    // that cannot be read or is not a backup is reported to the user.
    bool openFile(const QString& path);

    const std::shared_ptr<WindowService>& windowService() const { return windowService_; }
    // Several files at once, as dropped or handed over by a later start; with
    // none, the newest window comes to the front.
    void openFiles(const QStringList& paths);
    const platform::RecentDocuments& recentDocuments() const { return recentDocuments_; }

    // How warnings reach the user (a message box by default).
    using WarningPresenter = std::function<void(const QString& title, const QString& text)>;
    void setWarningPresenter(WarningPresenter presenter) { presentWarning_ = std::move(presenter); }
    // How the open panel is run: the chosen path, or empty when cancelled.
    using OpenPanelRunner = std::function<QString()>;
    void setOpenPanelRunner(OpenPanelRunner runner) { runOpenPanel_ = std::move(runner); }

private:
    void showInitialWindow();
    bool openSVDFile(const QString& path);
    QString runDefaultOpenPanel();
    // The File menu and file drops of a new window.
    void prepareWindow(ListWindowController& controller);
    void fillRecentMenu(QMenu* menu);

    std::shared_ptr<WindowService> windowService_;
    platform::RecentDocuments recentDocuments_;
    WarningPresenter presentWarning_;
    OpenPanelRunner runOpenPanel_;
};

}  // namespace app
