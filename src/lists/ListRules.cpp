// The list of one record kind: RecordList over the records of an SVDFile.
#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "lists/Duplicates.h"
#include "lists/RecordList.h"
#include "lists/RecordTraits.h"
#include "lists/TextMatching.h"

namespace lists {

namespace {

// The shown rows of one record kind, with everything that differs between kinds supplied by
// RecordTraits<Record>. rows_ points at records it does not own, and the selection lives in the
// model, so both can differ: a selected record may be hidden by the mode or a search. recompute
// builds the rows by filtering on the mode, then on the search texts, and then sorting; sortRows
// only reorders what is there. Rows are positions in rows_, whereas order numbers are file
// positions counted from 1, and most methods translate between the two.
template <typename Record>
class ListRules final : public RecordList {
public:
    using Traits = RecordTraits<Record>;
    using Records = std::vector<const Record*>;

    RecordKind kind() const override { return Traits::kind; }

    // The new model has to be in place before recompute, which reads it. The old rows point into
    // the former document and must go, and the group cache is refilled only when empty, so without
    // clearing it the old document's groups would be applied to the new records.
    void setDocument(std::shared_ptr<document::Model> model) override {
        model_ = std::move(model);
        resetState();
        rows_.clear();
        groups_.clear();
        recompute();
    }
    const std::shared_ptr<document::Model>& document() const override { return model_; }

    bool offersMode(DependencyMode mode) const override {
        if (mode != DependencyMode::inUse && mode != DependencyMode::notInUse) return true;
        return Traits::kind != RecordKind::registration;
    }

    std::size_t rowCount() const override { return rows_.size(); }
    // A row out of range throws here, while cell answers an empty Cell for it.
    std::int64_t orderNrAt(std::size_t row) const override { return rows_.at(row)->orderNr(); }
    Cell cell(std::size_t row, ColumnId column) const override {
        if (row >= rows_.size() || file() == nullptr) return {};
        return Traits::cell(*rows_[row], column, *file());
    }

    std::optional<std::int64_t> duplicateGroupAt(std::size_t row) const override {
        if (mode() != DependencyMode::duplicates || row >= rows_.size()) return std::nullopt;
        return groupOf(*rows_[row]);
    }
    bool alternateGroupAt(std::size_t row) const override { return row < shaded_.size() && shaded_[row]; }

    // Walks the shown rows, so the result is ascending and leaves out selected records that are
    // not shown. Records are matched by address, and the set spares a search through the selection
    // for every row.
    std::vector<std::size_t> selectedRows() const override {
        std::vector<std::size_t> rows;
        if (!model_) return rows;
        const Records& selected = Traits::selected(*model_);
        if (selected.empty()) return rows;
        const std::unordered_set<const Record*> chosen(selected.begin(), selected.end());
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (chosen.contains(rows_[row])) rows.push_back(row);
        }
        return rows;
    }

    // Rows may come in any order and with repeats, as they do from selectOrderNrs, and are put in
    // order first: 5, 2, 5 becomes 2, 5.
    void mergeSelection(std::span<const std::size_t> rows) override {
        if (!model_) return;
        std::vector<std::size_t> ascending(rows.begin(), rows.end());
        std::sort(ascending.begin(), ascending.end());
        ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
        document::mergeSelection<Record>(Traits::selected(*model_), rows_, ascending);
    }

    // Adds records to the selection by order number and returns the numbers the file has no record
    // for. A record that exists but is not shown is neither selected nor reported. Without a
    // document all numbers come back as missing.
    std::vector<std::int64_t> selectOrderNrs(std::span<const std::int64_t> orderNrs) override {
        std::vector<std::int64_t> missing;
        if (!model_ || file() == nullptr) return {orderNrs.begin(), orderNrs.end()};
        // Order numbers are positions in the file, so each is found directly.
        std::vector<std::size_t> rowOfRecord(Traits::all(*file()).size(), rows_.size());
        // Entries left at rows_.size() mean "not shown": with three shown rows, a 3 marks a hidden
        // record. Order number 7 is looked up at index 6.
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            rowOfRecord[static_cast<std::size_t>(rows_[row]->orderNr() - 1)] = row;
        }
        // The shown selection goes in along with the new rows, so that it is part of what is
        // merged.
        std::vector<std::size_t> picked = selectedRows();
        std::unordered_set<std::int64_t> seen;
        for (const std::int64_t orderNr : orderNrs) {
            if (!seen.insert(orderNr).second) continue;
            // This check has to come before the lookup below, since 0 or a number beyond the last
            // record would index outside the table.
            if (!hasRecord(orderNr)) {
                missing.push_back(orderNr);
                continue;
            }
            const std::size_t row = rowOfRecord[static_cast<std::size_t>(orderNr - 1)];
            if (row < rows_.size()) picked.push_back(row);
        }
        mergeSelection(picked);
        return missing;
    }

