// The document of one window: the opened file, the name it was opened under,
// and per record kind the user's selection. The lists hold records of the
// file by identity, never copies.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "svd/SVDFile.h"

namespace document {

struct Document {
    std::optional<std::string> fileName;
    std::unique_ptr<const svd::SVDFile> openedSVDFile;

    std::vector<const svd::SVDRegistration*> selectedRegistrations;
    std::vector<const svd::SVDLiveSet*> selectedLiveSets;
    std::vector<const svd::SVDTone*> selectedTones;

    // The selection of `Record`'s kind.
    template <typename Record>
    std::vector<const Record*>& selected() {
        if constexpr (std::is_same_v<Record, svd::SVDRegistration>) {
            return selectedRegistrations;
        } else if constexpr (std::is_same_v<Record, svd::SVDLiveSet>) {
            return selectedLiveSets;
        } else {
            return selectedTones;
        }
    }
};

template <typename Record>
void sortByOrderNr(std::vector<const Record*>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record* a, const Record* b) { return a->orderNr() < b->orderNr(); });
}

// Merges what a list shows selected into the stored selection: records the
// user sees and has deselected leave it, newly selected ones join it, and
// selected records the list does not show (hidden by a search or a mode)
// stay. The result is in order-number order.
template <typename Record>
void mergeSelection(std::vector<const Record*>& selected, std::span<const Record* const> tableData,
                    std::span<const std::size_t> selectedRows) {
    std::vector<const Record*> picked;
    for (const std::size_t row : selectedRows) {
        if (row < tableData.size()) {
            picked.push_back(tableData[row]);
        }
    }
    const std::unordered_set<const Record*> pickedSet(picked.begin(), picked.end());
    // Only a selection that exists can lose shown records.
    const std::unordered_set<const Record*> shown =
        selected.empty() ? std::unordered_set<const Record*>() : std::unordered_set(tableData.begin(), tableData.end());
    std::unordered_set<const Record*> kept;
    std::vector<const Record*> merged;
    for (const Record* record : selected) {
        const bool deselected = shown.contains(record) && !pickedSet.contains(record);
        if (!deselected && kept.insert(record).second) {
            merged.push_back(record);
        }
    }
    for (const Record* record : picked) {
        if (kept.insert(record).second) {
            merged.push_back(record);
        }
    }
    sortByOrderNr(merged);
    selected = std::move(merged);
}

}  // namespace document
