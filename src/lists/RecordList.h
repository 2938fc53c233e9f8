// One list of a document: the records of one kind that its mode admits and
// its search texts match, in the order of its sort keys, with the document's
// selection of that kind and the users of the selected records. The window's
// tabs and svd-tool list both drive a RecordList; it knows no widget.
//
// The shown rows are always the records of the kind that the mode admits
// (over the whole kind) and that match every non-empty search text. Nothing
// else is remembered between mode changes and searches. In mode "Duplicates"
// each group of identical records stands together: the sort keys order the
// groups (whose members share every name), then the group's first order
// number, then the order number.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "document/Document.h"
#include "lists/Sorting.h"
#include "lists/Vocabulary.h"

namespace lists {

// Who uses the shown selected records, each once, in order-number order.
struct Users {
    std::vector<const svd::SVDRegistration*> registrations;
    std::vector<const svd::SVDLiveSet*> liveSets;
    // Whether `registrations` include those of the live sets that play the
    // selected tones; if so, for each of `registrations` (at the same index)
    // the live sets among `liveSets` it plays them through, in order-number
    // order; none for a registration that plays the tones only itself.
    bool includesLiveSetRegistrations = false;
    std::vector<std::vector<const svd::SVDLiveSet*>> viaLiveSets;
};

// The order numbers of `records` (pointers to records), in their order.
template <typename Records>
std::vector<std::int64_t> orderNrsOf(const Records& records) {
    std::vector<std::int64_t> numbers;
    numbers.reserve(std::size(records));
    for (const auto* record : records) numbers.push_back(record->orderNr());
    return numbers;
}

class RecordList {
public:
    virtual ~RecordList() = default;

    virtual svd::RecordKind kind() const = 0;

    // Takes the window's document: every record of the kind, in file order,
    // mode "All", no search, unsorted. Null leaves the list empty.
    virtual void setDocument(std::shared_ptr<document::Document> document) = 0;
    virtual const std::shared_ptr<document::Document>& document() const = 0;
    const svd::SVDFile* file() const { return document() ? document()->openedSVDFile.get() : nullptr; }

    DependencyMode mode() const { return mode_; }
    const SearchTexts& searchTexts() const { return searchTexts_; }
    const SortKeys& sortKeys() const { return sortKeys_; }

    // Whether the mode can admit any record: registrations are never in use
    // nor unused.
    virtual bool offersMode(DependencyMode mode) const = 0;

    // Change the state; each answers whether the shown rows changed (the set
    // of records or their order). Setting a value it already has does nothing.
    bool setMode(DependencyMode mode);
    bool setSearchText(svd::SearchField field, std::string_view text);
    bool setSearchTexts(const SearchTexts& texts);
    // Re-sorts the shown rows; answers where each row went (its new row), or
    // nothing when the keys did not change.
    std::optional<std::vector<std::size_t>> setSortKeys(const SortKeys& keys);

    // The shown rows.
    virtual std::size_t rowCount() const = 0;
    virtual std::int64_t orderNrAt(std::size_t row) const = 0;
    virtual Cell cell(std::size_t row, svd::FieldId column) const = 0;

    // In mode "Duplicates": the first order number of the row's group of
    // identical records; nothing in other modes.
    virtual std::optional<std::int64_t> duplicateGroupAt(std::size_t row) const = 0;
    // In mode "Duplicates": whether the row's group is the second, fourth...
    // group of the shown rows, for alternating shading.
    virtual bool alternateGroupAt(std::size_t row) const = 0;

    // The rows of the stored selection that are shown, ascending.
    virtual std::vector<std::size_t> selectedRows() const = 0;
    // Merges the rows the user has selected (in any order) into the stored
    // selection: shown records not among them leave it, hidden ones stay.
    virtual void mergeSelection(std::span<const std::size_t> rows) = 0;
    // Selects records by order number, as if picked in the list as it is;
    // answers the numbers that name no record of the kind.
    virtual std::vector<std::int64_t> selectOrderNrs(std::span<const std::int64_t> orderNrs) = 0;
    virtual std::size_t selectionSize() const = 0;
    // The whole stored selection, shown or not, ascending.
    virtual std::vector<std::int64_t> selectedOrderNrs() const = 0;

    // The users of the selected records that are shown. With
    // `includeLiveSetRegistrations`, a tone's users also include the
    // registrations of the live sets that play it.
    virtual Users users(bool includeLiveSetRegistrations) const = 0;

    // The order numbers of the records of `userKind` that use the record of
    // `row`, ascending, each once: its own users, as the tables of users list them.
    virtual std::vector<std::int64_t> userOrderNrsAt(std::size_t row, svd::RecordKind userKind) const = 0;

    // The row that shows the record `orderNr`, if shown.
    virtual std::optional<std::size_t> rowOf(std::int64_t orderNr) const = 0;
    // Whether the kind has a record `orderNr`, shown or not.
    virtual bool hasRecord(std::int64_t orderNr) const = 0;

protected:
    // Recomputes the rows from the whole kind; answers whether they changed.
    virtual bool recompute() = 0;
    // Sorts the rows by sortKeys(); answers where each row went.
    virtual std::vector<std::size_t> sortRows() = 0;
    void resetState() {
        mode_ = DependencyMode::all;
        searchTexts_ = {};
        sortKeys_ = {};
    }

private:
    DependencyMode mode_ = DependencyMode::all;
    SearchTexts searchTexts_{};
    SortKeys sortKeys_;
};

std::unique_ptr<RecordList> makeRecordList(svd::RecordKind kind);

}  // namespace lists
