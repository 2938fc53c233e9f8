/*
 * Shows the indexed backups in a list above and a search over their records below. Adding,
 * scanning and removing run as one job at a time on a worker thread with its own Library, while a
 * timer polls the job's counters and the library's data version to keep the window current. A
 * separate searcher delivers rows in batches to the flat or the grouped model, whichever is shown.
 * Opening and comparing leave the window as signals. If the library cannot be opened, library_
 * stays null and no indexing, search or export starts.
 */
#include "app/LibraryWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "app/WindowPlacement.h"
#include "desktop/FileManager.h"
#include "gui/FileOutput.h"
#include "gui/LibraryModels.h"
#include "gui/LibrarySearch.h"
#include "gui/TableModels.h"
#include "gui/Text.h"
#include "gui/WorkThreads.h"
#include "library/ListAdapter.h"
#include "library/SearchOutput.h"

namespace app {

using gui::shownTitle;
using gui::toQString;

namespace {

// The results follow once typing pauses for this long.
constexpr std::chrono::milliseconds searchDelay{150};
// The window asks for progress at this pace instead of being told of each file, so a fast job
// cannot flood it with updates.
constexpr std::chrono::milliseconds progressInterval{100};
// Whether results are grouped by identical record, as the user left it.
constexpr const char* groupedSetting = "library/grouped";

// Goes through the file system's bytes, not through Unicode text, as the backups' paths are kept
// as bytes too; shownPath() is the way back for display.
std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString shownPath(const QByteArray& path) { return QFile::decodeName(path); }

// Without a slash lastIndexOf() gives -1, so mid(0) returns the whole path; "/a/b.svd" gives
// mid(3), "b.svd".
QString fileNameOf(const QByteArray& path) { return QFile::decodeName(path.mid(path.lastIndexOf('/') + 1)); }

}  // namespace

// The order counts: widgets, models and actions are built before the library is opened, because
// reporting an error, enabling commands and filling the list all use them.
LibraryWindow::LibraryWindow(std::filesystem::path file, QWidget* parent)
    : FamilyWindow(parent), file_(std::move(file)) {
    setObjectName("libraryWindow");
    setWindowTitle(tr("Backup Library"));
    placeNewWindow(this, QSize(1180, 780));
    // The dialogs are held as callables that answer plain paths. A cancelled dialog answers with
    // an empty value, which the handlers ignore.
    chooseFolder_ = [this] { return QFileDialog::getExistingDirectory(this, tr("Folder of backups to add")); };
    chooseFiles_ = [this] {
        return QFileDialog::getOpenFileNames(this, tr("Backups to add"), {},
                                             tr("Roland JUPITER-80/50 backups (*.svd *.SVD)"));
    };
    chooseSave_ = [this](const QString& filter) { return gui::askWhereToSave(this, tr("Export Results"), {}, {filter}).path; };
    showFolder_ = [](const QByteArray& path) {
        // The desktop's file manager with the backup selected, else its folder.
        if (!desktop::showInFileManager(path)) {
            // Keeps the path up to and including its last slash, so "/a/b.svd" opens "/a/".
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.left(path.lastIndexOf('/') + 1))));
        }
    };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // The commands that change the backups.
    auto* commands = new QHBoxLayout;
    addFolderButton_ = new QPushButton(tr("Add &Folder…"), central);
    addFolderButton_->setObjectName("addFolderButton");
    addFilesButton_ = new QPushButton(tr("Add F&iles…"), central);
    addFilesButton_->setObjectName("addFilesButton");
    scanButton_ = new QPushButton(tr("S&can"), central);
    scanButton_->setObjectName("scanButton");
    scanButton_->setToolTip(tr("Re-index changed backups, add new ones under the added folders, forget the gone ones"));
    progress_ = new QProgressBar(central);
    progress_->setObjectName("indexingProgress");
    progress_->setAccessibleName(tr("Indexing progress"));
    progress_->setVisible(false);
    cancelButton_ = new QPushButton(tr("Cancel"), central);
    cancelButton_->setObjectName("cancelIndexingButton");
    cancelButton_->setVisible(false);
    commands->addWidget(addFolderButton_);
    commands->addWidget(addFilesButton_);
    commands->addWidget(scanButton_);
    commands->addWidget(progress_, 1);
    commands->addWidget(cancelButton_);
    commands->addStretch(0);
    layout->addLayout(commands);
    connect(addFolderButton_, &QPushButton::clicked, this, [this] {
        const QString folder = chooseFolder_();
        if (!folder.isEmpty()) addPaths({folder});
    });
    connect(addFilesButton_, &QPushButton::clicked, this, [this] {
        const QStringList files = chooseFiles_();
        if (!files.isEmpty()) addPaths(files);
    });
    connect(scanButton_, &QPushButton::clicked, this, &LibraryWindow::scan);
    connect(cancelButton_, &QPushButton::clicked, this, &LibraryWindow::cancelIndexing);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    buildBackupsPane(splitter);
    auto* searchPane = new QWidget(splitter);
    buildSearchPane(searchPane);
    splitter->addWidget(backupsTable_);
    splitter->addWidget(searchPane);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    // Must follow both panes: it connects to the selection model of the backups table, which
    // exists only once that table has its model.
    buildActions();

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(progressInterval);
    connect(progressTimer_, &QTimer::timeout, this, &LibraryWindow::showProgress);

    try {
        // A library that cannot be opened leaves the window usable but empty, with the reason in
        // the status bar.
        library_ = std::make_unique<library::Library>(file_);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
    updateEnabled();
    if (library_) {
        // The searcher gets the file's path and not library_, since it works on a thread of its
        // own.
        searcher_ = new gui::LibrarySearch(file_, this);
        connect(searcher_, &gui::LibrarySearch::resultsFound, this, &LibraryWindow::takeResults);
        connect(searcher_, &gui::LibrarySearch::groupsFound, this, &LibraryWindow::takeGroups);
        connect(searcher_, &gui::LibrarySearch::finished, this, &LibraryWindow::searchDone);
        // Supplies the backups beneath a group, filtered by the query in the fields at that
        // moment. An error ends here with an empty list, so no exception travels through the model
        // into the view.
        groupsModel_->setSlotSource([this](std::int64_t record) {
            try {
                return library_->slotsOf(record, currentQuery());
            } catch (const std::exception& error) {
                reportError(QString::fromLocal8Bit(error.what()));
                return std::vector<library::RecordSlot>{};
            }
        });
        // The list is read first because search() notes the version it was read at. The search
        // shows what is already indexed without waiting for the scan; if the scan changes
        // anything, indexingDone() searches again.
        refreshBackups();
        search();
        scan();
    }
}

