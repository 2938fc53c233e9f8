/*
 * Keeps a list of observers behind one mutex and delivers posts to those that match by name and
 * sender. A post works in two steps: it copies the matching ids and handlers under the lock, then
 * looks each id up again just before calling its handler. The id is what ties registration,
 * removal and delivery together.
 */
#include "foundation/NotificationCenter.h"

#include <algorithm>

namespace foundation {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

NotificationCenter::ObserverId NotificationCenter::addObserver(std::string name, const void* object,
                                                               Handler handler) {
    const std::lock_guard lock(mutex_);
    // Ids count up and are not handed out again, so removing a stale id cannot hit a later
    // observer.
    const ObserverId id = nextId_++;
    // The handler is shared with the snapshots post() takes, so one that removes its own observer
    // stays alive until it returns.
    observers_.push_back({id, std::move(name), object, std::make_shared<const Handler>(std::move(handler))});
    return id;
}

void NotificationCenter::removeObserver(ObserverId id) {
    const std::lock_guard lock(mutex_);
    std::erase_if(observers_, [id](const Observer& observer) { return observer.id == id; });
}

std::shared_ptr<NotificationToken> NotificationCenter::observe(std::string name, const void* object,
                                                               Handler handler) {
    return std::make_shared<NotificationToken>(*this, addObserver(std::move(name), object, std::move(handler)));
}

void NotificationCenter::post(std::string_view name, const void* object) {
    // Handlers run without the lock held, so that they may post, observe or
    // remove observers themselves. One removed by an earlier handler of this
    // same post is skipped.
    std::vector<std::pair<ObserverId, std::shared_ptr<const Handler>>> matching;
    {
        const std::lock_guard lock(mutex_);
        for (const Observer& observer : observers_) {
            if (observer.name == name && (observer.object == nullptr || observer.object == object)) {
                matching.emplace_back(observer.id, observer.handler);
            }
        }
    }
    // Observers added by a handler from here on are not in the snapshot and first hear the next
    // post.
    const Notification notification{std::string(name), object};
    for (const auto& [id, handler] : matching) {
        bool stillRegistered = false;
        {
            const std::lock_guard lock(mutex_);
            stillRegistered = std::any_of(observers_.begin(), observers_.end(),
                                          [id = id](const Observer& observer) { return observer.id == id; });
        }
        if (stillRegistered) {
            (*handler)(notification);
        }
    }
}

std::size_t NotificationCenter::observerCount() const {
    const std::lock_guard lock(mutex_);
    return observers_.size();
}

}  // namespace foundation
