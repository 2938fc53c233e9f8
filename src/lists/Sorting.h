// Sorting a list by its columns: a list of sort keys, the primary first, each
// later key breaking the ties the earlier ones leave; equal rows keep their
// order. A header click makes its column primary. Each row's value in each
// key is computed once per sort, then the values are sorted.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lists/NameOrder.h"
#include "svd/RecordSchema.h"

namespace lists {

struct SortKey {
    svd::FieldId column;
    bool ascending = true;

    friend bool operator==(const SortKey&, const SortKey&) = default;
};

using SortKeys = std::vector<SortKey>;

// The keys after a click on `column`'s header: a click on the primary column
// reverses it; any other column becomes the primary key, ascending, with the
// earlier keys behind it (without repeating the column).
SortKeys afterHeaderClick(const SortKeys& keys, svd::FieldId column);

// A row's value in a column, for sorting: absent, a number or a name.
using SortValue = std::variant<std::monostate, std::int64_t, std::string_view>;

// The same, ready for comparing: a name becomes its sort key. Absent sorts
// before any value, numbers before names (a column holds one or the other).
using SortKeyValue = std::variant<std::monostate, std::int64_t, std::string>;

inline SortKeyValue keyValueOf(const SortValue& value) {
    if (const auto* name = std::get_if<std::string_view>(&value)) return nameSortKey(*name);
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return std::monostate{};
}

// Moves `items` into `order` (the item that goes to position i is the one at
// order[i]); answers where each item went: the new position of the item that
// was at position i.
template <typename Item>
std::vector<std::size_t> permute(std::vector<Item>& items, std::vector<std::uint32_t> order) {
    std::vector<std::size_t> newPosition(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) newPosition[order[i]] = i;
    // Each cycle of the permutation is walked once, in place, and its
    // positions marked done.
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

// Sorts `items` stably by `ascending.size()` keys; `value(k, item)` is the
// item's SortValue in key k, asked once per item and key. Answers where each
// item went.
template <typename Item, typename Value>
std::vector<std::size_t> sortByValues(std::vector<Item>& items, const std::vector<bool>& ascending, Value value) {
    // Positions as 32 bits: a list holds far fewer than 2^32 rows.
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    if (ascending.empty()) return permute(items, std::move(order));
    std::vector<std::vector<SortKeyValue>> keys(ascending.size());
    for (std::size_t k = 0; k < ascending.size(); ++k) {
        keys[k].reserve(items.size());
        for (const Item& item : items) keys[k].push_back(keyValueOf(value(k, item)));
    }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            // One comparison per key, not one for equality and one for order.
            const std::strong_ordering order = keys[k][a] <=> keys[k][b];
            if (order == 0) continue;
            return ascending[k] ? order < 0 : order > 0;
        }
        return false;
    });
    return permute(items, std::move(order));
}

// Sorts `items` by `keys`, stably; `value(column, item)` is the item's
// SortValue in a column. Answers where each item went.
template <typename Item, typename Value>
std::vector<std::size_t> sortByKeys(std::vector<Item>& items, const SortKeys& keys, Value value) {
    std::vector<bool> ascending;
    for (const SortKey& key : keys) ascending.push_back(key.ascending);
    return sortByValues(items, ascending, [&](std::size_t k, const Item& item) { return value(keys[k].column, item); });
}

}  // namespace lists