LibraryWindow::~LibraryWindow() {
    // The indexing thread stops after its current file; its Library is its own.
    if (job_) {
        // The worker sees the flag at its next progress report. A removal reports none, so the
        // wait below then lasts until it is finished.
        job_->cancel = true;
        // Cut before waiting, so that the finished handler cannot run on a window that is being
        // destroyed.
        watcher_->disconnect(this);
        watcher_->waitForFinished();
    }
    // The search's thread stops at its next check.
    delete searcher_;
}

void LibraryWindow::buildBackupsPane(QWidget* parent) {
    backupsModel_ = new gui::LibraryBackupsModel(this);
    // Rows in the view are rows of this sorted model, not of backupsModel_. Whatever asks
    // backupsModel_ about a row must map it first, as selectedBackupRows() does.
    backupsSorted_ = new gui::LibraryBackupsSortModel(this);
    backupsSorted_->setSourceModel(backupsModel_);
    // Sorts by a role of its own instead of the displayed text.
    backupsSorted_->setSortRole(gui::librarySortRole);
    backupsSorted_->setSortCaseSensitivity(Qt::CaseInsensitive);
    backupsSorted_->setSortLocaleAware(true);
    backupsTable_ = new QTableView(parent);
    backupsTable_->setObjectName("libraryBackupsTable");
    backupsTable_->setAccessibleName(tr("Indexed backups"));
    gui::setUpListTable(backupsTable_);
    backupsTable_->setModel(backupsSorted_);
    backupsTable_->setSortingEnabled(true);
    backupsTable_->sortByColumn(gui::LibraryBackupsModel::Folder, Qt::AscendingOrder);
    using Column = gui::LibraryBackupsModel::Column;
    for (const auto& [column, width] : {std::pair{Column::FileName, 170}, std::pair{Column::Folder, 290},
                                        std::pair{Column::Date, 125}, std::pair{Column::Model, 95},
                                        std::pair{Column::Registrations, 95}, std::pair{Column::LiveSets, 70},
                                        std::pair{Column::Tones, 55}}) {
        gui::setColumnWidthWithTitle(backupsTable_->horizontalHeader(), column, width);
    }
    // Double-click or Return opens the backup; the menu offers the rest.
    connect(backupsTable_, &QAbstractItemView::activated, this, &LibraryWindow::openBackups);
    backupsTable_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(backupsTable_, &QWidget::customContextMenuRequested, this, &LibraryWindow::backupsMenu);
    // The keyboard's ways to the same: Shift+F10 (as the Menu key), and
    // Delete for Remove from Library.
    new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), backupsTable_, this, [this] {
        const QModelIndex current = backupsTable_->currentIndex();
        // The centre of the current row is in viewport coordinates, the same that a right-click
        // passes to backupsMenu().
        if (current.isValid()) backupsMenu(backupsTable_->visualRect(current).center());
    }, Qt::WidgetShortcut);
    // Limited to the table itself, so Delete keeps its editing meaning in the search fields.
    new QShortcut(QKeySequence::Delete, backupsTable_, this, [this] {
        // The action's state is brought up to date first, so the key obeys the same conditions as
        // the menu entry: something selected and no job running.
        updateEnabled();
        if (removeAction_->isEnabled()) removeBackups();
    }, Qt::WidgetShortcut);
}

