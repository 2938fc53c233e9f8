// Keeps each open document window's controller alive while its window is
// open, and lets go of it when the window announces that it closes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/NotificationCenter.h"

namespace platform {
class Window;
}

namespace app {

class ListWindowController;

struct ManagedWindow {
    std::shared_ptr<ListWindowController> windowController;
    platform::Window* window;
    std::shared_ptr<foundation::NotificationToken> closingSubscription;
};

class WindowService : public std::enable_shared_from_this<WindowService> {
public:
    // Registers `controller` until its window closes; absent (and nothing
    // registered) when the controller has no window.
    std::optional<ManagedWindow> addManagedWindow(std::shared_ptr<ListWindowController> controller);

    const std::vector<ManagedWindow>& managedWindows() const { return managedWindows_; }

    void handleWindowWillClose(const foundation::Notification& notification);

private:
    std::vector<ManagedWindow> managedWindows_;
};

}  // namespace app
