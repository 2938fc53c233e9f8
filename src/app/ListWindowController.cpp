/*
 * Builds a document window with one tab per described list, hands the document to the lists and
 * tears both down in order. The tab controller owns the list controllers, and their order matches
 * that of the tabs, so a tab index serves as an index into both. On each change of tab it moves
 * the active layout constraint from the old list to the new one. The window controller adds the
 * keyboard commands once the tabs exist, and fills title, lists and truncation note when a model
 * is loaded.
 */
#include "app/ListWindowController.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTabWidget>

#include "app/WindowDescription.h"

namespace app {

ListTabViewController::ListTabViewController(const platform::WindowDescription& description)
    : tabView_(new QTabWidget) {
    tabView_->setDocumentMode(true);
    for (const platform::ListViewDescription& list : description.lists) {
        auto controller = lists::makeListViewController(list);
        // The tab is added before the controller is moved into the vector, and both grow together;
        // this keeps tab i and items_[i] the same list.
        tabView_->addTab(controller->view(), list.tabTitle);
        items_.push_back(std::move(controller));
    }
    // The list shown first takes part in the layout; the others wait for their tab.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        items_[i]->breakingLayoutConstraint()->setActive(static_cast<int>(i) == tabView_->currentIndex());
    }
    // The signal names only the new tab, so the old one has to be remembered here for
    // tabWillChange().
    currentIndex_ = tabView_->currentIndex();
    connect(tabView_, &QTabWidget::currentChanged, this, [this](int index) {
        tabWillChange(currentIndex_, index);
        currentIndex_ = index;
        if (QWidget* window = tabView_->window(); window != nullptr && window->layout() != nullptr) {
            // Lays the window out at once with the newly active constraint, instead of waiting for
            // the layout's own event.
            window->layout()->activate();
        }
    });
}

void ListTabViewController::loadModel(const std::shared_ptr<document::Model>& model) {
    for (const auto& item : items_) {
        item->loadModel(model);
    }
}

// An index of -1, which QTabWidget gives when it has no current tab, is skipped on either side.
// The old constraint is released before the new one is set, so the two are not active together.
void ListTabViewController::tabWillChange(int from, int to) {
    if (from >= 0 && static_cast<std::size_t>(from) < items_.size()) {
        items_[static_cast<std::size_t>(from)]->breakingLayoutConstraint()->setActive(false);
    }
    if (to >= 0 && static_cast<std::size_t>(to) < items_.size()) {
        items_[static_cast<std::size_t>(to)]->breakingLayoutConstraint()->setActive(true);
    }
}

ListWindowController::ListWindowController() : window_(new platform::Window) {
    const platform::WindowDescription& description = documentWindowDescription();
    tabViewController_ = std::make_unique<ListTabViewController>(description);
    window_->setCentralWidget(tabViewController_->tabView());
    window_->resize(description.size);
    window_->setWindowTitle(emptyWindowTitle);
    // Comes last because it reads the tabs' count and titles to make their shortcuts.
    addKeyboardCommands();
}

void ListWindowController::addKeyboardCommands() {
    // Within the shown tab: Ctrl+F searches names, Ctrl+L goes to an order
    // number; Alt+1..3 choose a tab.
    QTabWidget* tabs = tabViewController_->tabView();
    // Evaluated at each trigger, so the commands follow the current tab; the answer is null when
    // no tab is current.
    const auto shownList = [this, tabs]() -> lists::SuperListViewController* {
        const int index = tabs->currentIndex();
        const auto& items = tabViewController_->tabViewItems();
        return index >= 0 && static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)].get()
                                                                            : nullptr;
    };
    auto* find = new QAction(QObject::tr("Search Names"), window_);
    find->setShortcut(QKeySequence::Find);
    QObject::connect(find, &QAction::triggered, window_, [shownList] {
        // A list may have no name search field, in which case the command does nothing.
        if (auto* list = shownList(); list != nullptr && list->nameSearchField() != nullptr) {
            list->nameSearchField()->setFocus(Qt::ShortcutFocusReason);
            list->nameSearchField()->selectAll();
        }
    });
    auto* goTo = new QAction(QObject::tr("Go to Order Number"), window_);
    goTo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    QObject::connect(goTo, &QAction::triggered, window_, [shownList] {
        if (auto* list = shownList()) {
            list->orderTextField()->setFocus(Qt::ShortcutFocusReason);
            list->orderTextField()->selectAll();
        }
    });
    // These actions are in no menu; a shortcut works only once its action has been added to a
    // widget.
    window_->addAction(find);
    window_->addAction(goTo);
    for (int i = 0; i < tabs->count(); ++i) {
        auto* choose = new QAction(tabs->tabText(i), window_);
        // Relies on the digit keys having consecutive codes: i = 0 gives Alt+1 and i = 2 gives
        // Alt+3. That holds up to nine tabs, as the code after Key_9 is no digit.
        choose->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + i)));
        QObject::connect(choose, &QAction::triggered, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
        window_->addAction(choose);
    }
}

ListWindowController::~ListWindowController() {
    // The window may be in the middle of closing; it goes at the next turn of
    // the event loop, after the list controllers that draw into it.
    tabViewController_.reset();
    window_->hide();
    window_->deleteLater();
}

std::shared_ptr<ListWindowController> ListWindowController::makeWindowController() {
    // The constructor is private, which rules out std::make_shared.
    return std::shared_ptr<ListWindowController>(new ListWindowController);
}

std::shared_ptr<ListWindowController> ListWindowController::makeWindowController(
    const std::shared_ptr<document::Model>& model) {
    auto controller = makeWindowController();
    controller->loadModel(model);
    return controller;
}

// A model without a file name leaves the title as it was. A null model changes neither title nor
// lists, yet still counts as loaded for hasLoadedModel().
void ListWindowController::loadModel(const std::shared_ptr<document::Model>& model) {
    if (model && model->fileName) {
        window_->setWindowTitle(QString::fromStdString(*model->fileName));
    }
    if (model) {
        tabViewController_->loadModel(model);
        if (model->openedSVDFile && model->openedSVDFile->isTruncated()) {
            truncationNote_ = new QLabel(
                QObject::tr("This backup ends early: only the records that lie wholly inside it are shown."));
            truncationNote_->setObjectName("truncationNote");
            window_->statusBar()->addWidget(truncationNote_);
        }
    }
    hasLoadedModel_ = true;
}

void ListWindowController::showWindow() {
    // show() alone does not bring forward a window that is already open, hence the raise and the
    // activation.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace app
