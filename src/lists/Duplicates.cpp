#include "lists/Duplicates.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace lists {

namespace {

std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

std::vector<std::optional<std::size_t>> duplicateGroups(std::span<const std::span<const std::uint8_t>> records) {
    std::vector<std::optional<std::size_t>> groups(records.size());
    // The first record of each distinct content, keyed by the content itself:
    // the map hashes each record once and compares only on equal hashes.
    std::unordered_map<std::string_view, std::size_t> first;
    first.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto [found, inserted] = first.try_emplace(asText(records[i]), i);
        if (!inserted) {
            groups[found->second] = found->second;
            groups[i] = found->second;
        }
    }
    return groups;
}

}  // namespace lists
