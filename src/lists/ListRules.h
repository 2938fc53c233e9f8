// The behaviour of one list, without any widget: the records shown, the
// dependency modes, searching, sorting, merging the selection into the
// document, collecting the users of the selection and the order-number jump.
// A list controller reads its widgets' state (selected rows, search texts,
// segment tag, sort descriptors, check box) and asks these rules.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/Model.h"
#include "foundation/SortDescriptor.h"
#include "lists/ListTypes.h"
#include "lists/RecordTraits.h"

namespace lists {

// Sorts records of one kind by descriptors naming that kind's keys.
template <typename Record>
void sortRecords(std::vector<const Record*>& records, const foundation::SortDescriptors& descriptors) {
    foundation::sortByDescriptors(records, descriptors, [](const std::string& key, const Record* a, const Record* b) {
        return compareSortValues(sortValue(*a, key), sortValue(*b, key));
    });
}

template <typename Record>
class ListRules {
public:
    using Traits = RecordTraits<Record>;
    using Records = std::vector<const Record*>;

    // Takes the window's document and shows every record of the kind, in file
    // order, neither sorted nor selected.
    void loadModel(std::shared_ptr<document::Model> model);

    const std::shared_ptr<document::Model>& model() const { return model_; }
    const svd::SVDFile* svdFile() const { return svdFile_; }
    const Records& tableData() const { return tableData_; }

    // The rows of the stored selection that are shown, ascending; absent
    // without a document.
    std::optional<std::vector<std::size_t>> selectionIndexes() const;

    // Shows `records` in the order of `descriptors`. The caller then selects
    // exactly the rows of selectionIndexes().
    void updateTableData(Records records, const foundation::SortDescriptors& descriptors);

    // Re-sorts the shown rows after a header click; the selection is not touched.
    void sortTableData(const foundation::SortDescriptors& descriptors);

    // The records of the mode with tag `tag`, from the last search result
    // unless `ignoreFiltered` (or there is none), else from the whole kind.
    std::optional<Records> dependencyRecords(int tag, bool ignoreFiltered) const;

    // `records` narrowed by every non-empty search field, in field order.
    Records searchRecords(Records records, const SearchTexts& texts) const;
    Records filterRecords(SearchField field, std::string_view text, Records records) const;
    void storeFilteredRecords(const Records& records);

    // A search run: the mode's records over the whole kind, narrowed by the
    // fields, stored as the search result and shown. False without a document.
    bool searchRefresh(int tag, const SearchTexts& texts, const foundation::SortDescriptors& descriptors);

    // A change of the dependency mode: the mode narrows the last search result.
    bool dependencyChanged(int tag, const foundation::SortDescriptors& descriptors);

    // Merges the table's selected rows into the document's selection of the kind.
    void mergeSelection(std::span<const std::size_t> selectedRows);

    // The users of the selected records that are shown; absent without a
    // document. With `includeLiveSetRegs`, a tone's users also include the
    // registrations of the live sets that play it.
    std::optional<Users> collectUsers(bool includeLiveSetRegs) const;

    // The row to scroll to for the order number typed as `text`: the first
    // row of that record, or the row count when none shows it. Absent when
    // the text is not a whole decimal number.
    std::optional<std::size_t> rowForOrderNumber(std::string_view text) const;

    // The cell of a main-table column for the record in `row`.
    Cell cell(std::size_t row, std::string_view column) const;

private:
    Records allRecords() const;

    std::shared_ptr<document::Model> model_;
    const svd::SVDFile* svdFile_ = nullptr;
    Records tableData_;
};

// Whether `key` is a sort key of the kind.
template <typename Record>
bool isSortKey(std::string_view key) {
    for (const std::string_view known : RecordTraits<Record>::sortKeys()) {
        if (known == key) return true;
    }
    return false;
}


extern template class ListRules<svd::SVDRegistration>;
extern template class ListRules<svd::SVDLiveSet>;
extern template class ListRules<svd::SVDTone>;

using RegistrationsListRules = ListRules<svd::SVDRegistration>;
using LiveSetsListRules = ListRules<svd::SVDLiveSet>;
using TonesListRules = ListRules<svd::SVDTone>;

}  // namespace lists
