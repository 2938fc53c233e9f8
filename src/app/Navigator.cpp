/*
 * Moves the window between records that refer to each other and remembers the way back. Links come
 * from the context menu, the follow shortcut and the users tables, and all of them end in goTo(),
 * which records the present place before it changes the tab. Back and Forward trade the present
 * place for a remembered one and pass that to restore(). After the history changes,
 * updateActions() must run so that the two buttons show whether there is anywhere to go. The pages
 * and their tables must exist before the constructor runs, because it connects to them.
 */
#include "app/Navigator.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QHBoxLayout>
#include <QToolButton>

#include "app/DocumentWindow.h"
#include "gui/ListPage.h"
#include "gui/TableExport.h"
#include "gui/TableModels.h"
#include "lists/Links.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

// Any kind other than a live set is worded as a tone, so a link to a new kind would need its own
// text here.
QString linkTitle(svd::RecordKind kind, const QString& name) {
    const QString shown = gui::literalActionText(name);
    return kind == svd::RecordKind::liveSet ? Navigator::tr("Go to Live Set '%1'").arg(shown)
                                              : Navigator::tr("Go to Tone '%1'").arg(shown);
}

Navigator::Navigator(DocumentWindow* window) : QObject(window), window_(window) {
    back_ = new QAction(QIcon::fromTheme(QStringLiteral("go-previous"), window->style()->standardIcon(QStyle::SP_ArrowBack)), tr("Back"), window);
    back_->setObjectName("backAction");
    back_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back_->setToolTip(tr("Back (Alt+Left)"));
    connect(back_, &QAction::triggered, this, &Navigator::goBack);
    forward_ = new QAction(QIcon::fromTheme(QStringLiteral("go-next"), window->style()->standardIcon(QStyle::SP_ArrowForward)), tr("Forward"), window);
    forward_->setObjectName("forwardAction");
    forward_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward_->setToolTip(tr("Forward (Alt+Right)"));
    connect(forward_, &QAction::triggered, this, &Navigator::goForward);
    // The buttons sit beside the tabs, where they take no height from the
    // lists; plain buttons, as wide as their text, so that a style that
    // puts text beside the icons never has it cut. Text under the icons
    // would not fit the tabs' height: it goes beside them.
    auto* buttons = new QWidget(window->tabs());
    buttons->setObjectName("navigationButtons");
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Starts from the button style that the desktop asks for, so the buttons match other tool bars
    // except in the one case replaced below.
    auto buttonStyle = static_cast<Qt::ToolButtonStyle>(window->style()->styleHint(QStyle::SH_ToolButtonStyle));
    if (buttonStyle == Qt::ToolButtonTextUnderIcon) buttonStyle = Qt::ToolButtonTextBesideIcon;
    for (QAction* action : {back_, forward_}) {
        auto* button = new QToolButton(buttons);
        button->setObjectName(action == back_ ? "backButton" : "forwardButton");
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(buttonStyle);
        layout->addWidget(button);
    }
    buttons->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    window->tabs()->setCornerWidget(buttons, Qt::TopLeftCorner);
    // The history is still empty, so both actions start out disabled.
    updateActions();

    follow_ = new QAction(tr("Go to &Part"), window);
    follow_->setObjectName("followAction");
    follow_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    follow_->setStatusTip(tr("Show the record that the current cell names"));
    // One shortcut serves two cases. With the focus in another table of the shown page, such as a
    // users table, that table's own "Go to User" action is triggered, and a table without one does
    // nothing. In all other cases the current cell of the main table is followed, even if the
    // focus is in a search field.
    connect(follow_, &QAction::triggered, this, [this] {
        auto* focus = qobject_cast<QTableView*>(QApplication::focusWidget());
        gui::ListPage* page = window_->shownPage();
        if (page == nullptr) return;
        if (focus != nullptr && focus != page->recordTable() && page->isAncestorOf(focus)) {
            if (QAction* user = focus->findChild<QAction*>("followUserAction")) user->trigger();
            return;
        }
        followCurrentPart(page);
    });

    for (const svd::RecordKind kind : svd::allKinds) {
        gui::ListPage* page = window->page(kind);
        // Users tables: Return or a double-click leads to the user.
        for (const auto& [name, userKind] : {std::pair{"registrationUsersTable", svd::RecordKind::registration},
                                              std::pair{"liveSetUsersTable", svd::RecordKind::liveSet}}) {
            auto* users = page->findChild<QTableView*>(name);
            // A page need not have both users tables; a missing one is passed over.
            if (users == nullptr) continue;
            // The lambdas capture this plain copy, since capturing a structured binding itself is
            // allowed only from C++20 on.
            const svd::RecordKind target = userKind;
            connect(users, &QAbstractItemView::activated, this,
                    [this, users, target](const QModelIndex& index) { followUser(users, target, index); });
            // Return as a command of its own, so that the shortcuts list shows it.
            auto* open = new QAction(tr("Go to User"), users);
            open->setObjectName("followUserAction");
            open->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
            // Limits Return to the table that has the focus. With a wider context the two users
            // tables' shortcuts would clash and Return would be taken from other widgets.
            open->setShortcutContext(Qt::WidgetShortcut);
            connect(open, &QAction::triggered, this,
                    [this, users, target] { followUser(users, target, users->currentIndex()); });
            users->addAction(open);
        }
        // The main table: its parts by the context menu or Ctrl+Enter.
        QTableView* table = page->recordTable();
        table->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(table, &QWidget::customContextMenuRequested, this, [this, page, table](const QPoint& pos) {
            const QModelIndex index = table->indexAt(pos);
            // A click below the last row hits no cell and opens no menu.
            if (!index.isValid()) return;
            QMenu* menu = rowMenu(page, index.row(), table);
            // popup() returns at once while the menu is still open, so the menu has to delete
            // itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            // A scroll area reports the position in its viewport's coordinates, so the viewport
            // does the mapping; mapping from the table would be off by the headers.
            menu->popup(table->viewport()->mapToGlobal(pos));
        });
    }
    // The mouse's back and forward buttons, wherever they are pressed in the window.
    qApp->installEventFilter(this);
}

