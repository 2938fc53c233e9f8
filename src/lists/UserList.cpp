#include "lists/UserList.h"

#include <unordered_set>

#include "lists/NameOrder.h"
#include "lists/RecordTraits.h"

namespace lists {

namespace {

int compareRows(ColumnId column, const UserList::Row& a, const UserList::Row& b) {
    if (column == ColumnId::orderNr) return a.orderNr == b.orderNr ? 0 : (a.orderNr < b.orderNr ? -1 : 1);
    if (column == ColumnId::part1) return static_cast<int>(a.onlyViaLiveSet) - static_cast<int>(b.onlyViaLiveSet);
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
    const bool showsVia = kind_ == RecordKind::registration && users.includesLiveSetRegistrations;
    if (kind_ == RecordKind::registration) {
        rows = rowsOf(users.registrations);
        const std::unordered_set<const svd::SVDRegistration*> via(users.onlyViaLiveSets.begin(),
                                                                   users.onlyViaLiveSets.end());
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].onlyViaLiveSet = via.contains(users.registrations[i]);
    } else if (kind_ == RecordKind::liveSet) {
        rows = rowsOf(users.liveSets);
    }
    sortByKeys(rows, sortKeys_, compareRows);
    if (rows == rows_ && showsVia == showsVia_) return false;
    rows_ = std::move(rows);
    showsVia_ = showsVia;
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
    if (column == ColumnId::part1 && showsVia_) return {rows_[row].onlyViaLiveSet ? "Yes" : "", Color::labelColor};
    return {};
}

}  // namespace lists
