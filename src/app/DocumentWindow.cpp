#include "app/DocumentWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QTimer>
#include <QStatusBar>
#include <QTabWidget>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>

#include "desktop/FileUri.h"
#include "app/ListAids.h"
#include "app/ListOutput.h"
#include "app/Navigator.h"
#include "gui/FilterRow.h"
#include "gui/ListPage.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

namespace {

std::vector<QByteArray> localFiles(const QMimeData* data) {
    std::vector<QByteArray> paths;
    if (data == nullptr || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        // The URI's escapes decoded to the file system's own bytes.
        if (const std::optional<QByteArray> path = desktop::localPathFromFileUri(url.toEncoded())) paths.push_back(*path);
    }
    return paths;
}


}  // namespace

DocumentWindow::DocumentWindow(QWidget* parent) : FamilyWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowTitle(tr(emptyWindowTitle));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("listTabs");
    tabs_->setDocumentMode(true);
    for (const svd::RecordKind kind : svd::allKinds) {
        auto* page = new gui::ListPage(kind, tabs_);
        pages_[static_cast<std::size_t>(kind)] = page;
        tabs_->addTab(page, toQString(svd::kindInfo(kind).title));
        connect(page, &gui::ListPage::statusMessage, this, [this](const QString& message) {
            if (message.isEmpty()) {
                statusBar()->clearMessage();
            } else {
                statusBar()->showMessage(message, 8000);
            }
        });
    }
    setCentralWidget(tabs_);
    // The shown list's table takes the keyboard.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        statusBar()->clearMessage();
        if (gui::ListPage* page = shownPage()) page->focusTable();
    });

    viewMenu_ = addOwnMenu(tr("&View"), QStringLiteral("viewMenu"));
    QMenu* sortMenu = viewMenu_->addMenu(tr("&Sort By"));
    sortMenu->setObjectName("sortMenu");
    connect(sortMenu, &QMenu::aboutToShow, this, [this, sortMenu] { fillSortMenu(sortMenu); });
    viewMenu_->addSeparator();
    goMenu_ = addOwnMenu(tr("&Go"), QStringLiteral("goMenu"));
    addKeyboardCommands();
    navigator_ = new Navigator(this);
    output_ = new ListOutput(this);
    aids_ = new ListAids(this);
    goMenu_->addAction(navigator_->backAction());
    goMenu_->addAction(navigator_->forwardAction());
    goMenu_->addAction(navigator_->followAction());
    addFileActions([this](QMenu* file) {
        QAction* compare = file->addAction(tr("Compare &With…"), this, &DocumentWindow::compareWithRequested);
        compare->setObjectName("compareWithAction");
        compare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        documentActions_ << compare;
        file->addSeparator();
        const qsizetype before = file->actions().size();
        output_->addActions(file);
        documentActions_ << file->actions().mid(before);
    });
    QAction* findInLibrary = editMenu()->addAction(tr("Find in &Library"), this, [this] {
        const gui::ListPage* page = shownPage();
        const QModelIndex current = page != nullptr ? page->recordTable()->currentIndex() : QModelIndex();
        if (!hasDocument() || !current.isValid()) return;
        emit findInLibraryRequested(page->kind(), page->list().orderNrAt(static_cast<std::size_t>(current.row())));
    });
    findInLibrary->setObjectName("findInLibraryAction");
    findInLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    findInLibrary->setStatusTip(tr("The backups of the library that hold this record, or one of its name"));
    documentActions_ << copyAction() << findAction() << findInLibrary;
    updateActions();
    restoreSettings();
}

void DocumentWindow::updateActions() {
    for (QAction* action : documentActions_) action->setEnabled(hasDocument());
}

QTableView* DocumentWindow::mainTable() const {
    const gui::ListPage* page = shownPage();
    return page != nullptr ? page->recordTable() : nullptr;
}

void DocumentWindow::find() {
    if (gui::ListPage* page = shownPage()) {
        QLineEdit* field = page->filterRow()->searchField(svd::SearchField::name);
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

void DocumentWindow::restoreSettings() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("documentWindow"));
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray())) {
        // The first window fits the screen it opens on, with room to spare.
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize available = screen != nullptr ? screen->availableSize() : QSize(1280, 800);
        resize(std::min(1180, available.width() * 9 / 10), std::min(720, available.height() * 9 / 10));
    }
    tabs_->setCurrentIndex(std::clamp(settings.value(QStringLiteral("tab"), 0).toInt(), 0, tabs_->count() - 1));
    for (gui::ListPage* page : pages_) {
        const QByteArray state = settings.value(QStringLiteral("columns/") + page->objectName()).toByteArray();
        if (!state.isEmpty()) page->recordTable()->horizontalHeader()->restoreState(state);
        // No sort is restored: a new document starts unsorted.
        page->recordTable()->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
}

void DocumentWindow::saveSettings() const {
    QSettings settings;
    settings.beginGroup(QStringLiteral("documentWindow"));
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("tab"), tabs_->currentIndex());
    for (const gui::ListPage* page : pages_) {
        settings.setValue(QStringLiteral("columns/") + page->objectName(),
                          page->recordTable()->horizontalHeader()->saveState());
    }
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    saveSettings();
    QMainWindow::closeEvent(event);
}

