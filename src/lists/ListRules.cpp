#include "lists/ListRules.h"

#include <charconv>
#include <unordered_map>
#include <unordered_set>

#include "lists/TextMatching.h"

namespace lists {

template <typename Record>
void ListRules<Record>::loadModel(std::shared_ptr<document::Model> model) {
    model_ = std::move(model);
    svdFile_ = model_ ? model_->openedSVDFile.get() : nullptr;
    if (svdFile_ != nullptr) {
        tableData_ = allRecords();
    }
}

template <typename Record>
typename ListRules<Record>::Records ListRules<Record>::allRecords() const {
    Records records;
    if (svdFile_ != nullptr) {
        const auto& all = Traits::all(*svdFile_);
        records.reserve(all.size());
        for (const Record& record : all) {
            records.push_back(&record);
        }
    }
    return records;
}

template <typename Record>
std::optional<std::vector<std::size_t>> ListRules<Record>::selectionIndexes() const {
    if (!model_) {
        return std::nullopt;
    }
    std::unordered_map<const Record*, std::size_t> firstRow;
    for (std::size_t row = 0; row < tableData_.size(); ++row) {
        firstRow.emplace(tableData_[row], row);
    }
    std::vector<std::size_t> rows;
    for (const Record* record : Traits::selected(*model_)) {
        if (const auto found = firstRow.find(record); found != firstRow.end()) {
            rows.push_back(found->second);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

template <typename Record>
void ListRules<Record>::updateTableData(Records records, const foundation::SortDescriptors& descriptors) {
    tableData_ = std::move(records);
    sortRecords(tableData_, descriptors);
}

template <typename Record>
void ListRules<Record>::sortTableData(const foundation::SortDescriptors& descriptors) {
    sortRecords(tableData_, descriptors);
}

template <typename Record>
std::optional<typename ListRules<Record>::Records> ListRules<Record>::dependencyRecords(int tag,
                                                                                       bool ignoreFiltered) const {
    if (!model_) {
        return std::nullopt;
    }
    if (svdFile_ == nullptr) {
        return Records{};
    }
    const Records& selected = Traits::selected(*model_);
    const Records filtered = ignoreFiltered ? Records{} : Traits::filtered(*model_);
    const Records base = filtered.empty() ? allRecords() : filtered;
    Records result;
    switch (static_cast<DependencyMode>(tag)) {
    case DependencyMode::all:
        return base;
    case DependencyMode::selected:
        if (filtered.empty()) {
            return selected;
        }
        {
            const std::unordered_set<const Record*> chosen(selected.begin(), selected.end());
            std::copy_if(filtered.begin(), filtered.end(), std::back_inserter(result),
                         [&](const Record* record) { return chosen.contains(record); });
        }
        return result;
    case DependencyMode::inUse:
    case DependencyMode::notInUse: {
        const bool wanted = static_cast<DependencyMode>(tag) == DependencyMode::inUse;
        std::copy_if(base.begin(), base.end(), std::back_inserter(result), [&](const Record* record) {
            const std::optional<bool> used = Traits::inUse(*record);
            return used.has_value() && *used == wanted;
        });
        return result;
    }
    }
    return result;  // an unknown tag shows nothing
}

template <typename Record>
typename ListRules<Record>::Records ListRules<Record>::filterRecords(SearchField field, std::string_view text,
                                                                      Records records) const {
    const SearchPattern pattern(text);
    std::erase_if(records, [&](const Record* record) {
        const std::optional<std::string_view> name = Traits::searchName(*record, field);
        return !name || !pattern.matches(*name);
    });
    return records;
}

template <typename Record>
typename ListRules<Record>::Records ListRules<Record>::searchRecords(Records records, const SearchTexts& texts) const {
    for (std::size_t i = 0; i < searchFieldCount; ++i) {
        if (texts[i] && !texts[i]->empty()) {
            records = filterRecords(static_cast<SearchField>(i), *texts[i], std::move(records));
        }
    }
    return records;
}

template <typename Record>
void ListRules<Record>::storeFilteredRecords(const Records& records) {
    if (model_) {
        Traits::filtered(*model_) = records;
    }
}

template <typename Record>
bool ListRules<Record>::searchRefresh(int tag, const SearchTexts& texts,
                                      const foundation::SortDescriptors& descriptors) {
    std::optional<Records> records = dependencyRecords(tag, true);
    if (!records) {
        return false;
    }
    Records found = searchRecords(std::move(*records), texts);
    storeFilteredRecords(found);
    updateTableData(std::move(found), descriptors);
    return true;
}

template <typename Record>
bool ListRules<Record>::dependencyChanged(int tag, const foundation::SortDescriptors& descriptors) {
    std::optional<Records> records = dependencyRecords(tag, false);
    if (!records) {
        return false;
    }
    updateTableData(std::move(*records), descriptors);
    return true;
}

template <typename Record>
void ListRules<Record>::mergeSelection(std::span<const std::size_t> selectedRows) {
    if (model_) {
        document::mergeSelection<Record>(Traits::selected(*model_), tableData_, selectedRows);
    }
}

template <typename Record>
std::optional<Users> ListRules<Record>::collectUsers(bool includeLiveSetRegs) const {
    const std::optional<std::vector<std::size_t>> rows = selectionIndexes();
    if (!rows) {
        return std::nullopt;
    }
    Users users;
    std::unordered_set<const svd::SVDRegistration*> registrations;
    std::unordered_set<const svd::SVDLiveSet*> liveSets;
    const auto addRegistrations = [&](const std::vector<const svd::SVDRegistration*>& more) {
        for (const auto* registration : more) {
            if (registrations.insert(registration).second) users.registrations.push_back(registration);
        }
    };
    for (const std::size_t row : *rows) {
        const Record* record = tableData_[row];
        if constexpr (std::is_same_v<Record, svd::SVDLiveSet>) {
            addRegistrations(record->registrations());
        } else if constexpr (std::is_same_v<Record, svd::SVDTone>) {
            addRegistrations(record->registrations());
            for (const auto* liveSet : record->liveSets()) {
                if (liveSets.insert(liveSet).second) users.liveSets.push_back(liveSet);
                if (includeLiveSetRegs) addRegistrations(liveSet->registrations());
            }
        }
    }
    document::sortByOrderNr(users.registrations);
    document::sortByOrderNr(users.liveSets);
    return users;
}

template <typename Record>
std::optional<std::size_t> ListRules<Record>::rowForOrderNumber(std::string_view text) const {
    // An optional sign, then digits only, within the 64-bit range.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::int64_t number = 0;
    const std::string_view signedDigits = text.front() == '-' ? text : digits;
    const auto [end, error] = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), number);
    if (error != std::errc() || end != signedDigits.data() + signedDigits.size()) {
        return std::nullopt;
    }
    const auto found = std::find_if(tableData_.begin(), tableData_.end(),
                                    [number](const Record* record) { return record->orderNr() == number; });
    return static_cast<std::size_t>(found - tableData_.begin());
}

template <typename Record>
Cell ListRules<Record>::cell(std::size_t row, std::string_view column) const {
    if (row >= tableData_.size()) {
        return {};
    }
    return Traits::cell(*tableData_[row], column, svdFile_);
}

template class ListRules<svd::SVDRegistration>;
template class ListRules<svd::SVDLiveSet>;
template class ListRules<svd::SVDTone>;

}  // namespace lists
