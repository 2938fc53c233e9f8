// Freeing what a search found away from the UI thread. Rows of the library's
// searches are made on a search thread; freeing many of them, or a block
// large enough that the allocator then tidies the memory of that thread,
// takes longer than a frame.
#pragma once

#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

namespace gui {

// Takes `doomed` and frees it on a thread of the global pool.
template <typename T>
void releaseElsewhere(T&& doomed) {
    static_assert(!std::is_lvalue_reference_v<T>, "releaseElsewhere takes what it frees: std::move it in");
    auto held = std::make_shared<std::decay_t<T>>(std::move(doomed));
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

}  // namespace gui
