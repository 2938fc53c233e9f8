#include "lists/UserList.h"

#include "lists/NameOrder.h"
#include "lists/RecordTraits.h"

namespace lists {

namespace {

int compareRows(ColumnId column, const UserList::Row& a, const UserList::Row& b) {
    if (column == ColumnId::orderNr) return a.orderNr == b.orderNr ? 0 : (a.orderNr < b.orderNr ? -1 : 1);
    return compareNames(a.name, b.name);
}

template <typename Record>
std::vector<UserList::Row> rowsOf(const std::vector<const Record*>& records) {
    std::vector<UserList::Row> rows;
    rows.reserve(records.size());
    for (const Record* record : records) rows.push_back({record->orderNr(), RecordTraits<Record>::name(*record)});
    return rows;
}

}  // namespace

bool UserList::setUsers(const Users& users) {
    std::vector<Row> rows;
    if (kind_ == RecordKind::registration) {
        rows = rowsOf(users.registrations);
    } else if (kind_ == RecordKind::liveSet) {
        rows = rowsOf(users.liveSets);
    }
    sortByKeys(rows, sortKeys_, compareRows);
    if (rows == rows_) return false;
    rows_ = std::move(rows);
    return true;
}

std::optional<std::vector<std::size_t>> UserList::setSortKeys(const SortKeys& keys) {
    if (keys == sortKeys_) return std::nullopt;
    sortKeys_ = keys;
    return sortByKeys(rows_, sortKeys_, compareRows);
}

Cell UserList::cell(std::size_t row, ColumnId column) const {
    if (row >= rows_.size()) return {};
    if (column == ColumnId::orderNr) return {orderNrText(rows_[row].orderNr), Color::labelColor};
    if (column == ColumnId::name) return {std::string(rows_[row].name), Color::labelColor};
    return {};
}

}  // namespace lists
