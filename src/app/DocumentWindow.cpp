/*
 * Shows one backup in a window: a tab with a record table per kind, or a start page while there is
 * neither a document nor a load under way. The window does not read backups itself: opening,
 * reloading, comparing and dropped files go out as signals, and a finished document comes in
 * through setDocument or reloadDocument. setDocument hands it to the pages, the navigator and the
 * file watch, whose state changes drive the bar above the tabs. The constructor builds the pages
 * first, because menus, shortcuts and restored settings work on them. Zoom is stored at once, the
 * other settings when the window closes.
 */
#include "app/DocumentWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHeaderView>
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
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>

#include "desktop/FileUri.h"
#include "app/FileWatch.h"
#include "app/ListAids.h"
#include "app/StartPage.h"
#include "app/ListOutput.h"
#include "app/Navigator.h"
#include "app/WindowPlacement.h"
#include "gui/FilterHeader.h"
#include "gui/ListPage.h"
#include "gui/MessageBar.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace app {

using gui::shownTitle;
using gui::toQString;

namespace {

// Answers the paths in the order of the URLs. Null data, data without URLs, remote URLs and URLs
// that cannot be decoded add nothing, so an empty result means there is nothing to open.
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
    // Closing the window also deletes it, so it has to be created with new, and a pointer kept
    // elsewhere does not outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setAcceptDrops(true);
    setWindowTitle(tr(emptyWindowTitle));

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("listTabs");
    tabs_->setDocumentMode(true);
    for (const svd::RecordKind kind : svd::allKinds) {
        auto* page = new gui::ListPage(kind, tabs_);
        // The page is stored under the numeric value of its kind, while its tab takes the next
        // place in the order of allKinds.
        pages_[static_cast<std::size_t>(kind)] = page;
        tabs_->addTab(page, shownTitle(svd::kindInfo(kind).title));
        connect(page, &gui::ListPage::statusMessage, this, [this](const QString& message) {
            if (message.isEmpty()) {
                statusBar()->clearMessage();
            } else {
                statusBar()->showMessage(message, 8000);
            }
        });
    }
    // The bar about the file on disk above the tabs.
    auto* content = new QWidget(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    changeBar_ = new gui::MessageBar(content);
    changeBar_->setObjectName("fileChangedBar");
    QPushButton* reload = changeBar_->addButton(tr("&Reload"), QStringLiteral("reloadButton"));
    connect(reload, &QPushButton::clicked, this, &DocumentWindow::reloadRequested);
    contentLayout->addWidget(changeBar_);
    startPage_ = new StartPage(content);
    connect(startPage_, &StartPage::openRequested, this, &FamilyWindow::openRequested);
    connect(startPage_, &StartPage::libraryRequested, this, &FamilyWindow::libraryRequested);
    // Start page and tabs both have stretch 1, as showStartPageOrTabs shows one and hides the
    // other, which leaves the visible one the whole height.
    contentLayout->addWidget(startPage_, 1);
    contentLayout->addWidget(tabs_, 1);
    setCentralWidget(content);
    fileWatch_ = new FileWatch(this);
    connect(fileWatch_, &FileWatch::stateChanged, this, &DocumentWindow::showFileState);
    // The shown list's table takes the keyboard.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // A message about the list just left would mislead on the new one, so it goes before the
        // keyboard moves.
        statusBar()->clearMessage();
        if (gui::ListPage* page = shownPage()) page->focusTable();
    });

    viewMenu_ = addOwnMenu(tr("&View"), QStringLiteral("viewMenu"));
    QMenu* sortMenu = viewMenu_->addMenu(tr("&Sort By"));
    sortMenu->setObjectName("sortMenu");
    // The menu is filled anew at each opening, because its columns depend on the shown tab and its
    // check marks on the current sort.
    connect(sortMenu, &QMenu::aboutToShow, this, [this, sortMenu] { fillSortMenu(sortMenu); });
    viewMenu_->addSeparator();
    goMenu_ = addOwnMenu(tr("&Go"), QStringLiteral("goMenu"));
    addKeyboardCommands();
    addZoomCommands();
    navigator_ = new Navigator(this);
    output_ = new ListOutput(this);
    aids_ = new ListAids(this);
    goMenu_->addAction(navigator_->backAction());
    goMenu_->addAction(navigator_->forwardAction());
    goMenu_->addAction(navigator_->followAction());
    // The callback uses output_, so that object has to exist before this call.
    addFileActions([this](QMenu* file) {
        QAction* compare = file->addAction(tr("Compare &With…"), this, &DocumentWindow::compareWithRequested);
        compare->setObjectName("compareWithAction");
        compare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        documentActions_ << compare;
        reloadAction_ = file->addAction(tr("&Reload"), this, &DocumentWindow::reloadRequested);
        reloadAction_->setObjectName("reloadAction");
        // The platform's own keys for Refresh are taken only if F5 is among them. Where they are,
        // say, Ctrl+R alone, F5 replaces them, so F5 reloads everywhere.
        reloadAction_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Refresh).contains(QKeySequence(Qt::Key_F5))
                                        ? QKeySequence::keyBindings(QKeySequence::Refresh)
                                        : QList<QKeySequence>{QKeySequence(Qt::Key_F5)});
        reloadAction_->setStatusTip(tr("Read the backup again from its file"));
        documentActions_ << reloadAction_;
        file->addSeparator();
        // The count before the call marks where the actions of output_ begin: with 9 actions in
        // the menu, mid(9) takes the tenth and later ones. They then follow the document like the
        // others.
        const qsizetype before = file->actions().size();
        output_->addActions(file);
        documentActions_ << file->actions().mid(before);
    });
    QAction* findInLibrary = editMenu()->addAction(tr("Find in &Library"), this, [this] {
        const gui::ListPage* page = shownPage();
        // Without a page the index stays invalid, so the check on current below also guards the
        // use of page in the signal.
        const QModelIndex current = page != nullptr ? page->recordTable()->currentIndex() : QModelIndex();
        if (!hasDocument()) return;
        if (!current.isValid()) {
            statusBar()->showMessage(tr("No record is selected."), 8000);
            return;
        }
        // The row of the view serves directly as the position in the page's list. A proxy model
        // between the two would need a mapping here.
        emit findInLibraryRequested(page->kind(), page->list().orderNrAt(static_cast<std::size_t>(current.row())));
    });
    findInLibrary->setObjectName("findInLibraryAction");
    findInLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
    findInLibrary->setStatusTip(tr("The backups of the library that hold this record, or one of its name"));
    documentActions_ << copyAction() << findAction() << findInLibrary;
    // The actions gathered so far get their first state here. One added to documentActions_ later
    // keeps its own state until the next call.
    updateActions();
    // Before the size is restored: only one of the two takes room.
    showStartPageOrTabs();
    restoreSettings();
}

