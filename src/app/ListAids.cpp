/*
 * Keeps two texts in step with a window's lists: a count in the status bar and a message laid over
 * a table that has no rows. The constructor builds the labels and ties them to signals: a model
 * reset or layout change updates that page's message and then the count, while a change of tab
 * updates the count alone. Both texts are read afresh from the page's list, so no count is stored
 * here. The message label is found again by its object name, and the event filter keeps it as
 * large as the table's viewport.
 */
#include "app/ListAids.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include "app/DocumentWindow.h"
#include "gui/ListPage.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace app {

namespace {

// Asks the registration page, whichever tab is shown. An empty result means that no file is
// loaded, which differs from a loaded file of unknown format.
QString modelName(const DocumentWindow& window) {
    const gui::ListPage* page = window.page(svd::RecordKind::registration);
    const svd::SVDFile* file = page->list().file();
    if (file == nullptr) return {};
    switch (file->fileFormat()) {
    case svd::SVDFileFormat::jupiter80: return QStringLiteral("JUPITER-80");
    case svd::SVDFileFormat::jupiter50: return QStringLiteral("JUPITER-50");
    case svd::SVDFileFormat::unknown: break;
    }
    return ListAids::tr("unknown model");
}

// Counts what the file holds before search and mode narrow it, so this is the M of "N of M"; the N
// is the list's own row count.
std::size_t recordCount(const svd::SVDFile& file, svd::RecordKind kind) {
    switch (kind) {
    case svd::RecordKind::registration: return file.registrations().size();
    case svd::RecordKind::liveSet: return file.liveSets().size();
    case svd::RecordKind::tone: return file.tones().size();
    }
    return 0;
}

// Why the list is empty: the search, else the mode.
QString emptyMessage(const lists::RecordList& list) {
    // The list must have a file, since the mode "all" dereferences it below. One filled search
    // field is enough to blame the search, even in a mode that narrows the list too.
    const auto& texts = list.searchTexts();
    if (std::any_of(texts.begin(), texts.end(), [](const std::string& text) { return !text.empty(); })) {
        return ListAids::tr("No records match");
    }
    switch (list.mode()) {
    case lists::DependencyMode::all: {
        // A kind with no records because the file ends before them says so.
        const std::optional<svd::SVDTruncation>& truncation = list.file()->truncation();
        // Kinds are compared by their enum order: a cut in the live set section gives this message
        // to live sets and to kinds ordered after them, while kinds ordered before fall through to
        // "No records".
        if (truncation && truncation->section <= list.kind()) {
            switch (list.kind()) {
            case svd::RecordKind::registration: return ListAids::tr("This backup ends before its registrations");
            case svd::RecordKind::liveSet: return ListAids::tr("This backup ends before its live sets");
            case svd::RecordKind::tone: return ListAids::tr("This backup ends before its tones");
            }
        }
        return ListAids::tr("No records");
    }
    case lists::DependencyMode::selected: return ListAids::tr("No records selected");
    case lists::DependencyMode::inUse: return ListAids::tr("No records in use");
    case lists::DependencyMode::notInUse: return ListAids::tr("No unused records");
    case lists::DependencyMode::duplicates: return ListAids::tr("No duplicate records");
    }
    return {};
}

}  // namespace

ListAids::ListAids(DocumentWindow* window) : QObject(window), window_(window) {
    status_ = new QLabel(window);
    status_->setObjectName("listStatus");
    window->statusBar()->addPermanentWidget(status_);

    for (const svd::RecordKind kind : svd::allKinds) {
        gui::ListPage* page = window->page(kind);
        QTableView* table = page->recordTable();
        auto* empty = new QLabel(table->viewport());
        empty->setObjectName("emptyListMessage");
        empty->setAlignment(Qt::AlignCenter);
        empty->setEnabled(false);  // drawn dimmed
        // The label covers the whole viewport, so clicks must pass through it to the table.
        empty->setAttribute(Qt::WA_TransparentForMouseEvents);
        empty->hide();
        table->viewport()->installEventFilter(this);
        // The count is refreshed even if the page that changed is hidden; refresh() reads the
        // shown page, so the text stays that of the shown tab.
        const auto changed = [this, page] {
            refreshEmptyMessage(page);
            refresh();
        };
        connect(page->recordModel(), &QAbstractItemModel::modelReset, this, changed);
        connect(page->recordModel(), &QAbstractItemModel::layoutChanged, this, changed);
    }
    connect(window->tabs(), &QTabWidget::currentChanged, this, &ListAids::refresh);

    auto* clear = new QAction(tr("C&lear Filters"), window);
    clear->setObjectName("clearFiltersAction");
    clear->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // The page is looked up when the action is triggered, so one action serves whichever tab is
    // shown.
    connect(clear, &QAction::triggered, window, [window] {
        if (gui::ListPage* page = window->shownPage()) page->clearFilters();
    });
    window->editMenu()->addAction(clear);
    refresh();
}

void ListAids::refresh() {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || page->list().file() == nullptr) {
        status_->clear();
        return;
    }
    const lists::RecordList& list = page->list();
    const std::size_t total = recordCount(*list.file(), list.kind());
    status_->setText(tr("%1 · %2 of %3 shown").arg(modelName(*window_)).arg(list.rowCount()).arg(total));
}

void ListAids::refreshEmptyMessage(gui::ListPage* page) {
    QWidget* viewport = page->recordTable()->viewport();
    auto* empty = viewport->findChild<QLabel*>("emptyListMessage");
    // The check for a file comes first because emptyMessage() relies on it; without a document the
    // label stays hidden.
    const bool show = page->list().file() != nullptr && page->list().rowCount() == 0;
    if (show) {
        empty->setText(emptyMessage(page->list()));
        empty->setGeometry(viewport->rect());
    }
    empty->setVisible(show);
}

// Installed on the table viewports alone, which is what makes the cast to QWidget valid. The
// viewport already has its new size when the event arrives, and answering false lets it handle the
// event as usual.
bool ListAids::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        auto* viewport = static_cast<QWidget*>(watched);
        if (auto* empty = viewport->findChild<QLabel*>("emptyListMessage")) empty->setGeometry(viewport->rect());
    }
    return false;
}

}  // namespace app
