// Where a list page stands, so that it can be returned to: the whole
// selection of its kind, the applied search texts, the mode and the scroll
// position of the main table.
#pragma once

#include <cstdint>
#include <vector>

#include "lists/Vocabulary.h"

namespace gui {

struct PageState {
    std::vector<std::int64_t> selection;  // order numbers, ascending
    lists::SearchTexts searchTexts{};
    lists::DependencyMode mode = lists::DependencyMode::all;
    int scrollX = 0;
    int scrollY = 0;

    friend bool operator==(const PageState&, const PageState&) = default;
};

}  // namespace gui