void LibraryWindow::buildSearchPane(QWidget* pane) {
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    kindCombo_ = new QComboBox(pane);
    kindCombo_->setObjectName("librarySearchKind");
    kindCombo_->setAccessibleName(tr("Kind"));
    // This entry carries no data, which currentQuery() reads as no limit on the kind.
    kindCombo_->addItem(tr("All kinds"));
    for (const svd::RecordKind kind : svd::allKinds) {
        // The kind is stored with the entry because the leading "All kinds" shifts the positions
        // by one.
        kindCombo_->addItem(shownTitle(svd::kindInfo(kind).title), static_cast<int>(kind));
    }
    nameField_ = new QLineEdit(pane);
    nameField_->setObjectName("librarySearchName");
    nameField_->setPlaceholderText(tr("Name"));
    nameField_->setAccessibleName(tr("Name"));
    nameField_->setClearButtonEnabled(true);
    partField_ = new QLineEdit(pane);
    partField_->setObjectName("librarySearchPart");
    partField_->setPlaceholderText(tr("Part"));
    partField_->setAccessibleName(tr("Part"));
    partField_->setClearButtonEnabled(true);
    modeCombo_ = new QComboBox(pane);
    modeCombo_->setObjectName("librarySearchMode");
    modeCombo_->setAccessibleName(tr("Mode"));
    for (const lists::DependencyMode mode : lists::allModes) {
        // Modes the library cannot search are left out, so a position in the box does not equal
        // the mode's value; the stored data does.
        if (library::offersMode(mode)) modeCombo_->addItem(shownTitle(lists::modeInfo(mode).title), static_cast<int>(mode));
    }
    groupToggle_ = new QCheckBox(tr("&Group identical records"), pane);
    groupToggle_->setObjectName("libraryGroupToggle");
    groupToggle_->setToolTip(tr("One row per distinct record, with the backups that hold it"));
    // Grouped until the user has chosen otherwise. The box is set before its signal is connected,
    // so restoring the setting neither writes it back nor starts a search.
    grouped_ = QSettings().value(QLatin1String(groupedSetting), true).toBool();
    groupToggle_->setChecked(grouped_);
    auto* findLabel = new QLabel(tr("F&ind:"), pane);
    findLabel->setBuddy(nameField_);
    row->addWidget(findLabel);
    row->addWidget(kindCombo_);
    row->addWidget(nameField_, 2);
    row->addWidget(partField_, 2);
    row->addWidget(modeCombo_);
    row->addWidget(groupToggle_);
    layout->addLayout(row);

    findNote_ = new QLabel(pane);
    findNote_->setObjectName("libraryFindNote");
    findNote_->setWordWrap(true);
    findNote_->setVisible(false);
    layout->addWidget(findNote_);

    resultsModel_ = new gui::LibraryResultsModel(this);
    groupsModel_ = new gui::LibraryGroupsModel(this);
    resultsView_ = new QTreeView(pane);
    resultsView_->setObjectName("libraryResultsView");
    resultsView_->setAccessibleName(tr("Search results"));
    gui::setUpListTree(resultsView_);
    // A double-click on a group opens it as Return does (openResult), once.
    resultsView_->setExpandsOnDoubleClick(false);
    // Needs both models, the view and the checkbox. The view has no model yet, so this call passes
    // the early return in setGrouped() and installs one.
    setGrouped(grouped_);
    // Double-click or Return opens the record (a group: its first backup).
    connect(resultsView_, &QAbstractItemView::activated, this, &LibraryWindow::openResult);
    layout->addWidget(resultsView_, 1);
    resultCount_ = new QLabel(pane);
    resultCount_->setObjectName("libraryResultCount");
    layout->addWidget(resultCount_);

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    // Each further change restarts the single-shot timer, so a quickly typed word leads to one
    // search.
    searchTimer_->setInterval(searchDelay);
    connect(searchTimer_, &QTimer::timeout, this, &LibraryWindow::search);
    const auto later = [this] {
        // clearSearch() and findRecord() fill several fields at once and search themselves
        // afterwards; without this guard each field would drop the record looked for and start the
        // timer.
        if (fillingFields_) return;
        // The user's own search: no more the record looked for.
        looked_.reset();
        findNote_->setVisible(false);
        searchTimer_->start();
    };
    connect(nameField_, &QLineEdit::textChanged, this, later);
    connect(partField_, &QLineEdit::textChanged, this, later);
    connect(kindCombo_, &QComboBox::currentIndexChanged, this, later);
    connect(modeCombo_, &QComboBox::currentIndexChanged, this, later);
    // Also runs when setGrouped() ticks the box from code. The nested setGrouped() then finds its
    // model already installed and returns at once, so the two do not call each other endlessly.
    connect(groupToggle_, &QCheckBox::toggled, this, [this](bool grouped) {
        QSettings().setValue(QLatin1String(groupedSetting), grouped);
        setGrouped(grouped);
        // A pending search after typing would only repeat the one started here.
        searchTimer_->stop();
        search();
    });
    // Return in a field searches at once and goes to the results.
    for (QLineEdit* field : {nameField_, partField_}) {
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // The delayed search from the last keystroke is dropped, or it would run again just
            // after this one.
            searchTimer_->stop();
            search();
            resultsView_->setFocus();
        });
    }
}

void LibraryWindow::buildActions() {
    addFileActions([this](QMenu* file) {
        QAction* csv = file->addAction(tr("Export Results as &CSV…"), this, [this] { exportResults(false); });
        csv->setObjectName("exportCsvAction");
        QAction* json = file->addAction(tr("Export Results as &JSON…"), this, [this] { exportResults(true); });
        json->setObjectName("exportJsonAction");
    });
    // Escape clears the search, wherever the focus is in the window.
    QAction* clear = editMenu()->addAction(tr("C&lear Search"), this, &LibraryWindow::clearSearch);
    clear->setObjectName("clearSearchAction");
    clear->setShortcut(QKeySequence(Qt::Key_Escape));

    // The backups' commands, in their menu and the list's context menu.
    QMenu* backups = addOwnMenu(tr("&Backup"), "backupMenu");
    openBackupAction_ = backups->addAction(tr("&Open"), this, &LibraryWindow::openBackups);
    openBackupAction_->setObjectName("openBackupAction");
    compareAction_ = backups->addAction(tr("Compare &With…"), this, &LibraryWindow::compareBackups);
    compareAction_->setObjectName("compareBackupAction");
    compareAction_->setStatusTip(tr("Compare the two selected backups, or the selected one with a file you choose"));
    showInFolderAction_ = backups->addAction(tr("Show in &Folder"), this, &LibraryWindow::showBackupInFolder);
    showInFolderAction_->setObjectName("showInFolderAction");
    sameContentAction_ = backups->addAction(tr("Backups with the &Same Content…"), this, &LibraryWindow::showSameContent);
    sameContentAction_->setObjectName("sameContentAction");
    backups->addSeparator();
    removeAction_ = backups->addAction(tr("&Remove from Library…"), this, &LibraryWindow::removeBackups);
    removeAction_->setObjectName("removeBackupAction");
    // The context menu lists them in this order and sets a separator before Remove.
    backupActions_ = {openBackupAction_, compareAction_, showInFolderAction_, sameContentAction_, removeAction_};
    // Whether a command applies also depends on a running job and on the list's contents, so the
    // states are refreshed each time the menu opens.
    connect(backups, &QMenu::aboutToShow, this, &LibraryWindow::updateEnabled);
    // The selection model belongs to the model the table has now; giving the table another model
    // would replace it and lose these two connections.
    connect(backupsTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LibraryWindow::updateEnabled);
    // The notes of the backup at hand in full, however narrow their column.
    connect(backupsTable_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // The row is one of the sorted model, so it is asked there. With no current row
                // the index is invalid, the text comes back empty and the message is cleared.
                const QString notes =
                    backupsSorted_->index(current.row(), gui::LibraryBackupsModel::Notes).data(Qt::ToolTipRole).toString();
                if (notes.isEmpty()) {
                    statusBar()->clearMessage();
                } else {
                    // The status bar has one line, so notes on separate lines are joined: "a" and
                    // "b" show as "a; b".
                    statusBar()->showMessage(QString(notes).replace(QLatin1Char('\n'), QStringLiteral("; ")));
                }
            });
}

