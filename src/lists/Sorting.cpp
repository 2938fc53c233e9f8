/*
 * Derives the new keys from the old ones, leaving the caller's keys untouched.
 */
#include "lists/Sorting.h"

namespace lists {

SortKeys afterHeaderClick(const SortKeys& keys, svd::FieldId column) {
    if (!keys.empty() && keys.front().column == column) {
        SortKeys reversed = keys;
        reversed.front().ascending = !reversed.front().ascending;
        return reversed;
    }
    SortKeys result{{column, true}};
    // Clicking B with keys A, B descending gives B ascending, then A.
    std::copy_if(keys.begin(), keys.end(), std::back_inserter(result),
                 [column](const SortKey& key) { return key.column != column; });
    return result;
}

}  // namespace lists
