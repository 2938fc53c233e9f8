// The window of one backup: a tab per record kind, the status bar, the View
// and Go menus and the keyboard commands of the lists, beside the menus every
// window has. Files dropped onto it are handed on through filesDropped().
#pragma once

#include <QFile>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>
#include <memory>

#include "app/FamilyWindow.h"
#include "document/Document.h"
#include "lists/Vocabulary.h"

class QLabel;
class QMenu;
class QTabWidget;
class QTableView;

namespace gui {
class ListPage;
class MessageBar;
}

namespace app {

class FileWatch;
class StartPage;
class ListAids;
class ListOutput;
class Navigator;

inline constexpr const char* emptyWindowTitle = QT_TRANSLATE_NOOP("app::DocumentWindow", "Open a Jupiter-80/50 SVD file");

class DocumentWindow : public FamilyWindow {
    Q_OBJECT
public:
    explicit DocumentWindow(QWidget* parent = nullptr);

    // Shows `document`, opened from `path`, in every tab.
    void setDocument(const std::shared_ptr<document::Document>& document, const QByteArray& path);
    // Shows `document`, read again from the same file, keeping the tab and
    // each list's search, mode, sort and the selected records that remain.
    void reloadDocument(const std::shared_ptr<document::Document>& document);
    // Watches the file shown; the bar above the tabs says when it changed on
    // disk (with Reload) or went.
    FileWatch* fileWatch() const { return fileWatch_; }
    gui::MessageBar* changeBar() const { return changeBar_; }
    // What the window shows while it has no backup: recent ones, Open…, Open Library.
    StartPage* startPage() const { return startPage_; }
    bool hasDocument() const { return document_ != nullptr; }
    const std::shared_ptr<document::Document>& document() const { return document_; }
    // While `fileName` is read for this window: its title says so and, after
    // a moment, a busy indicator shows. An empty name ends the wait.
    void showLoading(const QString& fileName);
    bool isLoading() const { return !loadingName_.isEmpty(); }
    // The file shown, as the file system's bytes and for display.
    const QByteArray& nativePath() const { return nativePath_; }
    QString filePath() const { return QFile::decodeName(nativePath_); }
    // Whether the file at `path` is the one shown, by any name for it.
    bool showsFile(const QByteArray& path) const;

    QTabWidget* tabs() const { return tabs_; }
    gui::ListPage* page(svd::RecordKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }
    gui::ListPage* shownPage() const;
    // Shows the record `orderNr` of `kind` on its tab, selected.
    bool showRecord(svd::RecordKind kind, std::int64_t orderNr);

    // Following links, Back and Forward; copy, export and print.
    Navigator* navigator() const { return navigator_; }
    ListOutput* output() const { return output_; }
    // The status bar's "N of M shown", empty-table messages, Clear Filters.
    ListAids* aids() const { return aids_; }
signals:
    // Local files dropped onto the window, as the file system's bytes.
    void filesDropped(const std::vector<QByteArray>& paths);
    // File > Compare With… (Ctrl+D).
    void compareWithRequested();
    // File > Reload (F5), or the bar's Reload.
    void reloadRequested();
    // Edit > Find in Library: the backups that hold the current record.
    void findInLibraryRequested(svd::RecordKind kind, std::int64_t orderNr);

protected:
    QTableView* mainTable() const override;
    // Ctrl+F: the name search of the shown tab.
    void find() override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void addKeyboardCommands();
    // View > Zoom In, Zoom Out, Actual Size (Ctrl+Plus, Ctrl+Minus, Ctrl+0).
    void addZoomCommands();
    void setZoom(int step);
    // Size, tab and column widths of the last document window closed.
    void restoreSettings();
    void saveSettings() const;
    void fillSortMenu(QMenu* menu);
    // The commands that need a backup are offered only with one.
    void updateActions();
    void showFileState();
    // The start page while there is no backup and none is being read; the tabs otherwise.
    void showStartPageOrTabs();

    QTabWidget* tabs_ = nullptr;
    std::array<gui::ListPage*, 3> pages_{};
    int zoom_ = 0;
    QMenu* viewMenu_ = nullptr;
    QMenu* goMenu_ = nullptr;
    QList<QAction*> documentActions_;
    QLabel* truncationNote_ = nullptr;
    FileWatch* fileWatch_ = nullptr;
    gui::MessageBar* changeBar_ = nullptr;
    StartPage* startPage_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QWidget* loadingIndicator_ = nullptr;
    QString loadingName_;
    std::shared_ptr<document::Document> document_;
    QByteArray nativePath_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> fileIdentity_;  // device and inode
    Navigator* navigator_ = nullptr;
    ListOutput* output_ = nullptr;
    ListAids* aids_ = nullptr;
};

}  // namespace app