// Copy takes rows from the results unless the focus is in a text field or another list, so rows of
// the backups list are copied only while it has the focus.
QAbstractItemView* LibraryWindow::mainTable() const { return resultsView_; }

void LibraryWindow::addPaths(const QStringList& paths) {
    std::vector<std::filesystem::path> native;
    for (const QString& path : paths) native.push_back(nativePath(path));
    // The paths are captured by value because the work runs after this function has returned, on
    // another thread.
    startIndexing([native](library::Library& lib, const library::ProgressCallback& progress) {
        return lib.add(native, progress);
    });
}

void LibraryWindow::scan() {
    startIndexing(
        [](library::Library& lib, const library::ProgressCallback& progress) { return lib.scan(progress); });
}

// Only sets the flag and keeps the button from being pressed twice. The job is still running until
// indexingDone() clears it away, so a new one cannot start yet.
void LibraryWindow::cancelIndexing() {
    if (!job_) return;
    job_->cancel = true;
    cancelButton_->setEnabled(false);
    statusBar()->showMessage(tr("Cancelling…"));
}

void LibraryWindow::startIndexing(
    std::function<library::UpdateReport(library::Library&, const library::ProgressCallback&)> work, bool removal) {
    // One job at a time: a request made while another runs is dropped, not queued.
    if (!library_ || job_) return;
    job_ = std::make_shared<Job>();
    job_->removal = removal;
    // An empty range shows a busy bar until the worker has reported a total.
    progress_->setRange(0, 0);
    progress_->setValue(0);
    progress_->setVisible(true);
    // A removal takes no notice of the cancel flag, so it offers no Cancel button.
    cancelButton_->setVisible(!removal);
    cancelButton_->setEnabled(!removal);
    statusBar()->showMessage(removal ? tr("Removing…") : tr("Indexing…"));
    updateEnabled();
    progressTimer_->start();

    watcher_ = new QFutureWatcher<Outcome>(this);
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        // The result is taken before the watcher goes. The watcher is deleted later because this
        // is its own signal, and watcher_ is cleared before indexingDone(), whose closing signal
        // may lead to the next job.
        const Outcome outcome = watcher_->future().result();
        watcher_->deleteLater();
        watcher_ = nullptr;
        indexingDone(outcome);
    });
    // The future is set only after the signal is connected, so a quick finish is not missed. The
    // worker holds copies of the path and the work and a share of the job, and never touches the
    // window.
    watcher_->setFuture(QtConcurrent::run(&gui::workThreads(), [file = file_, job = job_, work = std::move(work)]() -> Outcome {
        Outcome outcome;
        try {
            // A Library belongs to one thread: this one opens its own.
            library::Library lib(file);
            // Called by the library as it goes: it publishes the counters that showProgress()
            // polls, and its false answer asks the library to stop.
            outcome.report = work(lib, [&job](const library::Progress& progress) {
                job->total = progress.total;
                job->done = progress.done;
                return !job->cancel;
            });
        } catch (const std::bad_alloc&) {
            // Caught ahead of std::exception, from which it derives, to give a message of its own.
            // Turning exceptions into text here keeps result() from throwing them again in the
            // window's thread.
            outcome.error = QObject::tr("Indexing stopped: not enough memory");
        } catch (const std::exception& error) {
            outcome.error = QString::fromLocal8Bit(error.what());
        }
        return outcome;
    }));
}

