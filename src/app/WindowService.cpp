#include "app/WindowService.h"

#include "app/ListWindowController.h"
#include "platform/Window.h"

namespace app {

std::optional<ManagedWindow> WindowService::addManagedWindow(std::shared_ptr<ListWindowController> controller) {
    platform::Window* window = controller ? controller->window() : nullptr;
    if (window == nullptr) {
        return std::nullopt;
    }
    // The handler holds the service weakly: after the service is gone it does nothing.
    std::weak_ptr<WindowService> service = weak_from_this();
    auto token = foundation::NotificationCenter::defaultCenter().observe(
        std::string(platform::windowWillCloseNotification), window,
        [service](const foundation::Notification& notification) {
            if (const auto alive = service.lock()) alive->handleWindowWillClose(notification);
        });
    managedWindows_.push_back({std::move(controller), window, std::move(token)});
    return managedWindows_.back();
}

void WindowService::handleWindowWillClose(const foundation::Notification& notification) {
    if (notification.object == nullptr) return;
    // Taken out first, released after: releasing a controller may post or
    // observe notifications itself.
    std::vector<ManagedWindow> closing;
    std::erase_if(managedWindows_, [&](ManagedWindow& entry) {
        if (entry.window != notification.object) return false;
        closing.push_back(std::move(entry));
        return true;
    });
}

}  // namespace app
