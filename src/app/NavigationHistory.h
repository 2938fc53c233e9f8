// Back and Forward through the jumps of one window: each jump records where
// the window stood (the tab and its page's state), and going back restores
// exactly that, keeping where it left for Forward.
#pragma once

#include <optional>
#include <vector>

#include "gui/PageState.h"

namespace app {

struct Place {
    int tab = 0;
    gui::PageState page;

    friend bool operator==(const Place&, const Place&) = default;
};

class NavigationHistory {
public:
    // Before a jump from `here`: Forward is forgotten.
    void recordJump(const Place& here);
    // Where Back leads from `here` (which Forward then returns to), if anywhere.
    std::optional<Place> back(const Place& here);
    std::optional<Place> forward(const Place& here);

    bool canGoBack() const { return !back_.empty(); }
    bool canGoForward() const { return !forward_.empty(); }
    void clear();

private:
    std::vector<Place> back_;
    std::vector<Place> forward_;
};

}  // namespace app
