// Work away from the UI thread: loading, indexing, exports, and freeing what
// a search found.
#pragma once

#include <QThreadPool>

#include <memory>
#include <type_traits>
#include <utility>

namespace gui {

// The threads of this program's own work. Not Qt's global pool: Qt's raster
// painting spreads large fills over that one and waits for them, so a long
// job there holds the painting of every window until a thread is free.
QThreadPool& workThreads();

// Takes `doomed` and frees it on a work thread. Rows of the library's
// searches are made on a search thread; freeing many of them, or a block
// large enough that the allocator then tidies the memory of that thread,
// takes longer than a frame.
template <typename T>
void releaseElsewhere(T&& doomed) {
    static_assert(!std::is_lvalue_reference_v<T>, "releaseElsewhere takes what it frees: std::move it in");
    auto held = std::make_shared<std::decay_t<T>>(std::move(doomed));
    workThreads().start([held = std::move(held)]() mutable { held.reset(); });
}

}  // namespace gui
