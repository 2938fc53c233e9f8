// Sorting a list by its columns: a list of sort keys, the primary first, each
// later key breaking the ties the earlier ones leave; equal rows keep their
// order. A header click makes its column primary.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "lists/Vocabulary.h"

namespace lists {

struct SortKey {
    ColumnId column;
    bool ascending = true;

    friend bool operator==(const SortKey&, const SortKey&) = default;
};

using SortKeys = std::vector<SortKey>;

// The keys after a click on `column`'s header: a click on the primary column
// reverses it; any other column becomes the primary key, ascending, with the
// earlier keys behind it (without repeating the column).
SortKeys afterHeaderClick(const SortKeys& keys, ColumnId column);

// Sorts `items` by `keys`, stably; `compare(column, a, b)` answers <0, 0 or >0
// for the ascending order of a column. Answers where each item went: the new
// position of the item that was at position i.
template <typename Item, typename Compare>
std::vector<std::size_t> sortByKeys(std::vector<Item>& items, const SortKeys& keys, Compare compare) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!keys.empty()) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            for (const SortKey& key : keys) {
                const int result = compare(key.column, items[a], items[b]);
                if (result != 0) return key.ascending ? result < 0 : result > 0;
            }
            return false;
        });
    }
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    std::vector<std::size_t> newPosition(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(items[order[i]]));
        newPosition[order[i]] = i;
    }
    items = std::move(sorted);
    return newPosition;
}

}  // namespace lists
