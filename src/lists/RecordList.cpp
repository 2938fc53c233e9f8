/*
 * Builds the shown rows of one record kind as pointers to the document's records: the mode picks
 * records from the file, each search text narrows them, and the sort keys order what is left. The
 * mode, texts and keys live in the base class, whose setters store the new value first and then
 * call the virtual recompute or sortRows, which read it back. The selection is kept in the
 * document, so rows are translated to records and back whenever it is read or changed. A new list
 * stays empty until setDocument gives it a document.
 */
#include "lists/RecordList.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "lists/Duplicates.h"
#include "lists/RecordCells.h"
#include "lists/TextMatching.h"

namespace lists {

namespace {

// One instantiation serves each record kind; what differs between kinds comes from the schema of
// Record. Rows are indexes into rows_, while order numbers count from 1 in file order, so the two
// agree only by chance once the list is filtered or sorted.
template <typename Record>
class KindList final : public RecordList {
public:
    using Schema = svd::Schema<Record>;
    using Records = std::vector<const Record*>;

    svd::RecordKind kind() const override { return Schema::kind; }

    // The state is reset without a recompute of its own, so that the single recompute at the end
    // sees the new document together with the default mode, searches and keys.
    void setDocument(std::shared_ptr<document::Document> document) override {
        model_ = std::move(document);
        resetState();
        // recompute compares pointers with the old rows, so rows of the previous document must be
        // gone before it runs.
        rows_.clear();
        // An empty groups_ means "not computed yet"; kept, it would give the new document the
        // groups of the old one.
        groups_.clear();
        recompute();
    }
    const std::shared_ptr<document::Document>& document() const override { return model_; }

    // Only the two modes about use depend on the kind; the others are offered for every kind.
    bool offersMode(DependencyMode mode) const override {
        if (mode != DependencyMode::inUse && mode != DependencyMode::notInUse) return true;
        return svd::canBeUsed(Schema::kind);
    }

    std::size_t rowCount() const override { return rows_.size(); }
    // A row past the end throws here, whereas cell answers an empty cell for it.
    std::int64_t orderNrAt(std::size_t row) const override { return rows_.at(row)->orderNr(); }
    Cell cell(std::size_t row, svd::FieldId column) const override {
        if (row >= rows_.size()) return {};
        return recordCell(*rows_[row], column);
    }

    std::optional<std::int64_t> duplicateGroupAt(std::size_t row) const override {
        if (mode() != DependencyMode::duplicates || row >= rows_.size()) return std::nullopt;
        return groupOf(*rows_[row]);
    }
    bool alternateGroupAt(std::size_t row) const override { return row < shaded_.size() && shaded_[row]; }

    // Walks the rows rather than the selection, so the result is ascending whatever the sort
    // order, and selected records that are hidden drop out.
    std::vector<std::size_t> selectedRows() const override {
        std::vector<std::size_t> rows;
        if (!model_) return rows;
        const Records& selected = model_->template selected<Record>();
        if (selected.empty()) return rows;
        // Sized for the whole kind, since the selection may hold records that are not shown.
        document::OrderNrSet<Record> chosen(recordCount());
        for (const Record* record : selected) chosen.insert(record);
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            if (chosen.contains(rows_[row])) rows.push_back(row);
        }
        return rows;
    }

    // Changes the document's selection but does not recompute the rows: in mode "Selected" a
    // record that leaves the selection stays listed until the next recompute.
    void mergeSelection(std::span<const std::size_t> rows) override {
        // Rows in any order, repeats included: the merge takes each record once.
        if (model_) document::mergeSelection<Record>(model_->template selected<Record>(), rows_, rows);
    }

