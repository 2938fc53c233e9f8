// The library window: the indexed backups, adding and scanning them off the
// UI thread with a progress bar and Cancel, and a search over all of them
// whose results fill as the user types. Activating a result asks for that
// record in its backup's window.
#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "app/FamilyWindow.h"
#include "library/Library.h"
#include "lists/Vocabulary.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace gui {
class LibraryBackupsModel;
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

    // Indexes `paths` (files, or folders searched for backups) off the UI thread.
    void addPaths(const QStringList& paths);
    // Brings the library up to date off the UI thread.
    void scan();
    // Stops the running add or scan after the file being read; the backups
    // indexed so far stay.
    void cancelIndexing();
    bool isIndexing() const { return job_ != nullptr; }
    // Whether the library could be opened.
    bool isUsable() const { return library_ != nullptr; }
    // Escape: every search field empty, all kinds, the first mode.
    void clearSearch();

    gui::LibraryBackupsModel* backupsModel() const { return backupsModel_; }
    gui::LibraryResultsModel* resultsModel() const { return resultsModel_; }

signals:
    // The user asked to see record `orderNr` of `kind` in the backup at `path`.
    void recordRequested(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr);
    // An add or scan has ended (done, cancelled or failed).
    void indexingFinished();

protected:
    QTableView* mainTable() const override { return resultsTable_; }
    // Ctrl+F: the name field.
    void find() override;

private:
    // What the indexing thread shares with the window.
    struct Job {
        std::atomic<bool> cancel = false;
        std::atomic<std::size_t> done = 0;
        std::atomic<std::size_t> total = 0;
    };
    struct Outcome {
        library::UpdateReport report;
        QString error;
    };

    void startIndexing(std::function<library::UpdateReport(library::Library&, const library::ProgressCallback&)> work);
    void indexingDone(const Outcome& outcome);
    void showProgress();
    void refreshBackups();
    void search();
    void openResult(const QModelIndex& index);
    void updateEnabled();
    void reportError(const QString& text);

    std::filesystem::path file_;
    std::unique_ptr<library::Library> library_;  // this thread's; searches and lists
    std::shared_ptr<Job> job_;
    QFutureWatcher<Outcome>* watcher_ = nullptr;
    FolderChooser chooseFolder_;
    FilesChooser chooseFiles_;

    gui::LibraryBackupsModel* backupsModel_ = nullptr;
    gui::LibraryResultsModel* resultsModel_ = nullptr;
    QTableView* backupsTable_ = nullptr;
    QTableView* resultsTable_ = nullptr;
    QPushButton* addFolderButton_ = nullptr;
    QPushButton* addFilesButton_ = nullptr;
    QPushButton* scanButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* kindCombo_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QLineEdit* partField_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QLabel* resultCount_ = nullptr;
    QTimer* searchTimer_ = nullptr;
    QTimer* progressTimer_ = nullptr;
};

}  // namespace app
