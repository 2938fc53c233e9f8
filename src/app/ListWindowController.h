// The controller of one document window: its title, its three tabs, and the
// document it shows.
#pragma once

#include <QObject>

#include <memory>
#include <vector>

#include "document/Model.h"
#include "lists/ListViewControllers.h"
#include "platform/Window.h"

class QLabel;
class QTabWidget;

namespace app {

inline constexpr const char* emptyWindowTitle = "Open a Jupiter-80/50 SVD file";

// The window's content: one tab per list.
class ListTabViewController : public QObject {
    Q_OBJECT
public:
    explicit ListTabViewController(const platform::WindowDescription& description);

    QTabWidget* tabView() const { return tabView_; }
    const std::vector<std::unique_ptr<lists::SuperListViewController>>& tabViewItems() const { return items_; }

    // Hands the one document to every list.
    void loadModel(const std::shared_ptr<document::Model>& model);

private:
    // Only the shown list's layout constraint takes part in the layout.
    void tabWillChange(int from, int to);

    QTabWidget* tabView_;
    std::vector<std::unique_ptr<lists::SuperListViewController>> items_;
    int currentIndex_ = 0;
};

class ListWindowController {
public:
    // A window built from the document window's description, empty or showing `model`.
    static std::shared_ptr<ListWindowController> makeWindowController();
    static std::shared_ptr<ListWindowController> makeWindowController(const std::shared_ptr<document::Model>& model);

    ~ListWindowController();
    ListWindowController(const ListWindowController&) = delete;
    ListWindowController& operator=(const ListWindowController&) = delete;

    platform::Window* window() const { return window_; }
    ListTabViewController* tabViewController() const { return tabViewController_.get(); }
    bool hasLoadedModel() const { return hasLoadedModel_; }

    void loadModel(const std::shared_ptr<document::Model>& model);
    void showWindow();

private:
    ListWindowController();
    void addKeyboardCommands();

    platform::Window* window_;
    std::unique_ptr<ListTabViewController> tabViewController_;
    QLabel* truncationNote_ = nullptr;
    bool hasLoadedModel_ = false;
};

}  // namespace app