    // With rows showing records 2 and 5 of five, the numbers 5, 3, 9, 5 pick row 1 for the first
    // 5, pass over 3 because it is hidden, answer 9 as missing and skip the second 5. Without a
    // file every number given is answered as missing, repeats included.
    std::vector<std::int64_t> selectOrderNrs(std::span<const std::int64_t> orderNrs) override {
        std::vector<std::int64_t> missing;
        if (!model_ || file() == nullptr) return {orderNrs.begin(), orderNrs.end()};
        // Order numbers are positions in the file, so each is found directly.
        std::vector<std::size_t> rowOfRecord(Schema::records(*file()).size(), rows_.size());
        // Entries left at rows_.size(), which is no valid row, mark the records that are hidden.
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            rowOfRecord[static_cast<std::size_t>(rows_[row]->orderNr() - 1)] = row;
        }
        // The merge drops shown records that are not among the rows it gets, so the rows already
        // selected must be passed along with the new ones.
        std::vector<std::size_t> picked = selectedRows();
        std::unordered_set<std::int64_t> seen;
        for (const std::int64_t orderNr : orderNrs) {
            if (!seen.insert(orderNr).second) continue;
            // This check must come before the lookup below, which would index outside rowOfRecord
            // for 0 or a number past the last record.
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

    std::size_t selectionSize() const override { return model_ ? model_->template selected<Record>().size() : 0; }
    std::vector<std::int64_t> selectedOrderNrs() const override {
        std::vector<std::int64_t> numbers;
        if (!model_) return numbers;
        for (const Record* record : model_->template selected<Record>()) numbers.push_back(record->orderNr());
        return numbers;
    }

    // Collects users in sets over the whole file, so that a user shared by several selected
    // records appears once, and then reads them out in order-number order.
    Users users(bool includeLiveSetRegistrations) const override {
        Users users;
        if (file() == nullptr) return users;
        document::OrderNrSet<svd::SVDRegistration> registrations(svd::Schema<svd::SVDRegistration>::records(*file()).size());
        document::OrderNrSet<svd::SVDLiveSet> liveSets(svd::Schema<svd::SVDLiveSet>::records(*file()).size());
        for (const std::size_t row : selectedRows()) {
            const Record& record = *rows_[row];
            for (const svd::SVDRegistration* registration : Schema::registrationUsers(record)) {
                registrations.insert(registration);
            }
            for (const svd::SVDLiveSet* liveSet : Schema::liveSetUsers(record)) {
                // A live set's registrations are added with the live set, once.
                if (!liveSets.insert(liveSet) || !includeLiveSetRegistrations) continue;
                for (const svd::SVDRegistration* registration : liveSet->registrations()) registrations.insert(registration);
            }
        }
        users.registrations = registrations.inOrder();
        users.liveSets = liveSets.inOrder();
        // Only tones can be reached through live sets, so for other kinds the flag stays false and
        // viaLiveSets stays empty, even if the caller asked for them.
        users.includesLiveSetRegistrations = includeLiveSetRegistrations && Schema::kind == svd::RecordKind::tone;
        if (users.includesLiveSetRegistrations) {
            // Each registration's live sets among the users, in order-number order.
            std::unordered_map<const svd::SVDRegistration*, std::size_t> index;
            // Maps each registration to its position, because viaLiveSets runs parallel to
            // users.registrations.
            for (std::size_t i = 0; i < users.registrations.size(); ++i) index.emplace(users.registrations[i], i);
            // A registration that plays the tones only itself keeps an empty list here.
            users.viaLiveSets.resize(users.registrations.size());
            for (const svd::SVDLiveSet* liveSet : users.liveSets) {
                for (const svd::SVDRegistration* registration : liveSet->registrations()) {
                    // The lookup finds every registration, because the loop above added those of
                    // each live set. Live sets are visited one after the other, so repeats of one
                    // stand next to each other and comparing with the last entry is enough: a
                    // registration using live set 3 twice and 7 once gets 3, 7.
                    std::vector<const svd::SVDLiveSet*>& via = users.viaLiveSets[index.at(registration)];
                    // A registration playing a live set twice (upper and lower) names it once.
                    if (via.empty() || via.back() != liveSet) via.push_back(liveSet);
                }
            }
        }
        return users;
    }

    // Registrations and live sets are the only kinds of user; another userKind, or a row past the
    // end, gives an empty result.
    std::vector<std::int64_t> userOrderNrsAt(std::size_t row, svd::RecordKind userKind) const override {
        std::vector<std::int64_t> numbers;
        if (row >= rows_.size()) return numbers;
        if (userKind == svd::RecordKind::registration) numbers = orderNrsOf(Schema::registrationUsers(*rows_[row]));
        if (userKind == svd::RecordKind::liveSet) numbers = orderNrsOf(Schema::liveSetUsers(*rows_[row]));
        // A user that plays the record twice (two layers, upper and lower) is named once.
        std::ranges::sort(numbers);
        // unique removes only neighbouring repeats, which is why the numbers are sorted first: 7,
        // 3, 7 becomes 3, 7, 7 and then 3, 7.
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        return numbers;
    }

    // Searches row by row, since the rows may be filtered and in any order.
    std::optional<std::size_t> rowOf(std::int64_t orderNr) const override {
        const auto found = std::find_if(rows_.begin(), rows_.end(),
                                        [orderNr](const Record* record) { return record->orderNr() == orderNr; });
        if (found == rows_.end()) return std::nullopt;
        return static_cast<std::size_t>(found - rows_.begin());
    }

    // Zero has to be refused explicitly, as it would pass the comparison with the count.
    bool hasRecord(std::int64_t orderNr) const override {
        return file() != nullptr && orderNr >= 1 &&
               static_cast<std::uint64_t>(orderNr) <= Schema::records(*file()).size();
    }

protected:
    // Starts from the whole kind each time, so a shorter search text brings records back. Several
    // search texts must all match.
    bool recompute() override {
        Records records = admitted();
        // The index is also the numeric value of the SearchField.
        for (std::size_t i = 0; i < svd::searchFieldCount; ++i) {
            const std::string& text = searchTexts()[i];
            if (text.empty()) continue;
            const svd::FieldInfo* field = svd::fieldSearchedBy(Schema::kind, static_cast<svd::SearchField>(i));
            if (field == nullptr) {
                // A search of a field the kind does not have matches nothing.
                records.clear();
                break;
            }
            const SearchPattern pattern(text);
            std::erase_if(records, [&](const Record* record) {
                const SortValue value = sortValue(*record, field->id);
                // A record whose value is absent or a number has no text to search and is removed.
                const auto* name = std::get_if<std::string_view>(&value);
                return name == nullptr || !pattern.matches(*name);
            });
        }
        sortShown(records);
        // Equal means the same records in the same order, so a mere change of order counts as a
        // change.
        if (records == rows_) return false;
        rows_ = std::move(records);
        // Reads rows_, so it must follow the assignment.
        shadeGroups();
        return true;
    }

    // The groups may have changed places, so their shading is worked out again after the sort.
    std::vector<std::size_t> sortRows() override {
        std::vector<std::size_t> moved = sortShown(rows_);
        shadeGroups();
        return moved;
    }

private:
    // Sorts the given records in place and answers where each went. In mode "Duplicates" it puts
    // two keys after the name keys, the group and the member. If records 4 and 9 form one group
    // and 5 and 8 another, all with the same name, the group key gives 4, 9, 5, 8 and keeps each
    // group together.
    std::vector<std::size_t> sortShown(Records& records) {
        const auto value = [](svd::FieldId column, const Record* record) { return sortValue(*record, column); };
        if (mode() != DependencyMode::duplicates) return sortByKeys(records, sortKeys(), value);
        // The members of a group share every name, so the name keys order
        // whole groups; an order-number key turns the order of the groups
        // and of their members.
        SortKeys nameKeys;
        std::copy_if(sortKeys().begin(), sortKeys().end(), std::back_inserter(nameKeys),
                     [](const SortKey& key) { return key.column != svd::FieldId::orderNr; });
        const auto orderKey = std::find_if(sortKeys().begin(), sortKeys().end(),
                                           [](const SortKey& key) { return key.column == svd::FieldId::orderNr; });
        // Without an order-number key, groups and members run ascending.
        const bool ascending = orderKey == sortKeys().end() || orderKey->ascending;
        std::vector<bool> orders;
        for (const SortKey& key : nameKeys) orders.push_back(key.ascending);
        orders.push_back(ascending);  // the group
        orders.push_back(ascending);  // the member
        // The index k follows the layout of orders: the name keys first, then the group, then the
        // order number. With one name key, k is 0, 1 and 2 for these.
        return sortByValues(records, orders, [&](std::size_t k, const Record* record) -> SortValue {
            if (k < nameKeys.size()) return sortValue(*record, nameKeys[k].column);
            // The group is present, because in this mode admitted keeps only records that have
            // one.
            if (k == nameKeys.size()) return *groupOf(*record);
            return record->orderNr();
        });
    }

    // Alternating shading of the groups as they stand in the shown rows.
    void shadeGroups() {
        shaded_.clear();
        if (mode() != DependencyMode::duplicates) return;
        shaded_.reserve(rows_.size());
        bool shade = false;
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            // The shade flips where the group differs from that of the row above: groups 4, 4, 5,
            // 5, 9 give false, false, true, true, false.
            if (row > 0 && groupOf(*rows_[row]) != groupOf(*rows_[row - 1])) shade = !shade;
            shaded_.push_back(shade);
        }
    }

