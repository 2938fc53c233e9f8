/*
 * Checks that posts reach observers by name and sender, and that a registration lasts as long as
 * its token. observe hands out a shared token; once the last reference to it goes, the observer is
 * no longer called, even in the middle of a post.
 */
#include <gtest/gtest.h>

#include "foundation/NotificationCenter.h"

namespace {

using foundation::Notification;
using foundation::NotificationCenter;

TEST(NotificationCenter, DeliversByNameAndSender) {
    NotificationCenter center;
    int sender = 0;
    int other = 0;
    std::vector<std::string> seen;
    // A null sender matches posts from any sender, while &sender limits the handler to posts from
    // that address.
    auto any = center.observe("changed", nullptr, [&](const Notification& n) { seen.push_back("any:" + n.name); });
    auto mine = center.observe("changed", &sender, [&](const Notification&) { seen.push_back("mine"); });
    center.post("changed", &sender);
    center.post("changed", &other);
    center.post("closed", &sender);
    EXPECT_EQ(seen, (std::vector<std::string>{"any:changed", "mine", "any:changed"}));
}

TEST(NotificationCenter, ReleasingTheLastTokenReferenceUnregisters) {
    NotificationCenter center;
    int calls = 0;
    auto token = center.observe("ping", nullptr, [&](const Notification&) { ++calls; });
    auto copy = token;
    EXPECT_EQ(&token->notificationCenter(), &center);
    // The copy still holds the token, so the next post must arrive.
    token.reset();
    center.post("ping");
    EXPECT_EQ(calls, 1);
    copy.reset();
    center.post("ping");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(center.observerCount(), 0U);
}

TEST(NotificationCenter, HandlersMayRemoveObserversDuringAPost) {
    NotificationCenter center;
    int secondCalls = 0;
    std::shared_ptr<foundation::NotificationToken> second;
    // Drops the second token before its handler's turn, so post must notice removals between one
    // call and the next.
    auto first = center.observe("ping", nullptr, [&](const Notification&) { second.reset(); });
    second = center.observe("ping", nullptr, [&](const Notification&) { ++secondCalls; });
    center.post("ping");
    EXPECT_EQ(secondCalls, 0);
    // A handler may also drop its own registration.
    std::shared_ptr<foundation::NotificationToken> self;
    int selfCalls = 0;
    self = center.observe("once", nullptr, [&](const Notification&) {
        ++selfCalls;
        self.reset();
    });
    center.post("once");
    center.post("once");
    EXPECT_EQ(selfCalls, 1);
}

}  // namespace