void LibraryWindow::showProgress() {
    if (!job_) return;
    // The backups committed so far join the list as they come.
    try {
        // The version changes when another connection commits, so the list is read again only when
        // the worker has stored something.
        if (library_->dataVersion() != backupsVersion_) {
            refreshBackups();
            showCount(!isSearching());
        }
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
    const std::size_t total = job_->total;
    // No total yet, or a removal, which never reports one: the bar stays busy.
    if (total == 0) return;
    progress_->setRange(0, static_cast<int>(total));
    // With a total of 40 and 10 done the bar stands at a quarter.
    progress_->setValue(static_cast<int>(job_->done.load()));
}

void LibraryWindow::indexingDone(const Outcome& outcome) {
    // Read before the job is dropped, since it decides which message is shown below.
    const bool removal = job_ && job_->removal;
    // Must come before updateEnabled(), which treats the window as busy while a job exists.
    job_.reset();
    progressTimer_->stop();
    progress_->setVisible(false);
    cancelButton_->setVisible(false);
    updateEnabled();
    // Refreshed before any new search, so that the search is recorded against the version now
    // listed.
    refreshBackups();
    // The results catch up with what the indexing changed; when it changed
    // nothing, the rows listed (and what is selected among them) stay.
    const library::UpdateReport& changes = outcome.report;
    // A scan with 50 files unchanged and nothing else keeps the rows; one new, failed or forgotten
    // backup searches again. So does an error, because part of the work may have been stored
    // before it.
    if (!outcome.error.isEmpty() || changes.indexed + changes.problems + changes.forgotten != 0) {
        search();
    } else {
        showCount(!isSearching());
    }
    if (!outcome.error.isEmpty()) {
        reportError(outcome.error);
    } else if (removal) {
        statusBar()->showMessage(
            tr("Removed %Ln backup(s) from the library.", nullptr, static_cast<int>(outcome.report.forgotten)));
    } else {
        const library::UpdateReport& report = outcome.report;
        // The three counts always appear, failures, missing paths and cancelling only when they
        // occurred, as in "Indexed 3 backups, 40 files unchanged, 1 forgotten; 2 paths not found."
        QString text = tr("Indexed %Ln backup(s)", nullptr, static_cast<int>(report.indexed)) + QStringLiteral(", ") +
                       tr("%Ln file(s) unchanged", nullptr, static_cast<int>(report.unchanged)) + QStringLiteral(", ") +
                       tr("%Ln forgotten", nullptr, static_cast<int>(report.forgotten));
        if (report.problems != 0) {
            text += QStringLiteral("; ") +
                    tr("%Ln file(s) could not be indexed", nullptr, static_cast<int>(report.problems));
        }
        if (!report.missing.empty()) {
            text += QStringLiteral("; ") + tr("%Ln path(s) not found", nullptr, static_cast<int>(report.missing.size()));
        }
        if (report.cancelled) text += QStringLiteral("; ") + tr("cancelled");
        statusBar()->showMessage(text + QLatin1Char('.'));
    }
    // Sent last, when the list and commands are up to date and a listener may start another job.
    emit indexingFinished();
}

void LibraryWindow::refreshBackups() {
    if (!library_) return;
    try {
        // Read first: a commit while the backups are read is seen next time.
        backupsVersion_ = library_->dataVersion();
        // Both lists are read before the model is touched, so a failed read leaves the rows shown
        // as they were.
        backupsModel_->setContents(library_->backups(), library_->problems());
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
    // New contents can take the selection with them, and the commands depend on it.
    updateEnabled();
}

library::SearchQuery LibraryWindow::currentQuery() const {
    library::SearchQuery query;
    if (const QVariant kind = kindCombo_->currentData(); kind.isValid()) {
        query.kind = static_cast<svd::RecordKind>(kind.toInt());
    }
    // An empty field leaves its condition unset, so it does not restrict the search.
    if (!nameField_->text().isEmpty()) query.name = nameField_->text().toStdString();
    if (!partField_->text().isEmpty()) query.part = partField_->text().toStdString();
    query.mode = static_cast<lists::DependencyMode>(modeCombo_->currentData().toInt());
    return query;
}

// Also serves as a refresh. A request equal to the last one means that only the library changed,
// so the scroll position and open groups are kept; a different request starts at the top.
void LibraryWindow::search() {
    if (!searcher_) return;
    gui::LibrarySearchRequest request;
    request.query = currentQuery();
    request.grouped = grouped_;
    // Set only for Find in Library, which wants the exact name and not every name that matches the
    // field.
    if (looked_) request.exactName = looked_->name;
    fromTheTop_ = request != lastRequest_;
    lastRequest_ = request;
    keptOpen_.clear();
    if (!fromTheTop_ && grouped_) {
        for (int row = 0; row < groupsModel_->rowCount(); ++row) {
            // Open groups are remembered by their record, because row numbers may differ in the
            // new results.
            const QModelIndex index = groupsModel_->index(row, 0);
            if (resultsView_->isExpanded(index)) keptOpen_.insert(groupsModel_->groupAt(index).record);
        }
    }
    // The rows shown stay until the new search's first rows come.
    freshSearch_ = true;
    // What it searches: the backups as listed now, or later ones.
    searchVersion_ = backupsVersion_;
    // Both counters describe the search about to start; takeResults() and takeGroups() fill them
    // again.
    resultBackups_ = 0;
    groupResults_ = 0;
    // The model shown says how many rows it wants per batch. The searcher is told before it starts
    // and again after each batch.
    searcher_->setRowsPerTurn(grouped_ ? groupsModel_->rowsPerTurn() : resultsModel_->rowsPerTurn());
    searcher_->start(std::move(request));
    showCount(false);
}

bool LibraryWindow::isSearching() const { return searcher_ != nullptr && searcher_->isRunning(); }

void LibraryWindow::takeResults(const std::shared_ptr<std::vector<library::SearchResult>>& results,
                                std::size_t backups) {
    // True for the first batch only. The old rows go at that moment and not when the search
    // starts, so the list does not flash empty in between.
    const bool fresh = std::exchange(freshSearch_, false);
    if (fresh) resultsModel_->clear();
    // Assigned, not added: the searcher passes a running count of backups, unlike the groups'
    // results, which are summed up batch by batch.
    resultBackups_ = backups;
    // Moves the rows out of the shared vector, so no other receiver of this signal can read them
    // afterwards.
    resultsModel_->append(std::move(*results));
    if (fresh && fromTheTop_) resultsView_->scrollToTop();
    searcher_->setRowsPerTurn(resultsModel_->rowsPerTurn());
    showCount(false);
}

void LibraryWindow::takeGroups(const std::shared_ptr<std::vector<library::RecordGroup>>& groups) {
    const bool fresh = std::exchange(freshSearch_, false);
    if (fresh) groupsModel_->clear();
    // Set before the batch is appended, so the record looked for is already marked when its row
    // appears.
    if (looked_ && looked_->record) groupsModel_->setMarkedRecord(*looked_->record);
    // Summed first, because the append below moves the groups away.
    for (const library::RecordGroup& group : *groups) groupResults_ += group.results;
    groupsModel_->append(std::move(*groups));
    searcher_->setRowsPerTurn(groupsModel_->rowsPerTurn());
    if (fresh && fromTheTop_) resultsView_->scrollToTop();
    if (!keptOpen_.empty()) reopenGroups();
    showCount(false);
}

void LibraryWindow::reopenGroups() {
    for (int row = 0; row < groupsModel_->rowCount() && !keptOpen_.empty(); ++row) {
        const QModelIndex index = groupsModel_->index(row, 0);
        // A record found is erased from the set, so its group is opened once; if the user closes
        // it, a later batch does not open it again. The loop ends as soon as none is left to find.
        if (keptOpen_.erase(groupsModel_->groupAt(index).record) > 0) resultsView_->expand(index);
    }
}

void LibraryWindow::searchDone(const QString& error) {
    // Groups that did not come back are forgotten, so they cannot open in a later search.
    keptOpen_.clear();
    // A search without any result empties the list now.
    if (std::exchange(freshSearch_, false)) {
        // Reached only if no batch arrived, when the rows shown still belong to the search before.
        resultsModel_->clear();
        groupsModel_->clear();
    }
    if (!error.isEmpty()) reportError(error);
    showCount(true);
    // Find in Library: the record looked for, selected and opened up.
    if (looked_ && looked_->record && grouped_) {
        // Done at the end because the group may come in any batch. If it is not among the rows,
        // the selection is left alone.
        for (int row = 0; row < groupsModel_->rowCount(); ++row) {
            const QModelIndex index = groupsModel_->index(row, 0);
            if (groupsModel_->groupAt(index).record != *looked_->record) continue;
            resultsView_->setCurrentIndex(index);
            resultsView_->expand(index);
            resultsView_->scrollTo(index);
            break;
        }
    }
    emit searchFinished();
}

// `done` tells a final count from a partial one. Twelve groups with 30 results read "12 distinct
// records, found 30 times", followed by "so far…" while the search runs.
void LibraryWindow::showCount(bool done) {
    QString text;
    if (grouped_) {
        const auto groups = static_cast<int>(groupsModel_->storedRows());
        text = tr("%Ln distinct record(s)", nullptr, groups);
        if (groups > 0) text += QStringLiteral(", ") + tr("found %Ln time(s)", nullptr, static_cast<int>(groupResults_));
    } else {
        text = tr("%Ln record(s)", nullptr, static_cast<int>(resultsModel_->storedRows())) + QLatin1Char(' ') +
               tr("in %Ln backup(s)", nullptr, static_cast<int>(resultBackups_));
    }
    // Before the first batch the models still hold the previous rows, so their count would be
    // wrong for this search and only "Searching…" is shown.
    if (!done) text = freshSearch_ ? tr("Searching…") : text + QStringLiteral(" ") + tr("so far…");
    // A search sees the backups committed when it began; it runs again
    // when the indexing ends.
    if (job_ && !job_->removal && backupsVersion_ != searchVersion_) {
        // Shown when the list has moved on to a newer version than the one searched, which
        // explains backups that are listed above but yield no results yet.
        text += QStringLiteral(" – ") + tr("the backups indexed meanwhile are searched when the indexing ends");
    }
    resultCount_->setText(text);
}

void LibraryWindow::setGrouped(bool grouped) {
    grouped_ = grouped;
    // The sort the user chose stays with its list.
    QAbstractItemModel* model = grouped ? static_cast<QAbstractItemModel*>(groupsModel_) : resultsModel_;
    // The model is already in place, so rows, widths and sort stay untouched.
    if (resultsView_->model() == model) return;
    // What the list held from an earlier search goes; the next search fills it.
    if (grouped) {
        groupsModel_->clear();
    } else {
        resultsModel_->clear();
    }
    // Each list keeps its own sort (the view sorts a new model by the
    // heading shown, which belongs to the other list's columns).
    const int sortColumn = grouped ? groupsModel_->sortColumn() : resultsModel_->sortColumn();
    const Qt::SortOrder sortOrder = grouped ? groupsModel_->sortOrder() : resultsModel_->sortOrder();
    resultsView_->setModel(model);
    resultsView_->setRootIsDecorated(grouped);
    QHeaderView* header = resultsView_->header();
    // Set after the model, so that the arrow shows the sort this list had when it was last shown.
    header->setSortIndicator(sortColumn, sortOrder);
    // The kind column holds the longest kind's title whole, in any language.
    const auto kindWidth = [&](int least) {
        for (const svd::RecordKind kind : svd::allKinds) {
            // The widest title plus 20 pixels of room, but never below `least`: with 80 as the
            // least, a title of 95 pixels gives 115.
            least = std::max(least, resultsView_->fontMetrics().horizontalAdvance(shownTitle(svd::kindInfo(kind).title)) + 20);
        }
        return least;
    };
    // Each column as wide as its title needs, at least.
    const auto widths = [&](std::initializer_list<std::pair<int, int>> columns) {
        for (const auto& [column, width] : columns) gui::setColumnWidthWithTitle(header, column, width);
    };
    if (grouped) {
        using Column = gui::LibraryGroupsModel::Column;
        // A date whole in the bold of the record looked for.
        QFont bold = resultsView_->font();
        bold.setBold(true);
        // Any date serves as a sample for measuring, here the one for zero.
        const int dateWidth = QFontMetrics(bold).horizontalAdvance(gui::libraryDate(0)) + 16;
        // The name wide enough for a backup's path beneath its record.
        widths({{Column::Name, 380}, {Column::Kind, kindWidth(80)}, {Column::OrderNr, 45}, {Column::Parts, 250},
                {Column::Backups, 110}, {Column::Earliest, std::max(125, dateWidth)}});
    } else {
        using Column = gui::LibraryResultsModel::Column;
        widths({{Column::Backup, 360}, {Column::Kind, kindWidth(110)}, {Column::OrderNr, 56}, {Column::Name, 170}});
    }
    // Keeps the checkbox in step when findRecord() turns grouping on; a click on the box itself
    // finds it already right.
    if (groupToggle_->isChecked() != grouped) groupToggle_->setChecked(grouped);
}

// Three cases: a flat result opens its record, a group row only opens or closes, and a backup
// beneath a group opens the record in that backup, under the number it has there.
void LibraryWindow::openResult(const QModelIndex& index) {
    if (!index.isValid()) return;
    if (!grouped_) {
        const library::SearchResult& result = resultsModel_->resultAt(index.row());
        emit recordRequested(resultsModel_->nativePath(index.row()), result.kind, result.orderNr);
        return;
    }
    if (groupsModel_->isGroup(index)) {
        // A record is opened in one of its backups: the row opens to show them.
        resultsView_->setExpanded(index.siblingAtColumn(0), !resultsView_->isExpanded(index.siblingAtColumn(0)));
        return;
    }
    const library::RecordSlot& slot = groupsModel_->slotAt(index);
    emit recordRequested(QByteArray::fromStdString(slot.file), groupsModel_->groupAt(index).kind, slot.orderNr);
}

void LibraryWindow::updateEnabled() {
    // Indexing commands need a library and no running job. The search fields below need only the
    // library, so searching goes on during indexing.
    const bool idle = library_ && !job_;
    addFolderButton_->setEnabled(idle);
    addFilesButton_->setEnabled(idle);
    scanButton_->setEnabled(idle);
    for (QWidget* widget : std::initializer_list<QWidget*>{kindCombo_, nameField_, partField_, modeCombo_, groupToggle_}) {
        widget->setEnabled(library_ != nullptr);
    }
    // The actions are created after the buttons; until then there is nothing more to set.
    if (openBackupAction_ == nullptr) return;
    const std::vector<int> rows = selectedBackupRows();
    // The list also holds files that could not be indexed, and one of them in the selection rules
    // out opening and comparing. all_of() is true for no rows, hence the check for an empty
    // selection.
    const bool indexed = !rows.empty() && std::all_of(rows.begin(), rows.end(), [this](int row) {
        return backupsModel_->isIndexed(row);
    });
    openBackupAction_->setEnabled(indexed);
    compareAction_->setEnabled(indexed && rows.size() <= 2);
    showInFolderAction_->setEnabled(rows.size() == 1);
    sameContentAction_->setEnabled(rows.size() == 1 && !backupsModel_->sameContent(rows.front()).isEmpty());
    // Files that failed to index can be removed as well, so `indexed` is not asked for here.
    removeAction_->setEnabled(idle && !rows.empty());
}

void LibraryWindow::clearSearch() {
    // Four fields change at once. The guard keeps them from starting the timer, and the one search
    // at the end covers them all.
    fillingFields_ = true;
    nameField_->clear();
    partField_->clear();
    kindCombo_->setCurrentIndex(0);
    modeCombo_->setCurrentIndex(0);
    fillingFields_ = false;
    // Done by hand, because the guard also skipped the reset that a change by the user brings.
    looked_.reset();
    findNote_->setVisible(false);
    searchTimer_->stop();
    search();
}

void LibraryWindow::find() {
    nameField_->setFocus(Qt::ShortcutFocusReason);
    // Selected whole, so typing replaces the old name.
    nameField_->selectAll();
}

// Turns one record of an open backup into a search: the content is looked up first, then the
// fields, the note and the grouped view are set to match. searchDone() selects the record once the
// rows are in.
void LibraryWindow::findRecord(const QByteArray& path, svd::RecordKind kind, std::int64_t orderNr,
                               const std::string& name, std::int64_t contentHash) {
    if (!library_) return;
    Looked looked;
    looked.name = name;
    std::optional<library::RecordGroup> group;
    try {
        // The same content, whether or not the library holds this backup.
        group = library_->recordWithContent(kind, name, contentHash);
    } catch (const std::exception& error) {
        // Carries on as if nothing was found, so the records of the same name are still listed.
        reportError(QString::fromLocal8Bit(error.what()));
    }
    if (group) looked.record = group->record;
    // The fields say what is searched: the kind and the name.
    fillingFields_ = true;
    // Found by its stored value, since the position in the box is not the kind's value.
    kindCombo_->setCurrentIndex(kindCombo_->findData(static_cast<int>(kind)));
    nameField_->setText(toQString(looked.name));
    partField_->clear();
    modeCombo_->setCurrentIndex(0);
    fillingFields_ = false;
    const QString record = tr("“%1” (%2 %3 of %4)")
                               .arg(toQString(looked.name), gui::shownTitle(svd::kindInfo(kind).singular))
                               .arg(orderNr)
                               .arg(fileNameOf(path));
    findNote_->setText(group ? tr("The backups holding %1: in bold the same record, held by %Ln backup(s); the "
                                  "other rows are records of the same name with other content.",
                                  nullptr, static_cast<int>(group->backups))
                                   .arg(record)
                             : tr("No backup of the library holds %1: the records of the same name.").arg(record));
    findNote_->setVisible(true);
    // Stored before setGrouped() and search(), because either can start the search that reads the
    // exact name from it.
    looked_ = std::move(looked);
    searchTimer_->stop();
    // Only groups can be marked and opened, so the flat list will not do here.
    setGrouped(true);
    search();
}

void LibraryWindow::reportError(const QString& text) { statusBar()->showMessage(text); }

void LibraryWindow::exportResults(bool json) {
    if (!library_) return;
    const QString path = chooseSave_(json ? tr("JSON (*.json)") : tr("CSV (*.csv)"));
    if (path.isEmpty()) return;
    // Written off the UI thread: the same bytes as `svd-tool library search`.
    const library::SearchQuery query = currentQuery();
    const bool grouped = grouped_;
    const library::OutputFormat format = json ? library::OutputFormat::json : library::OutputFormat::csv;
    statusBar()->showMessage(tr("Exporting…"));
    // Each export has its own watcher, so it runs beside indexing and does not occupy job_.
    auto* watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, path] {
        // An empty text means success; anything else is the message to show.
        const QString error = watcher->future().result();
        watcher->deleteLater();
        statusBar()->showMessage(error.isEmpty() ? tr("Exported the results to %1.").arg(QDir::toNativeSeparators(path))
                                                 : error);
    });
    watcher->setFuture(QtConcurrent::run(&gui::workThreads(), [file = file_, query, grouped, format, path]() -> QString {
        try {
            // Opens its own Library, for reading only, as library_ belongs to the window's thread.
            const library::Library lib(file, library::Library::Access::read);
            std::ostringstream text;
            if (grouped) {
                library::writeGroups(lib, query, format, text);
            } else {
                library::writeResults(lib, query, format, text);
            }
            // The output is complete in memory before the file is touched, so a search that fails
            // leaves an existing file as it was.
            const std::string bytes = text.str();
            return gui::replaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        } catch (const std::bad_alloc&) {
            return QObject::tr("The export stopped: not enough memory");
        } catch (const std::exception& error) {
            return QString::fromLocal8Bit(error.what());
        }
    }));
}

