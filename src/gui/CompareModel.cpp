#include "gui/CompareModel.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "gui/Palette.h"
#include "svd/RecordSchema.h"
#include "gui/Text.h"

namespace gui {

namespace {


QString partName(const std::optional<std::string_view>& name) {
    return name ? QStringLiteral("“%1”").arg(toQString(*name)) : QStringLiteral("NOT USED");
}

template <typename Record>
std::vector<CompareModel::Row> rowsOf(const svd::SVDFile& a, const svd::SVDFile& b, compare::ChangeCounts& counts) {
    const auto compared = compare::compareSlots<Record>(a, b, {.includeUnchanged = true});
    counts = compare::countChanges(compared);
    std::vector<CompareModel::Row> rows;
    rows.reserve(compared.size());
    for (const auto& slot : compared) {
        CompareModel::Row row;
        row.orderNr = slot.orderNr;
        row.change = slot.change;
        row.movedFrom = slot.movedFrom;
        row.inA = slot.before != nullptr;
        row.inB = slot.after != nullptr;
        if (slot.before != nullptr) row.before = toQString(svd::Schema<Record>::name(*slot.before));
        if (slot.after != nullptr) row.after = toQString(svd::Schema<Record>::name(*slot.after));
        QStringList parts;
        for (const compare::PartNameChange& part : slot.partChanges) {
            parts << QStringLiteral("%1: %2 → %3")
                         .arg(toQString(compare::partLabel(svd::Schema<Record>::kind, part.part)), partName(part.before),
                              partName(part.after));
        }
        row.parts = parts.join(QStringLiteral("; "));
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
    case compare::SlotChange::unchanged: break;
    }
    return colorFor(lists::Color::secondaryLabelColor, palette);
}

CompareModel::CompareModel(svd::RecordKind kind, const svd::SVDFile& a, const svd::SVDFile& b, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {
    rows_ = svd::visitKind(kind, [&]<typename Record>(const Record*) { return rowsOf<Record>(a, b, counts_); });
    refilter();
}

void CompareModel::setFilter(std::optional<compare::SlotChange> change, bool showUnchanged) {
    if (change == change_ && showUnchanged == showUnchanged_) return;
    beginResetModel();
    change_ = change;
    showUnchanged_ = showUnchanged;
    refilter();
    endResetModel();
}

void CompareModel::refilter() {
    shown_.clear();
    for (const Row& row : rows_) {
        const bool unchanged = row.change == compare::SlotChange::unchanged;
        if (unchanged ? showUnchanged_ : (!change_ || *change_ == row.change)) shown_.push_back(&row);
    }
}

int CompareModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int CompareModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CompareModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rowAt(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case OrderNr: return QVariant::fromValue(row.orderNr);
        case Change: return toQString(compare::changeName(row.change));
        case NameBefore: return row.before;
        case NameAfter: return row.after;
        case MovedFrom: return row.movedFrom ? QVariant::fromValue(*row.movedFrom) : QVariant();
        case Parts: return row.parts;
        default: return {};
        }
    }
    if (role == Qt::ForegroundRole && index.column() == Change) {
        return changeColor(row.change, QApplication::palette());
    }
    if (role == Qt::FontRole && index.column() == Change && row.change != compare::SlotChange::unchanged) {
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