void DocumentWindow::showStartPageOrTabs() {
    const bool start = !hasDocument() && !isLoading();
    startPage_->setVisible(start);
    tabs_->setVisible(!start);
    // The keyboard starts on the recent backups.
    if (start) startPage_->recentList()->setFocus();
}

void DocumentWindow::updateActions() {
    for (QAction* action : documentActions_) action->setEnabled(hasDocument());
}

QTableView* DocumentWindow::mainTable() const {
    const gui::ListPage* page = shownPage();
    return page != nullptr ? page->recordTable() : nullptr;
}

// Selecting the old text lets the next typed name replace it. Without a shown page nothing
// happens.
void DocumentWindow::find() {
    if (gui::ListPage* page = shownPage()) {
        QLineEdit* field = page->filterHeader()->searchField(svd::SearchField::name);
        field->setFocus(Qt::ShortcutFocusReason);
        field->selectAll();
    }
}

void DocumentWindow::restoreSettings() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("documentWindow"));
    // After the last window, at the size the last one closed had where it fits.
    placeNewWindow(this, QSize(1180, 720), settings.value(QStringLiteral("size")).toSize());
    // A stored index outside the tabs is pulled to the nearest one: with three tabs, 7 becomes 2
    // and -1 becomes 0.
    tabs_->setCurrentIndex(std::clamp(settings.value(QStringLiteral("tab"), 0).toInt(), 0, tabs_->count() - 1));
    zoom_ = std::clamp(settings.value(QStringLiteral("zoom"), 0).toInt(), gui::minimumZoom, gui::maximumZoom);
    if (zoom_ != 0) {
        for (gui::ListPage* page : pages_) page->setZoom(zoom_);
    }
    for (gui::ListPage* page : pages_) {
        // The header's saved state holds the sort indicator along with widths and order of the
        // columns, which is why the indicator is reset after the restore and not before it.
        const QByteArray state = settings.value(QStringLiteral("columns/") + page->objectName()).toByteArray();
        if (!state.isEmpty()) page->recordTable()->horizontalHeader()->restoreState(state);
        // No sort is restored: a new document starts unsorted.
        page->recordTable()->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    }
}