// The backups list.

std::vector<int> LibraryWindow::selectedBackupRows() const {
    // Answers rows of backupsModel_, sorted, so the result depends neither on the sort shown nor
    // on the order in which rows were clicked.
    std::vector<int> rows;
    if (backupsTable_->selectionModel() == nullptr) return rows;
    for (const QModelIndex& index : backupsTable_->selectionModel()->selectedRows()) {
        rows.push_back(backupsSorted_->mapToSource(index).row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Takes the whole selection, not only the row activated: Return with three rows selected asks for
// all three, leaving out files that are not indexed.
void LibraryWindow::openBackups() {
    std::vector<QByteArray> paths;
    for (const int row : selectedBackupRows()) {
        if (backupsModel_->isIndexed(row)) paths.push_back(backupsModel_->nativePath(row));
    }
    if (!paths.empty()) emit backupsRequested(paths);
}

void LibraryWindow::compareBackups() {
    const std::vector<int> rows = selectedBackupRows();
    if (rows.empty() || rows.size() > 2) return;
    // With one row selected the second path is empty, which tells the receiver that the other file
    // is still to be chosen. With two, the first is the one earlier in the model, not the one
    // clicked first.
    emit compareRequested(backupsModel_->nativePath(rows[0]),
                          rows.size() == 2 ? backupsModel_->nativePath(rows[1]) : QByteArray());
}

void LibraryWindow::showBackupInFolder() {
    const std::vector<int> rows = selectedBackupRows();
    if (rows.size() == 1) showFolder_(backupsModel_->nativePath(rows.front()));
}

void LibraryWindow::showSameContent() {
    const std::vector<int> rows = selectedBackupRows();
    if (rows.size() != 1) return;
    const QStringList others = backupsModel_->sameContent(rows.front());
    if (others.isEmpty()) return;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Same Content"),
                                tr("“%1” has the same content as %Ln other backup(s).", nullptr,
                                   static_cast<int>(others.size()))
                                    .arg(shownPath(backupsModel_->nativePath(rows.front()))),
                                QMessageBox::Close, this);
    box->setObjectName("sameContentBox");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDetailedText(others.join(QLatin1Char('\n')));
    // Opens without blocking, so the box lives on the heap and deletes itself when closed.
    box->open();
}

void LibraryWindow::removeBackups() {
    const std::vector<int> rows = selectedBackupRows();
    if (rows.empty() || !library_ || job_) return;
    std::vector<std::filesystem::path> paths;
    // Collected before the question is asked, because the list can be refreshed while the box is
    // open and the row numbers may then mean other backups.
    for (const int row : rows) paths.emplace_back(backupsModel_->nativePath(row).toStdString());
    // Asks first: the library forgets them, and a scan does not bring them back.
    QMessageBox box(QMessageBox::Question, tr("Remove from Library"),
                    rows.size() == 1
                        ? tr("Remove “%1” from the library?").arg(fileNameOf(backupsModel_->nativePath(rows.front())))
                        : tr("Remove %Ln backup(s) from the library?", nullptr, static_cast<int>(rows.size())),
                    QMessageBox::Cancel, this);
    box.setObjectName("removeQuestion");
    box.setInformativeText(tr("The files stay where they are; the library forgets them, and a scan does not add "
                              "them again."));
    QPushButton* remove = box.addButton(tr("Remove"), QMessageBox::DestructiveRole);
    remove->setObjectName("removeConfirmButton");
    // Return and Escape both cancel; removing takes a deliberate choice of the other button.
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() != remove) return;
    // On another thread: forgetting a backup's records, and giving their
    // room back, takes seconds in a large library.
    startIndexing(
        [paths](library::Library& lib, const library::ProgressCallback&) {
            library::UpdateReport report;
            // Only the forgotten count is filled, which is enough for indexingDone() to search
            // again and word its message.
            report.forgotten = lib.remove(paths);
            return report;
        },
        true);
}

void LibraryWindow::backupsMenu(const QPoint& at) {
    const QModelIndex index = backupsTable_->indexAt(at);
    if (!index.isValid()) return;
    // The row under the pointer, if not among the selected ones, becomes the selection.
    if (!backupsTable_->selectionModel()->isRowSelected(index.row(), {})) backupsTable_->selectRow(index.row());
    // Selecting a row may have changed what applies, so the actions are set just before they are
    // shown.
    updateEnabled();
    QMenu menu(this);
    menu.setObjectName("backupContextMenu");
    for (QAction* action : backupActions_) {
        if (action == removeAction_) menu.addSeparator();
        // The same action objects as in the Backup menu. This menu does not own them, so they
        // remain when it goes out of scope.
        menu.addAction(action);
    }
    // The position is relative to the table's viewport, without its headings, so it is the
    // viewport that maps it to the screen.
    menu.exec(backupsTable_->viewport()->mapToGlobal(at));
}

}  // namespace app