// A snapshot of the tab and of its page's state. Without a shown page the state is a default one,
// and restore() then sets the tab alone.
Place Navigator::here() const {
    const int tab = window_->tabs()->currentIndex();
    gui::ListPage* page = window_->shownPage();
    return {tab, page != nullptr ? page->state() : gui::PageState{}};
}

void Navigator::restore(const Place& place) {
    // The tab must change first, because the page to restore is then looked up as the shown one.
    window_->tabs()->setCurrentIndex(place.tab);
    if (gui::ListPage* page = window_->shownPage()) {
        page->restoreState(place.page);
        page->focusTable();
    }
    updateActions();
}

void Navigator::updateActions() {
    back_->setEnabled(history_.canGoBack());
    forward_->setEnabled(history_.canGoForward());
}

// Answers false, with history and tab untouched, when the list has no such record.
bool Navigator::goTo(svd::RecordKind kind, std::int64_t orderNr) {
    gui::ListPage* page = window_->page(kind);
    if (!page->list().hasRecord(orderNr)) return false;
    // Must come before the tab changes, since here() reads the shown page. It also empties the
    // Forward stack: after going back from C to B, a jump to D makes C unreachable by Forward.
    history_.recordJump(here());
    window_->tabs()->setCurrentWidget(page);
    const std::optional<bool> cleared = page->goToRecord(orderNr);
    // Only a value of true brings up the message, shown for eight seconds; no value and false are
    // treated alike.
    if (cleared.value_or(false)) {
        window_->statusBar()->showMessage(tr("The search and mode were cleared to show %1 %2")
                                              .arg(gui::shownTitle(svd::kindInfo(kind).singular))
                                              .arg(orderNr),
                                          8000);
    }
    updateActions();
    return true;
}

void Navigator::goBack() {
    // The present place goes onto the Forward stack as part of the same call. After a jump from
    // tab 0 to tab 2, Back restores tab 0 and Forward then leads to tab 2 again. With nothing to
    // go back to, the snapshot is dropped and the window stays as it is.
    if (const std::optional<Place> place = history_.back(here())) restore(*place);
}

void Navigator::goForward() {
    if (const std::optional<Place> place = history_.forward(here())) restore(*place);
}

void Navigator::clear() {
    history_.clear();
    updateActions();
}

// The row number is used directly as an index into the model's users, so the table must show a
// UserTableModel itself: with a sorting proxy in between, the cast fails and nothing happens. The
// check against the row count covers an index that no longer fits the users.
void Navigator::followUser(const QTableView* usersTable, svd::RecordKind userKind, const QModelIndex& index) {
    const auto* model = qobject_cast<const gui::UserTableModel*>(usersTable->model());
    if (model == nullptr || !index.isValid()) return;
    const auto row = static_cast<std::size_t>(index.row());
    if (row >= model->users().rows().size()) return;
    goTo(userKind, model->users().rows()[row].orderNr);
}

void Navigator::followCurrentPart(gui::ListPage* page) {
    const QModelIndex current = page->recordTable()->currentIndex();
    if (!current.isValid()) return;
    // The visual cell is turned into a field, and the first link that comes from this field is
    // followed. A cell whose field links to nothing is ignored.
    const svd::FieldId column = page->recordModel()->columnAt(current.column());
    for (const lists::RecordLink& link : lists::linksOf(page->list(), static_cast<std::size_t>(current.row()))) {
        if (link.column == column) {
            goTo(link.kind, link.orderNr);
            return;
        }
    }
}

// The caller must see to the menu's deletion; until then `parent` owns it.
QMenu* Navigator::rowMenu(gui::ListPage* page, int row, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName("rowMenu");
    for (const lists::RecordLink& link : lists::linksOf(page->list(), static_cast<std::size_t>(row))) {
        // The lambda runs long after this loop has ended, so it captures copies of these two
        // values and not the link.
        const svd::RecordKind kind = link.kind;
        const std::int64_t orderNr = link.orderNr;
        menu->addAction(linkTitle(kind, QString::fromStdString(link.name)), this,
                        [this, kind, orderNr] { goTo(kind, orderNr); });
    }
    // Without links the menu holds Copy alone, with no separator above it.
    if (!menu->isEmpty()) menu->addSeparator();
    QTableView* table = page->recordTable();
    QAction* copy = menu->addAction(tr("Copy"), table, [table] { gui::copySelectedRows(table); });
    copy->setShortcut(QKeySequence::Copy);
    return menu;
}

// Installed on the application, this sees the events of all its objects, so the cheap test of the
// type comes first.
bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto button = static_cast<QMouseEvent*>(event)->button();
    if (button != Qt::BackButton && button != Qt::ForwardButton) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Qt offers a press to the native window object before the widget; that object is no QWidget
    // and is let through, so one press makes one step. Menus and dialogs are windows of their own
    // and are let through too.
    if (widget == nullptr || widget->window() != window_) return false;
    if (button == Qt::BackButton) {
        goBack();
    } else {
        goForward();
    }
    // The press is consumed even if there was nowhere to go, so the widget under the mouse does
    // not act on it as well.
    return true;
}

}  // namespace app