// Each window writes the same keys, so the one closed last decides what the next window starts
// with. Zoom is missing here because setZoom has stored it already.
void DocumentWindow::saveSettings() const {
    QSettings settings;
    settings.beginGroup(QStringLiteral("documentWindow"));
    settings.setValue(QStringLiteral("size"), size());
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

// Answers null when no tab is current or the widget is no ListPage, so callers check before use.
gui::ListPage* DocumentWindow::shownPage() const { return qobject_cast<gui::ListPage*>(tabs_->currentWidget()); }

bool DocumentWindow::showRecord(svd::RecordKind kind, std::int64_t orderNr) {
    // A jump like any other: Back returns from it.
    return navigator_->goTo(kind, orderNr);
}

void DocumentWindow::fillSortMenu(QMenu* menu) {
    menu->clear();
    // clear() deletes the menu's own actions but not the action groups, which are children of the
    // menu too. Without this line two more would stay behind at each opening.
    qDeleteAll(menu->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    gui::ListPage* page = shownPage();
    if (page == nullptr) return;
    // The columns, the one sorted by checked; then its direction.
    const lists::SortKeys& keys = page->recordModel()->sortKeys();
    // The first sort key is the primary one. It is copied, so the actions below keep it even if
    // the model's keys change.
    const std::optional<lists::SortKey> primary = keys.empty() ? std::nullopt : std::optional(keys.front());
    auto* columns = new QActionGroup(menu);
    for (const svd::FieldInfo& column : svd::fields(page->kind())) {
        const svd::FieldId id = column.id;
        QAction* action = menu->addAction(shownTitle(column.title), page, [page, id] { page->sortBy(id); });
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
        // With no column sorted there is no direction to turn, so both entries are disabled and
        // unchecked.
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
    // Runs over the tabs that exist at this point, so the constructor has to add them first. Tab 0
    // gets Alt+1, tab 1 Alt+2; the key arithmetic holds up to Alt+9.
    for (int i = 0; i < tabs_->count(); ++i) {
        QAction* choose = viewMenu_->addAction(tabs_->tabText(i));
        choose->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        connect(choose, &QAction::triggered, tabs_, [this, i] {
            tabs_->setCurrentIndex(i);
            // Choosing the tab already shown emits no currentChanged, so the focus is set here and
            // not left to that handler.
            if (gui::ListPage* page = shownPage()) page->focusTable();
        });
    }
}

void DocumentWindow::addZoomCommands() {
    // For reading at the instrument: the lists' text larger or smaller,
    // remembered for the next window; printing keeps its own sizes.
    viewMenu_->addSeparator();
    // step turns the present zoom into the wanted one and may overshoot, since setZoom clamps the
    // result. It is called at each trigger and so sees the current zoom_.
    const auto add = [this](const QString& text, const char* name, const QList<QKeySequence>& keys, auto step) {
        QAction* action = viewMenu_->addAction(text, this, [this, step] { setZoom(step(zoom_)); });
        action->setObjectName(name);
        action->setShortcuts(keys);
        return action;
    };
    // Ctrl+= is added because plus needs Shift on many keyboards.
    add(tr("Zoom &In"), "zoomInAction", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [](int zoom) { return zoom + 1; });
    add(tr("Zoom &Out"), "zoomOutAction", {QKeySequence::ZoomOut}, [](int zoom) { return zoom - 1; });
    add(tr("&Actual Size"), "zoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [](int) { return 0; });
}

void DocumentWindow::setZoom(int step) {
    zoom_ = std::clamp(step, gui::minimumZoom, gui::maximumZoom);
    for (gui::ListPage* page : pages_) page->setZoom(zoom_);
    // This is the key restoreSettings reads as "zoom" within its group "documentWindow"; the two
    // have to change together.
    QSettings().setValue(QStringLiteral("documentWindow/zoom"), zoom_);
}

// A name starts the loading display, an empty one ends it. The tabs are disabled in between, so
// the old lists cannot be worked on while a new document is on its way.
void DocumentWindow::showLoading(const QString& fileName) {
    loadingName_ = fileName;
    showStartPageOrTabs();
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
        // A permanent widget is not covered by the temporary messages of the status bar.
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
    // Device and inode tell the file apart whatever path leads to it. If stat fails the identity
    // stays empty, and showsFile can match by path alone.
    fileIdentity_.reset();
    if (::stat(path.constData(), &status) == 0) fileIdentity_.emplace(status.st_dev, status.st_ino);
    // For "/data/x.svd" the last slash is at 5 and mid(6) gives "x.svd". Without a slash the
    // search gives -1, and mid(0) keeps the whole path.
    setWindowTitle(desktop::displayName(path.mid(path.lastIndexOf('/') + 1)));
    setWindowFilePath(filePath());
    for (gui::ListPage* page : pages_) page->setDocument(document);
    navigator_->clear();
    updateActions();
    // Needed a second time: showLoading made its choice before document_ was set, so for a first
    // document it still went by the empty window.
    showStartPageOrTabs();
    const svd::SVDFile* file = document ? document->openedSVDFile.get() : nullptr;
    if (file != nullptr) fileWatch_->watch(path, file->fileData());
    changeBar_->hide();
    const bool truncated = file != nullptr && file->isTruncated();
    // The label is made for the first truncated backup and then kept, shown or hidden for each
    // later document.
    if (truncated && truncationNote_ == nullptr) {
        truncationNote_ = new QLabel(this);
        truncationNote_->setObjectName("truncationNote");
        statusBar()->addWidget(truncationNote_);
    }
    if (truncationNote_ != nullptr) {
        truncationNote_->setVisible(truncated);
        if (truncated) {
            const QString where = gui::shownMessage(svd::describeTruncation(*file->truncation()));
            truncationNote_->setText(tr("This backup ends early: %1.").arg(where));
        }
    }
}

void DocumentWindow::reloadDocument(const std::shared_ptr<document::Document>& document) {
    struct Kept {
        gui::PageState state;
        lists::SortKeys sort;
        int section = -1;
        Qt::SortOrder order = Qt::AscendingOrder;
    };
    // Both loops index kept by the positions of pages_, so it needs at least as many entries as
    // there are pages.
    std::array<Kept, 3> kept;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const QHeaderView* header = pages_[i]->recordTable()->horizontalHeader();
        kept[i] = {pages_[i]->state(), pages_[i]->recordModel()->sortKeys(), header->sortIndicatorSection(),
                   header->sortIndicatorOrder()};
    }
    const int tab = tabs_->currentIndex();
    // The path passed is a reference to nativePath_ itself, so setDocument assigns the member to
    // itself, which changes nothing. Clearing nativePath_ there before the assignment would empty
    // the path as well.
    setDocument(document, nativePath_);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!kept[i].sort.empty()) {
            // The sort returns before the page state, so that the state is applied to rows already
            // in their former order. The header's arrow is set separately from the model's keys.
            pages_[i]->recordModel()->sortBy(kept[i].sort);
            pages_[i]->recordTable()->horizontalHeader()->setSortIndicator(kept[i].section, kept[i].order);
        }
        pages_[i]->restoreState(kept[i].state);
    }
    tabs_->setCurrentIndex(tab);
    statusBar()->showMessage(tr("Reloaded from disk"), 4000);
}

void DocumentWindow::showFileState() {
    const QString name = desktop::displayName(nativePath_.mid(nativePath_.lastIndexOf('/') + 1));
    // Found by the object name given to addButton in the constructor, so the two strings have to
    // stay equal.
    QPushButton* reload = changeBar_->findChild<QPushButton*>("reloadButton");
    switch (fileWatch_->state()) {
    case FileWatch::State::same: changeBar_->hide(); return;
    case FileWatch::State::changed:
        changeBar_->showMessage(tr("“%1” has changed on disk since it was opened.").arg(name));
        // An earlier "gone" state may have hidden the button, for a file that is missing and then
        // back with other contents.
        reload->show();
        return;
    case FileWatch::State::gone:
        changeBar_->showMessage(tr("“%1” was deleted or moved: this window keeps what it read.").arg(name),
                                gui::MessageBar::Tone::warning);
        // With no file at the path there is nothing to reload.
        reload->hide();
        return;
    }
}

bool DocumentWindow::showsFile(const QByteArray& path) const {
    // By its name too: a file replaced under it is a new file with the old name.
    if (!nativePath_.isEmpty() && path == nativePath_) return true;
    // stat follows symbolic links, so a link or a second hard link to the opened file has the same
    // device and inode and counts as shown.
    struct stat status {};
    if (!fileIdentity_ || ::stat(path.constData(), &status) != 0) return false;
    return *fileIdentity_ == std::pair<std::uint64_t, std::uint64_t>(status.st_dev, status.st_ino);
}

void DocumentWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only after the drag was accepted, so a drag without local files is turned
    // away here.
    if (!localFiles(event->mimeData()).empty()) event->acceptProposedAction();
}

void DocumentWindow::dropEvent(QDropEvent* event) {
    const std::vector<QByteArray> paths = localFiles(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    // The window opens nothing itself; all paths go out in one signal, several files included.
    emit filesDropped(paths);
}

}  // namespace app
