// The list page's part of going to records and back.
#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

#include "gui/FilterHeader.h"
#include "gui/ModeButtons.h"
#include "gui/ListPage.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace gui {

// The selection is saved as order numbers, not rows, because row numbers shift with filters and
// sorting. The values must stand in the order of PageState's members.
PageState ListPage::state() const {
    return {list_->selectedOrderNrs(), list_->searchTexts(), list_->mode(),
            recordTable_->horizontalScrollBar()->value(), recordTable_->verticalScrollBar()->value()};
}

void ListPage::applyFilters(const lists::SearchTexts& texts, lists::DependencyMode mode) {
    bool changed = list_->setMode(mode);
    // The call stands left of the || so that it runs even when the mode has already changed the
    // rows; the other way round, the new texts would be skipped.
    changed = list_->setSearchTexts(texts) || changed;
    modeButtons_->setMode(mode);
    for (SearchField* field : filterHeader_->searchFields()) {
        field->setText(toQString(texts[static_cast<std::size_t>(field->field())]));
    }
    showRows(changed);
}

void ListPage::clearFilters() {
    orderField_->clear();
    applyFilters({}, lists::DependencyMode::all);
}

void ListPage::restoreState(const PageState& state) {
    // The selection is set over the whole kind, then the filters narrow it.
    list_->setSearchTexts({});
    list_->setMode(lists::DependencyMode::all);
    std::vector<std::size_t> none;
    // With all filters off, an empty merge drops what was selected before, so only the saved
    // records are selected next.
    list_->mergeSelection(none);
    list_->selectOrderNrs(state.selection);
    recordModel_->rowsChanged(true);
    applyFilters(state.searchTexts, state.mode);
    // applyFilters does this only when the rows changed; a state without filters may change none,
    // so both steps are repeated here.
    selectStoredSelection();
    refreshUsers();
    // The scroll range must be current before the position is set.
    recordTable_->doItemsLayout();
    recordTable_->horizontalScrollBar()->setValue(state.scrollX);
    recordTable_->verticalScrollBar()->setValue(state.scrollY);
}

std::optional<bool> ListPage::goToRecord(std::int64_t orderNr) {
    if (!list_->hasRecord(orderNr)) return std::nullopt;
    const bool hidden = !list_->rowOf(orderNr).has_value();
    if (hidden) clearFilters();
    // Clearing the filters renumbers the rows, so the row is looked up only now, while hidden
    // keeps the answer from before.
    const std::optional<std::size_t> row = list_->rowOf(orderNr);
    if (!row) return std::nullopt;
    const std::vector<std::size_t> rows{*row};
    list_->mergeSelection(rows);
    selectStoredSelection();
    refreshUsers();
    const QModelIndex index = recordModel_->index(static_cast<int>(*row), 0);
    recordTable_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    recordTable_->doItemsLayout();
    recordTable_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    focusTable();
    return hidden;
}

}  // namespace gui
