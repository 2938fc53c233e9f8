// Sorting collections by named keys: a descriptor names a key and a
// direction; a list of descriptors sorts by the first, and each later one
// breaks the ties the earlier ones leave. Equal elements keep their order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace foundation {

struct SortDescriptor {
    std::string key;
    bool ascending = true;

    friend bool operator==(const SortDescriptor&, const SortDescriptor&) = default;
};

using SortDescriptors = std::vector<SortDescriptor>;

// Sorts `elements` by `descriptors`. `compareKey(key, a, b)` answers <0, 0 or
// >0 for the ascending order of `key`; a key it does not know should answer 0.
template <typename Element, typename CompareKey>
void sortByDescriptors(std::vector<Element>& elements, const SortDescriptors& descriptors, CompareKey compareKey) {
    if (descriptors.empty()) {
        return;
    }
    std::stable_sort(elements.begin(), elements.end(), [&](const Element& a, const Element& b) {
        for (const SortDescriptor& descriptor : descriptors) {
            const int order = compareKey(descriptor.key, a, b);
            if (order != 0) {
                return descriptor.ascending ? order < 0 : order > 0;
            }
        }
        return false;
    });
}

}  // namespace foundation
