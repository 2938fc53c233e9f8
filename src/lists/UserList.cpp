/*
 * Builds rows from the users of one record kind, sorts them and hands them out cell by cell.
 * setUsers replaces the rows and setSortKeys reorders those already held, both through sortByKeys
 * with valueOf. cell then reads by position in the sorted order.
 */
#include "lists/UserList.h"

#include "lists/RecordCells.h"
#include "svd/RecordSchema.h"

namespace lists {

namespace {

SortValue valueOf(svd::FieldId column, const UserList::Row& row) {
    if (column == svd::FieldId::orderNr) return row.orderNr;
    // This view points into the row; the sort turns it into a string key of its own before any row
    // moves.
    if (column == svd::FieldId::viaLiveSet) return std::string_view(row.viaLiveSets);
    return row.name;
}

template <typename Record>
std::vector<UserList::Row> rowsOf(const std::vector<const Record*>& records) {
    std::vector<UserList::Row> rows;
    rows.reserve(records.size());
    for (const Record* record : records) rows.push_back({record->orderNr(), svd::Schema<Record>::name(*record), {}});
    return rows;
}

}  // namespace

bool UserList::setUsers(const Users& users) {
    std::vector<Row> rows;
    const bool showsVia = kind_ == svd::RecordKind::registration && users.includesLiveSetRegistrations;
    if (kind_ == svd::RecordKind::registration) {
        rows = rowsOf(users.registrations);
        if (showsVia) {
            // The texts run parallel to the registrations, so they must be attached before sorting
            // breaks the shared index.
            for (std::size_t i = 0; i < rows.size(); ++i) rows[i].viaLiveSets = viaLiveSetsText(users.viaLiveSets[i]);
        }
    } else if (kind_ == svd::RecordKind::liveSet) {
        rows = rowsOf(users.liveSets);
    }
    sortByKeys(rows, sortKeys_, valueOf);
    // The column's coming or going counts as a change even when the rows are equal.
    if (rows == rows_ && showsVia == showsVia_) return false;
    rows_ = std::move(rows);
    showsVia_ = showsVia;
    return true;
}

std::optional<std::vector<std::size_t>> UserList::setSortKeys(const SortKeys& keys) {
    if (keys == sortKeys_) return std::nullopt;
    sortKeys_ = keys;
    return sortByKeys(rows_, sortKeys_, valueOf);
}

Cell UserList::cell(std::size_t row, svd::FieldId column) const {
    if (row >= rows_.size()) return {};
    if (column == svd::FieldId::orderNr) return {orderNrText(rows_[row].orderNr), Color::labelColor};
    if (column == svd::FieldId::name) return {std::string(rows_[row].name), Color::labelColor};
    if (column == svd::FieldId::viaLiveSet && showsVia_) return {rows_[row].viaLiveSets, Color::labelColor};
    return {};
}

}  // namespace lists