gui::ListPage* DocumentWindow::shownPage() const { return qobject_cast<gui::ListPage*>(tabs_->currentWidget()); }

bool DocumentWindow::showRecord(svd::RecordKind kind, std::int64_t orderNr) {
    // A jump like any other: Back returns from it.
    return navigator_->goTo(kind, orderNr);
}

void DocumentWindow::fillSortMenu(QMenu* menu) {
    menu->clear();
    qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    gui::ListPage* page = shownPage();
    if (page == nullptr) return;
    // The columns, the one sorted by checked; then its direction.
    const lists::SortKeys& keys = page->recordModel()->sortKeys();
    const std::optional<lists::SortKey> primary = keys.empty() ? std::nullopt : std::optional(keys.front());
    auto* columns = new QActionGroup(menu);
    for (const svd::FieldInfo& column : svd::fields(page->kind())) {
        const svd::FieldId id = column.id;
        QAction* action = menu->addAction(toQString(column.title), page, [page, id] { page->sortBy(id); });
        action->setCheckable(true);
        action->setChecked(primary && primary->column == id);
        columns->addAction(action);
    }
    menu->addSeparator();
    auto* directions = new QActionGroup(menu);
    for (const bool ascending : {true, false}) {
        QAction* action = menu->addAction(ascending ? tr("&Ascending") : tr("&Descending"), page, [page, primary] {
            if (primary) page->sortBy(primary->column);  // the same column again turns the direction
        });
        action->setObjectName(ascending ? "sortAscendingAction" : "sortDescendingAction");
        action->setCheckable(true);
        action->setEnabled(primary.has_value());
        action->setChecked(primary && primary->ascending == ascending);
        directions->addAction(action);
    }
}

void DocumentWindow::addKeyboardCommands() {
    // Within the shown tab: Ctrl+L goes to an order number; Alt+1..3 choose
    // a tab and give its table the keyboard, the shown one's too.
    auto* goTo = goMenu_->addAction(tr("Go to &Order Number…"));
    goTo->setObjectName("goToOrderNumberAction");
    goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    documentActions_ << goTo;
    connect(goTo, &QAction::triggered, this, [this] {
        if (gui::ListPage* page = shownPage()) {
            page->orderNumberField()->setFocus(Qt::ShortcutFocusReason);
            page->orderNumberField()->selectAll();
        }
    });
    goMenu_->addSeparator();
    for (int i = 0; i < tabs_->count(); ++i) {
        QAction* choose = viewMenu_->addAction(tabs_->tabText(i));
        choose->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(choose, &QAction::triggered, tabs_, [this, i] {
            tabs_->setCurrentIndex(i);
            if (gui::ListPage* page = shownPage()) page->focusTable();
        });
    }
}

void DocumentWindow::showLoading(const QString& fileName) {
    loadingName_ = fileName;
    if (fileName.isEmpty()) {
        if (loadingIndicator_ != nullptr) loadingIndicator_->hide();
        tabs_->setEnabled(true);
        if (!hasDocument()) setWindowTitle(tr(emptyWindowTitle));
        return;
    }
    setWindowTitle(tr("Opening %1…").arg(fileName));
    tabs_->setEnabled(false);
    if (loadingIndicator_ == nullptr) {
        auto* bar = new QProgressBar(this);
        bar->setObjectName("loadingIndicator");
        bar->setRange(0, 0);  // busy, with no known end
        bar->setMaximumWidth(200);
        bar->setAccessibleName(tr("Opening the backup"));
        bar->hide();
        statusBar()->addPermanentWidget(bar);
        loadingIndicator_ = bar;
    }
    // Only a load that takes a while shows the indicator.
    QTimer::singleShot(150, loadingIndicator_, [this, fileName] {
        if (loadingName_ == fileName) loadingIndicator_->show();
    });
}

void DocumentWindow::setDocument(const std::shared_ptr<document::Document>& document, const QByteArray& path) {
    showLoading({});
    document_ = document;
    nativePath_ = path;
    struct stat status {};
    fileIdentity_.reset();
    if (::stat(path.constData(), &status) == 0) fileIdentity_.emplace(status.st_dev, status.st_ino);
    setWindowTitle(desktop::displayName(path.mid(path.lastIndexOf('/') + 1)));
    setWindowFilePath(filePath());
    for (gui::ListPage* page : pages_) page->setDocument(document);
    navigator_->clear();
    updateActions();
    const svd::SVDFile* file = document ? document->openedSVDFile.get() : nullptr;
    if (file != nullptr && file->isTruncated() && truncationNote_ == nullptr) {
        truncationNote_ =
            new QLabel(tr("This backup ends early: only the records that lie wholly inside it are shown."), this);
        truncationNote_->setObjectName("truncationNote");
        statusBar()->addWidget(truncationNote_);
    }
}

bool DocumentWindow::showsFile(const QByteArray& path) const {
    struct stat status {};
    if (!fileIdentity_ || ::stat(path.constData(), &status) != 0) return false;
    return *fileIdentity_ == std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event) {
    const std::vector<QByteArray> paths = localFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

}  // namespace app