    // Counts hidden selected records too, so it can exceed the size of selectedRows.
    std::size_t selectionSize() const override { return model_ ? Traits::selected(*model_).size() : 0; }
    std::vector<std::int64_t> selectedOrderNrs() const override {
        std::vector<std::int64_t> numbers;
        if (!model_) return numbers;
        for (const Record* record : Traits::selected(*model_)) numbers.push_back(record->orderNr());
        return numbers;
    }

    // Gathers the users of the selected shown rows, each once however many rows share it. Take a
    // tone that registration 4 uses directly and that also sits in a live set used by
    // registrations 4 and 9: with live set registrations included, the result lists 4 and 9, and
    // onlyViaLiveSets holds just 9, because 4 is in the direct set.
    Users users(bool includeLiveSetRegistrations) const override {
        Users users;
        std::unordered_set<const svd::SVDRegistration*> registrations;
        std::unordered_set<const svd::SVDLiveSet*> liveSets;
        const auto addRegistrations = [&](svd::RecordRefs<svd::SVDRegistration> more) {
            for (const auto* registration : more) {
                if (registrations.insert(registration).second) users.registrations.push_back(registration);
            }
        };
        std::unordered_set<const svd::SVDRegistration*> direct;
        for (const std::size_t row : selectedRows()) {
            const Record& record = *rows_[row];
            addRegistrations(Traits::registrationUsers(record));
            for (const auto* registration : Traits::registrationUsers(record)) direct.insert(registration);
            for (const svd::SVDLiveSet* liveSet : Traits::liveSetUsers(record)) {
                if (liveSets.insert(liveSet).second) users.liveSets.push_back(liveSet);
                if (includeLiveSetRegistrations) addRegistrations(liveSet->registrations());
            }
        }
        // Sorting comes before the copy below, so onlyViaLiveSets takes over the same order.
        document::sortByOrderNr(users.registrations);
        document::sortByOrderNr(users.liveSets);
        users.includesLiveSetRegistrations = includeLiveSetRegistrations && Traits::kind == RecordKind::tone;
        if (users.includesLiveSetRegistrations) {
            std::copy_if(users.registrations.begin(), users.registrations.end(), std::back_inserter(users.onlyViaLiveSets),
                         [&direct](const svd::SVDRegistration* registration) { return !direct.contains(registration); });
        }
        return users;
    }

    // Searches row by row, because the rows may be sorted by a column other than the order number.
    std::optional<std::size_t> rowOf(std::int64_t orderNr) const override {
        const auto found = std::find_if(rows_.begin(), rows_.end(),
                                        [orderNr](const Record* record) { return record->orderNr() == orderNr; });
        if (found == rows_.end()) return std::nullopt;
        return static_cast<std::size_t>(found - rows_.begin());
    }

    // The lower bound matters by itself: 0 would pass the size test although numbering starts at
    // 1.
    bool hasRecord(std::int64_t orderNr) const override {
        return file() != nullptr && orderNr >= 1 &&
               static_cast<std::uint64_t>(orderNr) <= Traits::all(*file()).size();
    }

protected:
    // Returns whether the shown rows changed, in content or in order, and leaves rows_ alone when
    // they did not.
    bool recompute() override {
        Records records = admitted();
        for (std::size_t i = 0; i < searchFieldCount; ++i) {
            const std::string& text = searchTexts()[i];
            // An empty text does not filter. The others add up: a record must match each of them,
            // and one that lacks the searched name is dropped.
            if (text.empty()) continue;
            const SearchPattern pattern(text);
            const auto field = static_cast<SearchField>(i);
            std::erase_if(records, [&](const Record* record) {
                const std::optional<std::string_view> name = Traits::searchName(*record, field);
                return !name || !pattern.matches(*name);
            });
        }
        // rows_ is kept sorted, so the new rows must be sorted before the comparison, or equal
        // contents would look like a change.
        sortShown(records);
        if (records == rows_) return false;
        rows_ = std::move(records);
        shadeGroups();
        return true;
    }

