/*
 * Compares two files slot by slot once, at construction, and shows the result as a flat, read-only
 * table. rowsOf() builds a row for every compared slot, refilter() collects pointers to the rows
 * that pass the filters, and data() answers from those pointers. Changing a filter rebuilds only
 * the pointer list, inside a model reset; the rows and the counts stay as built.
 */
#include "gui/CompareModel.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "gui/Palette.h"
#include "gui/Text.h"
#include "lists/DiffExport.h"
#include "lists/TextMatching.h"
#include "svd/RecordSchema.h"

namespace gui {

namespace {

template <typename Record>
std::vector<CompareModel::Row> rowsOf(const svd::SVDFile& a, const svd::SVDFile& b, compare::ChangeCounts& counts) {
    // Unchanged slots are kept too, so that switching them on later needs no new comparison.
    const auto compared = compare::compareSlots<Record>(a, b, {.includeUnchanged = true});
    counts = compare::countChanges(compared);
    std::vector<CompareModel::Row> rows;
    rows.reserve(compared.size());
    for (const auto& slot : compared) {
        CompareModel::Row row;
        row.orderNr = slot.orderNr;
        row.change = slot.change;
        row.movedFrom = slot.movedFrom;
        // Kept apart from the names, since an empty name alone cannot tell a missing record from
        // one without a name.
        row.inA = slot.before != nullptr;
        row.inB = slot.after != nullptr;
        row.beyondEnd = slot.beyondEnd;
        if (slot.before != nullptr) {
            row.before = toQString(svd::Schema<Record>::name(*slot.before));
            // The row's span owns nothing: the bytes it points at must outlive the row.
            row.bytesBefore = compare::recordBytes(*slot.before);
        }
        if (slot.after != nullptr) {
            row.after = toQString(svd::Schema<Record>::name(*slot.after));
            row.bytesAfter = compare::recordBytes(*slot.after);
        }
        row.parts = QString::fromStdString(lists::describeParts(slot));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

QColor changeColor(compare::SlotChange change, const QPalette& palette) {
    const auto readable = [&](const QColor& wanted) { return readableColor(wanted, palette); };
    switch (change) {
    case compare::SlotChange::added: return readable(QColor(0x1E, 0x8E, 0x3E));
    case compare::SlotChange::removed: return readable(QColor(0xD9, 0x30, 0x25));
    case compare::SlotChange::renamed: return readable(QColor(0x00, 0x83, 0x8F));
    case compare::SlotChange::edited: return readable(QColor(0xB0, 0x60, 0x00));
    case compare::SlotChange::replaced: return readable(QColor(0x9A, 0x3C, 0xC8));
    // Leaves the switch for the dimmed colour below.
    case compare::SlotChange::unchanged: break;
    }
    return colorFor(lists::Color::secondaryLabelColor, palette);
}

CompareModel::CompareModel(svd::RecordKind kind, const svd::SVDFile& a, const svd::SVDFile& b, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {
    // The record type is chosen at run time from the kind. This stays in the body because counts_
    // is declared after rows_ and would not yet exist in the initializer of rows_.
    rows_ = svd::visitKind(kind, [&]<typename Record>(const Record*) { return rowsOf<Record>(a, b, counts_); });
    // shown_ points into rows_, so rows_ must not be changed after this without filtering again.
    refilter();
}

void CompareModel::setNameFilter(const QString& text) {
    // A reset makes views drop their selection, so an unchanged filter does nothing.
    if (text == nameFilter_) return;
    beginResetModel();
    nameFilter_ = text;
    refilter();
    endResetModel();
}

void CompareModel::setFilter(std::optional<int> change, bool showUnchanged) {
    if (change == change_ && showUnchanged == showUnchanged_) return;
    beginResetModel();
    change_ = change;
    showUnchanged_ = showUnchanged;
    refilter();
    endResetModel();
}

void CompareModel::refilter() {
    shown_.clear();
    const lists::SearchPattern pattern(nameFilter_.toStdString());
    for (const Row& row : rows_) {
        const bool unchanged = row.change == compare::SlotChange::unchanged;
        // A slot past a file's end answers only to beyondEndFilter, whatever its change: a removed
        // slot with beyondEnd set is hidden by the filter for removed and shown by -1. Without a
        // filter both kinds pass.
        const bool wanted = !change_ || (row.beyondEnd ? *change_ == beyondEndFilter
                                                       : *change_ == static_cast<int>(row.change));
        // Unchanged slots obey their switch alone. With the filter on edited and the switch on,
        // edited and unchanged slots are both listed.
        if (!(unchanged ? showUnchanged_ : wanted)) continue;
        // One matching name is enough, so a slot renamed from "Grand" to "Strings" is found under
        // either. Each name is tried by itself: words spread over the two do not add up to a
        // match.
        if (!nameFilter_.isEmpty() && !pattern.matches(row.before.toStdString()) &&
            !pattern.matches(row.after.toStdString())) {
            continue;
        }
        shown_.push_back(&row);
    }
}

int CompareModel::rowCount(const QModelIndex& parent) const {
    // Table cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int CompareModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CompareModel::data(const QModelIndex& index, int role) const {
    // Checked first because rowAt() throws for a row outside the shown ones.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rowAt(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case OrderNr: return QVariant::fromValue(row.orderNr);
        case Change: return shownTitle(compare::changeText(row.change, row.beyondEnd));
        case NameBefore: return row.before;
        case NameAfter: return row.after;
        // A slot without an origin gives an empty variant, which leaves the cell blank rather than
        // showing 0.
        case MovedFrom: return row.movedFrom ? QVariant::fromValue(*row.movedFrom) : QVariant();
        case Parts: return row.parts;
        default: return {};
        }
    }
    if (role == Qt::ForegroundRole && index.column() == Change) {
        // Lost to a file's end: no change of the user's, so dimmed.
        if (row.beyondEnd) return colorFor(lists::Color::secondaryLabelColor, QApplication::palette());
        return changeColor(row.change, QApplication::palette());
    }
    if (role == Qt::FontRole && index.column() == Change && row.change != compare::SlotChange::unchanged &&
        !row.beyondEnd) {
        QFont bold = QApplication::font();
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ToolTipRole && index.column() == Parts && !row.parts.isEmpty()) return row.parts;
    return {};
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case OrderNr: return tr("#");
    case Change: return tr("Change");
    case NameBefore: return tr("Name before");
    case NameAfter: return tr("Name after");
    case MovedFrom: return tr("Moved from");
    case Parts: return tr("Parts changed");
    default: return {};
    }
}

}  // namespace gui
