// Checks on the JSON that svd-tool prints, read back with nlohmann-json.
#pragma once

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace svdtest {

// Whether every object in `value`, however deep, has its members in sorted
// key order, the order every JSON output keeps.
inline bool keysSorted(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string previous;
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if ((!first && key <= previous) || !keysSorted(member)) return false;
            previous = key;
            first = false;
        }
        return true;
    }
    if (value.is_array()) {
        return std::all_of(value.begin(), value.end(), [](const auto& element) { return keysSorted(element); });
    }
    return true;
}

}  // namespace svdtest