    // The first order number of the record's group of identical records.
    std::optional<std::int64_t> groupOf(const Record& record) const {
        const auto& groups = duplicateGroupsOfKind();
        const auto index = static_cast<std::size_t>(record.orderNr() - 1);
        if (index >= groups.size() || !groups[index]) return std::nullopt;
        // Stored groups are zero-based indexes; adding 1 turns index 3 into order number 4.
        return static_cast<std::int64_t>(*groups[index]) + 1;
    }

    // Found once per document, when first needed.
    const std::vector<std::optional<std::size_t>>& duplicateGroupsOfKind() const {
        // The result is kept until setDocument clears it. A kind without records has nothing to
        // compute.
        if (groups_.empty() && file() != nullptr && !Schema::records(*file()).empty()) {
            const auto& all = Schema::records(*file());
            groups_ = duplicateGroups(all.size(), [&](std::size_t i) { return all[i].bytes(); });
        }
        return groups_;
    }

    // How many records the kind has.
    std::size_t recordCount() const { return file() != nullptr ? Schema::records(*file()).size() : 0; }

    // The records of the kind that the mode admits, in file order.
    Records admitted() const {
        Records records;
        if (!model_ || file() == nullptr) return records;
        if (mode() == DependencyMode::selected) {
            return model_->template selected<Record>();  // kept in order-number order, which is file order
        }
        const auto& all = Schema::records(*file());
        records.reserve(all.size());
        for (const Record& record : all) {
            const bool admit = [&] {
                if (mode() == DependencyMode::all) return true;
                if (mode() == DependencyMode::duplicates) return groupOf(record).has_value();
                const std::optional<bool> used = svd::inUse(record);
                // A record with no answer about its use is admitted by neither mode. An unused one
                // gives false, which equals the right side only when the mode is not "In use".
                return used.has_value() && *used == (mode() == DependencyMode::inUse);
            }();
            if (admit) records.push_back(&record);
        }
        return records;
    }

