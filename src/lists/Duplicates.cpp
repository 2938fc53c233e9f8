#include "lists/Duplicates.h"

#include <algorithm>
#include <string_view>
#include <cstdint>

namespace lists {

namespace {

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<std::optional<std::size_t>> duplicateGroups(std::span<const std::span<const std::uint8_t>> records) {
    return duplicateGroups(records.size(), [&](std::size_t i) { return records[i]; });
}

std::vector<std::optional<std::size_t>> duplicateGroups(
    std::size_t count, const std::function<std::span<const std::uint8_t>(std::size_t)>& bytesOf) {
    std::vector<std::optional<std::size_t>> groups(count);
    // The positions ordered by content, equal contents by position: each run
    // of equal contents starts with its lowest position, which names the
    // group. Sorting positions costs a few bytes per record, where a table
    // keyed by content would cost some fifty.
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
    const auto content = [&](std::uint32_t i) { return asText(bytesOf(i)); };
    std::ranges::sort(order, [&](std::uint32_t a, std::uint32_t b) {
        const auto byContent = content(a) <=> content(b);
        return byContent != 0 ? byContent < 0 : a < b;
    });
    for (std::size_t start = 0; start < order.size();) {
        std::size_t end = start + 1;
        while (end < order.size() && content(order[end]) == content(order[start])) ++end;
        if (end - start > 1) {
            for (std::size_t i = start; i < end; ++i) groups[order[i]] = order[start];
        }
        start = end;
    }
    return groups;
}

}  // namespace lists
