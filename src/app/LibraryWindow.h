// The library window: the indexed backups, adding and scanning them off the
// UI thread with a progress bar and Cancel, and a search over all of them
// that runs off the UI thread too, its results listed as they are found,
// every one of them, or one row per distinct record with the backups that
// hold it. Activating a result asks for that record in its backup's window;
// the backup list opens, compares, shows and removes backups.
#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <string>

#include "app/FamilyWindow.h"
#include "gui/LibrarySearch.h"
#include "library/Library.h"
#include "lists/Vocabulary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QTreeView;

namespace gui {
class LibraryBackupsModel;
class LibraryBackupsSortModel;
class LibraryGroupsModel;
class LibraryResultsModel;
}  // namespace gui

namespace app {

class LibraryWindow : public FamilyWindow {
    Q_OBJECT
public:
    // Opens the library at `file` and starts a scan of it. A library that
    // cannot be used is reported in the window, which then offers nothing.
    explicit LibraryWindow(std::filesystem::path file, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // How "Add Folder…" and "Add Files…" ask: the chosen folder or files,
    // empty when cancelled (file dialogs by default).
    using FolderChooser = std::function<QString()>;
    using FilesChooser = std::function<QStringList()>;
    void setFolderChooser(FolderChooser chooser) { chooseFolder_ = std::move(chooser); }
    void setFilesChooser(FilesChooser chooser) { chooseFiles_ = std::move(chooser); }
    // How an export asks for its file (`filter`: "CSV (*.csv)"); empty when cancelled.
    using SaveChooser = std::function<QString(const QString& filter)>;
    void setSaveChooser(SaveChooser chooser) { chooseSave_ = std::move(chooser); }
    // How Show in Folder shows a backup (the desktop's file manager by default).
    using FolderShower = std::function<void(const QByteArray& path)>;
    void setFolderShower(FolderShower shower) { showFolder_ = std::move(shower); }

    // Indexes `paths` (files, or folders searched for backups) off the UI thread.
    void addPaths(const QStringList& paths);
    // Brings the library up to date off the UI thread.
    void scan();
    // Stops the running add or scan after the file being read; the backups
    // indexed so far stay.
    void cancelIndexing();
    bool isIndexing() const { return job_ != nullptr; }
    // Whether a search is running.
    bool isSearching() const;
    // Whether the library could be opened.
    bool isUsable() const { return library_ != nullptr; }
    // Escape: every search field empty, all kinds, the first mode.
    void clearSearch();
    // Find in Library: the backups that hold record `orderNr` of `kind` of
    // the backup at `path` (named `name`, its content hashing to
    // `contentHash`): the same record, and records of the same name.
    void findRecord(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr, const std::string& name,
                    std::int64_t contentHash);

    gui::LibraryBackupsModel* backupsModel() const { return backupsModel_; }
    gui::LibraryResultsModel* resultsModel() const { return resultsModel_; }
    gui::LibraryGroupsModel* groupsModel() const { return groupsModel_; }

signals:
    // The user asked to see record `orderNr` of `kind` in the backup at `path`.
    void recordRequested(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr);
    // ... to open backups.
    void backupsRequested(const std::vector<QByteArray>& paths);
    // ... to compare the backup at `a` with the one at `b` (empty: to be chosen).
    void compareRequested(const QByteArray& a, const QByteArray& b);
    // An add or scan has ended (done, cancelled or failed).
    void indexingFinished();
    // A search has ended: its results are all listed.
    void searchFinished();

protected:
    QAbstractItemView* mainTable() const override;
    // Ctrl+F: the name field.
    void find() override;

private:
    // What the indexing thread shares with the window.
    struct Job {
        bool removal = false;  // forgetting backups rather than indexing them
        std::atomic<bool> cancel = false;
        std::atomic<std::size_t> done = 0;
        std::atomic<std::size_t> total = 0;
    };
    struct Outcome {
        library::UpdateReport report;
        QString error;
    };
    // Find in Library: the record looked for, while the search is its.
    struct Looked {
        std::string name;
        std::optional<std::int64_t> record;  // absent when no indexed backup holds it
    };

    void buildBackupsPane(QWidget* parent);
    void buildSearchPane(QWidget* parent);
    void buildActions();
    // Runs `work` on another thread with its own connection, the progress
    // shown and Cancel offered (unless it is a removal).
    void startIndexing(std::function<library::UpdateReport(library::Library&, const library::ProgressCallback&)> work,
                       bool removal = false);
    void indexingDone(const Outcome& outcome);
    void showProgress();
    void refreshBackups();
    void search();
    library::SearchQuery currentQuery() const;
    void takeResults(const std::shared_ptr<std::vector<library::SearchResult>>& results, std::size_t backups);
    void takeGroups(const std::shared_ptr<std::vector<library::RecordGroup>>& groups);
    void searchDone(const QString& error);
    void showCount(bool done);
    void setGrouped(bool grouped);
    void openResult(const QModelIndex& index);
    void updateEnabled();
    void reportError(const QString& text);
    void exportResults(bool json);
    // The backups list.
    std::vector<int> selectedBackupRows() const;
    void openBackups();
    void compareBackups();
    void showBackupInFolder();
    void showSameContent();
    void removeBackups();
    void backupsMenu(const QPoint& at);

    std::filesystem::path file_;
    std::unique_ptr<library::Library> library_;  // this thread's: the backups, a group's slots, removing
    std::shared_ptr<Job> job_;
    QFutureWatcher<Outcome>* watcher_ = nullptr;
    FolderChooser chooseFolder_;
    FilesChooser chooseFiles_;
    SaveChooser chooseSave_;
    FolderShower showFolder_;

    gui::LibraryBackupsModel* backupsModel_ = nullptr;
    gui::LibraryBackupsSortModel* backupsSorted_ = nullptr;
    gui::LibraryResultsModel* resultsModel_ = nullptr;
    gui::LibraryGroupsModel* groupsModel_ = nullptr;
    gui::LibrarySearch* searcher_ = nullptr;
    QTableView* backupsTable_ = nullptr;
    QTreeView* resultsView_ = nullptr;
    QPushButton* addFolderButton_ = nullptr;
    QPushButton* addFilesButton_ = nullptr;
    QPushButton* scanButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* kindCombo_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLineEdit* partField_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QCheckBox* groupToggle_ = nullptr;
    QLabel* findNote_ = nullptr;
    QLabel* resultCount_ = nullptr;
    QTimer* searchTimer_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    QList<QAction*> backupActions_;
    QAction* openBackupAction_ = nullptr;
    QAction* compareAction_ = nullptr;
    QAction* showInFolderAction_ = nullptr;
    QAction* sameContentAction_ = nullptr;
    QAction* removeAction_ = nullptr;

    // The library's data version when the backups were last read, and
    // when the running or last search began.
    std::int64_t backupsVersion_ = -1;
    std::int64_t searchVersion_ = -1;

    // The running or last search.
    bool grouped_ = true;
    bool freshSearch_ = false;  // its first batch replaces the rows shown
    // A search for other records than the last one lists them from the top;
    // the same one again (the backups changed) keeps the place in the list.
    std::optional<gui::LibrarySearchRequest> lastRequest_;
    bool fromTheTop_ = false;
    // The groups that were open when the same search ran again: opened
    // again as they come.
    std::unordered_set<std::int64_t> keptOpen_;
    void reopenGroups();
    std::optional<Looked> looked_;
    bool fillingFields_ = false;  // the fields are set by Find in Library
    std::size_t resultBackups_ = 0;
    std::size_t groupResults_ = 0;
};

}  // namespace app
