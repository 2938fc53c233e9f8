// A small notification centre: observers register a handler for a notification
// name (optionally only from one sender) and every post calls the matching
// handlers synchronously, in registration order, on the posting thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

struct Notification {
    std::string name;
    // The sender, compared by identity only; null when the poster named none.
    const void* object = nullptr;
};

class NotificationToken;

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    using ObserverId = std::uint64_t;

    NotificationCenter() = default;
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // The process-wide centre.
    static NotificationCenter& defaultCenter();

    // Registers `handler` for notifications called `name`; with a non-null
    // `object`, only for those that sender posts. The id unregisters it.
    ObserverId addObserver(std::string name, const void* object, Handler handler);
    void removeObserver(ObserverId id);

    // As addObserver, tied to the returned token: releasing the last reference
    // to the token unregisters the handler.
    std::shared_ptr<NotificationToken> observe(std::string name, const void* object, Handler handler);

    void post(std::string_view name, const void* object = nullptr);

    std::size_t observerCount() const;

private:
    struct Observer {
        ObserverId id;
        std::string name;
        const void* object;
        std::shared_ptr<const Handler> handler;
    };

    mutable std::mutex mutex_;
    std::vector<Observer> observers_;
    ObserverId nextId_ = 1;
};

// Owns one observer registration; there is no empty token. Destroying it
// removes the observer from its centre, which must outlive the token.
class NotificationToken {
public:
    NotificationToken(NotificationCenter& notificationCenter, NotificationCenter::ObserverId token)
        : notificationCenter_(notificationCenter), token_(token) {}
    ~NotificationToken() { notificationCenter_.removeObserver(token_); }

    NotificationToken(const NotificationToken&) = delete;
    NotificationToken& operator=(const NotificationToken&) = delete;

    NotificationCenter& notificationCenter() const { return notificationCenter_; }
    NotificationCenter::ObserverId token() const { return token_; }

private:
    NotificationCenter& notificationCenter_;
    NotificationCenter::ObserverId token_;
};

}  // namespace foundation