    // Shared ownership keeps the document alive while rows_ points to its records.
    std::shared_ptr<document::Document> model_;
    Records rows_;
    std::vector<bool> shaded_;
    // Mutable because const methods fill it on first need.
    mutable std::vector<std::optional<std::size_t>> groups_;
};

}  // namespace

// The visitor's pointer serves only to carry the record type; its value is not used.
std::unique_ptr<RecordList> makeRecordList(svd::RecordKind kind) {
    return svd::visitKind(kind, []<typename Record>(const Record*) -> std::unique_ptr<RecordList> {
        return std::make_unique<KindList<Record>>();
    });
}

// The mode is stored before recompute, which reads it through mode().
bool RecordList::setMode(DependencyMode mode) {
    if (mode == mode_) return false;
    mode_ = mode;
    return recompute();
}

bool RecordList::setSearchText(svd::SearchField field, std::string_view text) {
    std::string& current = searchTexts_[static_cast<std::size_t>(field)];
    if (current == text) return false;
    current = text;
    return recompute();
}

// Replaces all the texts with a single recompute, where setting them one by one would recompute
// for each change.
bool RecordList::setSearchTexts(const SearchTexts& texts) {
    if (texts == searchTexts_) return false;
    searchTexts_ = texts;
    return recompute();
}

// An empty optional means the keys were the same; otherwise the vector comes from sortRows. The
// set of rows stays as it is, so a sort is enough.
std::optional<std::vector<std::size_t>> RecordList::setSortKeys(const SortKeys& keys) {
    if (keys == sortKeys_) return std::nullopt;
    sortKeys_ = keys;
    return sortRows();
}

}  // namespace lists
