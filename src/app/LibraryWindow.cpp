#include "app/LibraryWindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <utility>

#include "app/WindowPlacement.h"
#include "gui/LibraryModels.h"
#include "library/ListAdapter.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

namespace {

// The results fill once typing pauses for this long.
constexpr std::chrono::milliseconds searchDelay{200};
constexpr std::chrono::milliseconds progressInterval{100};
// More results than this are not listed: the search asks to be narrowed.
constexpr std::size_t shownResults = 5000;


std::filesystem::path nativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QTableView* newTable(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* table = new QTableView(parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    gui::setUpListTable(table);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

// Stops a search once enough results are listed.
struct Enough {};

}  // namespace

LibraryWindow::LibraryWindow(std::filesystem::path file, QWidget* parent)
    : FamilyWindow(parent), file_(std::move(file)) {
    setObjectName("libraryWindow");
    setWindowTitle(tr("Backup Library"));
    placeNewWindow(this, QSize(1000, 700));
    chooseFolder_ = [this] { return QFileDialog::getExistingDirectory(this, tr("Folder of backups to add")); };
    chooseFiles_ = [this] {
        return QFileDialog::getOpenFileNames(this, tr("Backups to add"), {},
                                             tr("Roland JUPITER-80/50 backups (*.svd *.SVD)"));
    };

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // The backups, and the commands that change them.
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
    backupsModel_ = new gui::LibraryBackupsModel(this);
    backupsTable_ = newTable(splitter, "libraryBackupsTable", tr("Indexed backups"));
    backupsTable_->setModel(backupsModel_);
    backupsTable_->setColumnWidth(gui::LibraryBackupsModel::Backup, 420);
    backupsTable_->setColumnWidth(gui::LibraryBackupsModel::Model, 100);
    splitter->addWidget(backupsTable_);

    // The search row and its results.
    auto* searchPane = new QWidget(splitter);
    auto* searchLayout = new QVBoxLayout(searchPane);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    kindCombo_ = new QComboBox(searchPane);
    kindCombo_->setObjectName("librarySearchKind");
    kindCombo_->setAccessibleName(tr("Kind"));
    kindCombo_->addItem(tr("All kinds"));
    for (const svd::RecordKind kind : svd::allKinds) {
        kindCombo_->addItem(toQString(svd::kindInfo(kind).title), static_cast<int>(kind));
    }
    nameField_ = new QLineEdit(searchPane);
    nameField_->setObjectName("librarySearchName");
    nameField_->setPlaceholderText(tr("Name"));
    nameField_->setAccessibleName(tr("Name"));
    nameField_->setClearButtonEnabled(true);
    partField_ = new QLineEdit(searchPane);
    partField_->setObjectName("librarySearchPart");
    partField_->setPlaceholderText(tr("Part"));
    partField_->setAccessibleName(tr("Part"));
    partField_->setClearButtonEnabled(true);
    modeCombo_ = new QComboBox(searchPane);
    modeCombo_->setObjectName("librarySearchMode");
    modeCombo_->setAccessibleName(tr("Mode"));
    for (const lists::DependencyMode mode : lists::allModes) {
        if (library::offersMode(mode)) modeCombo_->addItem(toQString(lists::modeInfo(mode).title), static_cast<int>(mode));
    }
    auto* findLabel = new QLabel(tr("F&ind:"), searchPane);
    findLabel->setBuddy(nameField_);
    row->addWidget(findLabel);
    row->addWidget(kindCombo_);
    row->addWidget(nameField_, 2);
    row->addWidget(partField_, 2);
    row->addWidget(modeCombo_);
    searchLayout->addLayout(row);
    resultsModel_ = new gui::LibraryResultsModel(this);
    resultsTable_ = newTable(searchPane, "libraryResultsTable", tr("Search results"));
    resultsTable_->setModel(resultsModel_);
    resultsTable_->setColumnWidth(gui::LibraryResultsModel::Backup, 360);
    resultsTable_->setColumnWidth(gui::LibraryResultsModel::Kind, 110);
    resultsTable_->setColumnWidth(gui::LibraryResultsModel::OrderNr, 56);
    resultsTable_->setColumnWidth(gui::LibraryResultsModel::Name, 170);
    // Double-click or Return opens the record.
    connect(resultsTable_, &QAbstractItemView::activated, this, &LibraryWindow::openResult);
    searchLayout->addWidget(resultsTable_, 1);
    resultCount_ = new QLabel(searchPane);
    resultCount_->setObjectName("libraryResultCount");
    searchLayout->addWidget(resultCount_);
    splitter->addWidget(searchPane);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(searchDelay);
    connect(searchTimer_, &QTimer::timeout, this, &LibraryWindow::search);
    const auto later = [this] { searchTimer_->start(); };
    connect(nameField_, &QLineEdit::textChanged, this, later);
    connect(partField_, &QLineEdit::textChanged, this, later);
    connect(kindCombo_, &QComboBox::currentIndexChanged, this, later);
    connect(modeCombo_, &QComboBox::currentIndexChanged, this, later);
    // Return in a field searches at once and goes to the results.
    for (QLineEdit* field : {nameField_, partField_}) {
        connect(field, &QLineEdit::returnPressed, this, [this] {
            searchTimer_->stop();
            search();
            if (resultsModel_->rowCount() > 0) {
                resultsTable_->setFocus();
                resultsTable_->setCurrentIndex(resultsModel_->index(0, 0));
            }
        });
    }

    // Escape clears the search, wherever the focus is in the window.
    QAction* clear = editMenu()->addAction(tr("C&lear Search"), this, &LibraryWindow::clearSearch);
    clear->setObjectName("clearSearchAction");
    clear->setShortcut(QKeySequence(Qt::Key_Escape));

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(progressInterval);
    connect(progressTimer_, &QTimer::timeout, this, &LibraryWindow::showProgress);

    try {
        library_ = std::make_unique<library::Library>(file_);
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
    updateEnabled();
    if (library_) {
        refreshBackups();
        search();
        scan();
    }
}

LibraryWindow::~LibraryWindow() {
    // The indexing thread stops after its current file; its Library is its own.
    if (job_) {
        job_->cancel = true;
        watcher_->disconnect(this);
        watcher_->waitForFinished();
    }
}

void LibraryWindow::addPaths(const QStringList& paths) {
    std::vector<std::filesystem::path> native;
    for (const QString& path : paths) native.push_back(nativePath(path));
    startIndexing([native](library::Library& lib, const library::ProgressCallback& progress) {
        return lib.add(native, progress);
    });
}

void LibraryWindow::scan() {
    startIndexing(
        [](library::Library& lib, const library::ProgressCallback& progress) { return lib.scan(progress); });
}

void LibraryWindow::cancelIndexing() {
    if (!job_) return;
    job_->cancel = true;
    cancelButton_->setEnabled(false);
    statusBar()->showMessage(tr("Cancelling…"));
}

void LibraryWindow::startIndexing(
    std::function<library::UpdateReport(library::Library&, const library::ProgressCallback&)> work) {
    if (!library_ || job_) return;
    job_ = std::make_shared<Job>();
    progress_->setRange(0, 0);
    progress_->setValue(0);
    progress_->setVisible(true);
    cancelButton_->setVisible(true);
    cancelButton_->setEnabled(true);
    statusBar()->showMessage(tr("Indexing…"));
    updateEnabled();
    progressTimer_->start();

    watcher_ = new QFutureWatcher<Outcome>(this);
    connect(watcher_, &QFutureWatcherBase::finished, this, [this] {
        const Outcome outcome = watcher_->future().result();
        watcher_->deleteLater();
        watcher_ = nullptr;
        indexingDone(outcome);
    });
    watcher_->setFuture(QtConcurrent::run([file = file_, job = job_, work = std::move(work)]() -> Outcome {
        Outcome outcome;
        try {
            // A Library belongs to one thread: this one opens its own.
            library::Library lib(file);
            outcome.report = work(lib, [&job](const library::Progress& progress) {
                job->total = progress.total;
                job->done = progress.done;
                return !job->cancel;
            });
        } catch (const std::bad_alloc&) {
            outcome.error = QObject::tr("Indexing stopped: not enough memory");
        } catch (const std::exception& error) {
            outcome.error = QString::fromLocal8Bit(error.what());
        }
        return outcome;
    }));
}

void LibraryWindow::showProgress() {
    if (!job_) return;
    const std::size_t total = job_->total;
    if (total == 0) return;
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(job_->done.load()));
}

void LibraryWindow::indexingDone(const Outcome& outcome) {
    job_.reset();
    progressTimer_->stop();
    progress_->setVisible(false);
    cancelButton_->setVisible(false);
    updateEnabled();
    refreshBackups();
    search();
    if (!outcome.error.isEmpty()) {
        reportError(outcome.error);
    } else {
        const library::UpdateReport& report = outcome.report;
        QString text = tr("Indexed %n backup(s)", nullptr, static_cast<int>(report.indexed)) + QStringLiteral(", ") +
                       tr("%n file(s) unchanged", nullptr, static_cast<int>(report.unchanged)) + QStringLiteral(", ") +
                       tr("%n forgotten", nullptr, static_cast<int>(report.forgotten));
        if (report.problems != 0) {
            text += QStringLiteral("; ") +
                    tr("%n file(s) could not be indexed", nullptr, static_cast<int>(report.problems));
        }
        if (!report.missing.empty()) {
            text += QStringLiteral("; ") + tr("%n path(s) not found", nullptr, static_cast<int>(report.missing.size()));
        }
        if (report.cancelled) text += QStringLiteral("; ") + tr("cancelled");
        statusBar()->showMessage(text + QLatin1Char('.'));
    }
    emit indexingFinished();
}

void LibraryWindow::refreshBackups() {
    if (!library_) return;
    try {
        backupsModel_->setContents(library_->backups(), library_->problems());
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
}

void LibraryWindow::search() {
    if (!library_) return;
    library::SearchQuery query;
    if (const QVariant kind = kindCombo_->currentData(); kind.isValid()) {
        query.kind = static_cast<svd::RecordKind>(kind.toInt());
    }
    if (!nameField_->text().isEmpty()) query.name = nameField_->text().toStdString();
    if (!partField_->text().isEmpty()) query.part = partField_->text().toStdString();
    query.mode = static_cast<lists::DependencyMode>(modeCombo_->currentData().toInt());
    std::vector<library::SearchResult> results;
    bool more = false;
    try {
        library_->search(query, [&](const library::SearchResult& result) {
            if (results.size() == shownResults) throw Enough{};
            results.push_back(result);
        });
    } catch (const Enough&) {
        more = true;
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    }
    const auto count = static_cast<int>(results.size());
    resultsModel_->setResults(std::move(results));
    resultCount_->setText(more ? tr("The first %1 results; narrow the search to see the rest.").arg(count)
                               : tr("%n result(s)", nullptr, count));
}

void LibraryWindow::openResult(const QModelIndex& index) {
    if (!index.isValid()) return;
    const library::SearchResult& result = resultsModel_->resultAt(index.row());
    emit recordRequested(resultsModel_->nativePath(index.row()), result.kind, result.orderNr);
}

void LibraryWindow::updateEnabled() {
    const bool idle = library_ && !job_;
    addFolderButton_->setEnabled(idle);
    addFilesButton_->setEnabled(idle);
    scanButton_->setEnabled(idle);
    for (QWidget* widget : std::initializer_list<QWidget*>{kindCombo_, nameField_, partField_, modeCombo_}) {
        widget->setEnabled(library_ != nullptr);
    }
}

void LibraryWindow::clearSearch() {
    nameField_->clear();
    partField_->clear();
    kindCombo_->setCurrentIndex(0);
    modeCombo_->setCurrentIndex(0);
    searchTimer_->stop();
    search();
}

void LibraryWindow::find() {
    nameField_->setFocus(Qt::ShortcutFocusReason);
    nameField_->selectAll();
}

void LibraryWindow::reportError(const QString& text) { statusBar()->showMessage(text); }

}  // namespace app
