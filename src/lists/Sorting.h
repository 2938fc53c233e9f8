// Sorting a list by its columns: a list of sort keys, the primary first, each
// later key breaking the ties the earlier ones leave; equal rows keep their
// order. A header click makes its column primary.
#pragma once

#include <algorithm>
#include <cstdint>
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

// Sorts `items` stably by `less(a, b)`; answers where each item went: the
// new position of the item that was at position i.
template <typename Item, typename Less>
std::vector<std::size_t> sortItems(std::vector<Item>& items, Less less) {
    // Positions as 32 bits: a list holds far fewer than 2^32 rows, and the
    // sort's own buffer is half the size.
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return less(items[a], items[b]); });
    std::vector<std::size_t> newPosition(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) newPosition[order[i]] = static_cast<std::size_t>(i);
    // Item i takes the item at order[i]: each cycle of that permutation is
    // walked once, in place, and its positions marked done.
    constexpr std::uint32_t done = UINT32_MAX;
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == done || order[start] == start) continue;
        Item held = std::move(items[start]);
        std::size_t current = start;
        while (order[current] != start) {
            const std::size_t next = order[current];
            items[current] = std::move(items[next]);
            order[current] = done;
            current = next;
        }
        items[current] = std::move(held);
        order[current] = done;
    }
    return newPosition;
}

// The answer of the first key whose column tells `a` and `b` apart: <0 when
// `a` goes first, >0 when `b` does, 0 when no key tells them apart.
template <typename Item, typename Compare>
int compareByKeys(const SortKeys& keys, const Item& a, const Item& b, Compare compare) {
    for (const SortKey& key : keys) {
        const int result = compare(key.column, a, b);
        if (result != 0) return key.ascending ? result : -result;
    }
    return 0;
}

// Sorts `items` by `keys`, stably; `compare(column, a, b)` answers <0, 0 or >0
// for the ascending order of a column. Answers where each item went: the new
// position of the item that was at position i.
template <typename Item, typename Compare>
std::vector<std::size_t> sortByKeys(std::vector<Item>& items, const SortKeys& keys, Compare compare) {
    if (keys.empty()) {
        // Nothing to sort by: every item stays where it is.
        std::vector<std::size_t> same(items.size());
        std::iota(same.begin(), same.end(), std::size_t{0});
        return same;
    }
    return sortItems(items, [&](const Item& a, const Item& b) { return compareByKeys(keys, a, b, compare) < 0; });
}

}  // namespace lists