    std::vector<std::size_t> sortRows() override {
        std::vector<std::size_t> moved = sortShown(rows_);
        // The shading depends on which rows are neighbours, so it is redone after each sort.
        shadeGroups();
        return moved;
    }

private:
    std::vector<std::size_t> sortShown(Records& records) {
        if (mode() != DependencyMode::duplicates) return sortByKeys(records, sortKeys(), compareColumn);
        // The members of a group share every name, so the name keys order
        // whole groups; an order-number key turns the order of the groups
        // and of their members.
        SortKeys nameKeys;
        std::copy_if(sortKeys().begin(), sortKeys().end(), std::back_inserter(nameKeys),
                     [](const SortKey& key) { return key.column != ColumnId::orderNr; });
        const auto orderKey = std::find_if(sortKeys().begin(), sortKeys().end(),
                                           [](const SortKey& key) { return key.column == ColumnId::orderNr; });
        // With groups 2 (records 2 and 7) and 3 (records 3 and 5) and no name keys, ascending
        // gives 2, 7, 3, 5 and descending gives 5, 3, 7, 2.
        const bool descending = orderKey != sortKeys().end() && !orderKey->ascending;
        return sortItems(records, [&](const Record* a, const Record* b) {
            if (const int byKeys = compareByKeys(nameKeys, a, b, compareColumn); byKeys != 0) return byKeys < 0;
            // Dereferenced unchecked, so every record here must have a group. admitted sees to
            // that in this mode, which means that after a switch to it recompute has to run before
            // sortRows.
            const std::int64_t groupA = *groupOf(*a);
            const std::int64_t groupB = *groupOf(*b);
            if (groupA != groupB) return descending ? groupA > groupB : groupA < groupB;
            return descending ? a->orderNr() > b->orderNr() : a->orderNr() < b->orderNr();
        });
    }

    // Alternating shading of the groups as they stand in the shown rows.
    void shadeGroups() {
        shaded_.clear();
        if (mode() != DependencyMode::duplicates) return;
        shaded_.reserve(rows_.size());
        bool shade = false;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // The shade flips wherever the group differs from the row above: groups 2, 2, 3, 3, 8,
            // 8 give false, false, true, true, false, false.
            if (row > 0 && groupOf(*rows_[row]) != groupOf(*rows_[row - 1])) shade = !shade;
            shaded_.push_back(shade);
        }
    }

    // The first order number of the record's group of identical records.
    std::optional<std::int64_t> groupOf(const Record& record) const {
        const auto& groups = duplicateGroupsOfKind();
        // Converts both ways between numbers from 1 and positions from 0: record 7 reads entry 6,
        // and an entry of 1 there means group 2.
        const auto index = static_cast<std::size_t>(record.orderNr() - 1);
        if (index >= groups.size() || !groups[index]) return std::nullopt;
        return static_cast<std::int64_t>(*groups[index]) + 1;
    }

    // Found once per document, when first needed.
    const std::vector<std::optional<std::size_t>>& duplicateGroupsOfKind() const {
        // An empty vector stands for "not yet found". That works because the result has one entry
        // per record, even when nothing is duplicated; a file without records is ruled out
        // separately.
        if (groups_.empty() && file() != nullptr && !Traits::all(*file()).empty()) {
            const auto& all = Traits::all(*file());
            groups_ = duplicateGroups(all.size(), [&](std::size_t i) { return all[i].bytes(); });
        }
        return groups_;
    }

    static int compareColumn(ColumnId column, const Record* a, const Record* b) {
        return compareSortValues(sortValue(*a, column), sortValue(*b, column));
    }

    // The records of the kind that the mode admits, in file order.
    Records admitted() const {
        Records records;
        if (!model_ || file() == nullptr) return records;
        if (mode() == DependencyMode::selected) {
            return Traits::selected(*model_);  // kept in order-number order, which is file order
        }
        const auto& all = Traits::all(*file());
        records.reserve(all.size());
        for (const Record& record : all) {
            const bool admit = [&] {
                if (mode() == DependencyMode::all) return true;
                if (mode() == DependencyMode::duplicates) return groupOf(record).has_value();
                // A record whose use is unknown has no value here and shows up in neither the
                // in-use nor the not-in-use list. For the latter the right-hand side is false, so
                // only records known to be unused pass.
                const std::optional<bool> used = Traits::inUse(record);
                return used.has_value() && *used == (mode() == DependencyMode::inUse);
            }();
            if (admit) records.push_back(&record);
        }
        return records;
    }

    std::shared_ptr<document::Model> model_;
    Records rows_;
    std::vector<bool> shaded_;
    // Mutable because const methods such as duplicateGroupAt fill it on first need.
    mutable std::vector<std::optional<std::size_t>> groups_;
};

}  // namespace

std::unique_ptr<RecordList> makeRecordList(RecordKind kind) {
    switch (kind) {
    case RecordKind::registration: return std::make_unique<ListRules<svd::SVDRegistration>>();
    case RecordKind::liveSet: return std::make_unique<ListRules<svd::SVDLiveSet>>();
    case RecordKind::tone: return std::make_unique<ListRules<svd::SVDTone>>();
    }
    // Reached only by a value that is none of the three kinds.
    return nullptr;
}

}  // namespace lists
