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

// Records of one kind, each once, handed back in order-number order. A
// record's order number is its position in its section, so the set is a
// table indexed by it: adding, asking and listing cost no hashing and no
// sorting, which matters with tens of thousands of records selected.
template <typename Record>
class OrderNrSet {
public:
    // `count`: how many records the kind has (the set grows past it if need be).
    explicit OrderNrSet(std::size_t count = 0) : records_(count, nullptr) {}

    // Answers whether `record` was not yet in the set.
    bool insert(const Record* record) {
        const std::size_t at = slot(record);
        if (at >= records_.size()) records_.resize(at + 1, nullptr);
        if (records_[at] != nullptr) return false;
        records_[at] = record;
        ++size_;
        return true;
    }
    bool contains(const Record* record) const {
        const std::size_t at = slot(record);
        return at < records_.size() && records_[at] != nullptr;
    }
    std::size_t size() const { return size_; }
    std::vector<const Record*> inOrder() const {
        std::vector<const Record*> records;
        records.reserve(size_);
        for (const Record* record : records_) {
            if (record != nullptr) records.push_back(record);
        }
        return records;
    }

private:
    static std::size_t slot(const Record* record) { return static_cast<std::size_t>(record->orderNr() - 1); }

    std::vector<const Record*> records_;
    std::size_t size_ = 0;
};

// Merges what a list shows selected into the stored selection: records the
// user sees and has deselected leave it, newly selected ones join it, and
// selected records the list does not show (hidden by a search or a mode)
// stay. The result is in order-number order.
template <typename Record>
void mergeSelection(std::vector<const Record*>& selected, std::span<const Record* const> tableData,
                    std::span<const std::size_t> selectedRows) {
    const std::size_t count = std::max(selected.size(), tableData.size());
    OrderNrSet<Record> picked(count);
    for (const std::size_t row : selectedRows) {
        if (row < tableData.size()) picked.insert(tableData[row]);
    }
    OrderNrSet<Record> merged = picked;
    // Only a selection that exists can lose shown records.
    if (!selected.empty()) {
        OrderNrSet<Record> shown(count);
        for (const Record* record : tableData) shown.insert(record);
        for (const Record* record : selected) {
            if (!shown.contains(record) || picked.contains(record)) merged.insert(record);
        }
    }
    selected = merged.inOrder();
}

}  // namespace document
