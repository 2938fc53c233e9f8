/*
 * Shows rows of records in Qt tables and sets up the views that hold them. ListTableModel answers
 * the views' questions from the cells, columns and sort keys its subclasses supply, and announces
 * changes of order so that selections follow their rows. RecordTableModel adds group shading over
 * a list it refers to, while UserTableModel keeps its own rows. Sorting starts at the header: a
 * click reaches sortByClick, which sorts the model, moves the indicator and scrolls to the
 * selection. Row heights come from listRowHeight for tables and trees alike.
 */
#include "gui/TableModels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

#include "gui/CellText.h"
#include "gui/Palette.h"
#include "gui/TableExport.h"
#include "gui/Text.h"

namespace gui {

int ListTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows());
}

int ListTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tableColumns().size());
}

QVariant ListTableModel::data(const QModelIndex& index, int role) const {
    // An index may outlive the rows it was made for, so the row is checked against the present
    // count before a cell is read.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= rows()) return {};
    const svd::FieldId column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole: return shownCellText(cellAt(static_cast<std::size_t>(index.row()), column));
    case Qt::ForegroundRole:
        return shownCellColor(cellAt(static_cast<std::size_t>(index.row()), column), QApplication::palette());
    case Qt::ToolTipRole:
        // The live sets a registration goes through may be more than the column shows.
        if (column == svd::FieldId::viaLiveSet) {
            const QString text = toQString(cellAt(static_cast<std::size_t>(index.row()), column).text);
            return text.isEmpty() ? QVariant() : QVariant(text);
        }
        // Other columns show the meaning of their colour as the tooltip, the same text that
        // assistive technology gets. Plain cells answer nothing, so no empty tooltip appears.
        [[fallthrough]];
    case Qt::AccessibleDescriptionRole: {
        const QString meaning = colorMeaning(cellAt(static_cast<std::size_t>(index.row()), column).color, kind(), column);
        return meaning.isEmpty() ? QVariant() : QVariant(meaning);
    }
    case SortValueRole: {
        const lists::Cell cell = cellAt(static_cast<std::size_t>(index.row()), column);
        // Order numbers are handed out as integers, so that 10 sorts after 9; as text, "10" would
        // come before "9".
        if (column == svd::FieldId::orderNr) return QVariant::fromValue(toQString(cell.text).toLongLong());
        return toQString(cell.text);
    }
    default: return {};
    }
}

QVariant ListTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) {
        return shownTitle(tableColumns()[static_cast<std::size_t>(section)].title);
    }
    return {};
}

int ListTableModel::sectionOf(svd::FieldId column) const {
    const auto all = tableColumns();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == column) return static_cast<int>(i);
    }
    // No such column. sortByClick passes this on to the header, where -1 means no sort indicator.
    return -1;
}

void ListTableModel::sortBy(const lists::SortKeys& keys) {
    // Unchanged keys would leave the order as it is, so the views are spared a new layout.
    if (keys == sortKeys()) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal, because views and selection models may create persistent indexes in
    // answer to it, and those have to move too.
    const QModelIndexList before = persistentIndexList();
    // The answer maps each old row to its new one. If the rows C, A, B are sorted to A, B, C, it
    // holds 2, 0, 1, and an index on row 0 moves to row 2. Selections and the current cell thus
    // stay with their records. Without an answer the indexes are left alone.
    const std::optional<std::vector<std::size_t>> newRows = applySortKeys(keys);
    if (newRows) {
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before) {
            const auto row = static_cast<std::size_t>(index.row());
            // A row the map does not cover gets an invalid index, which drops it from selections.
            after.push_back(row < newRows->size() ? createIndex(static_cast<int>((*newRows)[row]), index.column())
                                                  : QModelIndex());
        }
        changePersistentIndexList(before, after);
    }
    // Sent on both paths, since layoutAboutToBeChanged must be followed by its counterpart.
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

RecordTableModel::RecordTableModel(lists::RecordList& list, QObject* parent) : ListTableModel(parent), list_(list) {}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const {
    // In mode "duplicates" both kinds of group get a brush of their own, because the view's
    // alternating row colours would otherwise show through and blur the groups. In other modes the
    // base class answers nothing and the alternation stays.
    if (role == Qt::BackgroundRole && index.isValid() && list_.mode() == lists::DependencyMode::duplicates) {
        const QPalette palette = QApplication::palette();
        return list_.alternateGroupAt(static_cast<std::size_t>(index.row())) ? QBrush(groupShade(palette))
                                                                              : palette.base();
    }
    return ListTableModel::data(index, role);
}

// Does nothing when `changed` is false, since a reset clears the selection and the current cell of
// the views.
void RecordTableModel::rowsChanged(bool changed) {
    // The rows were already replaced; a reset tells the views so.
    if (changed) {
        beginResetModel();
        endResetModel();
    }
}

UserTableModel::UserTableModel(svd::RecordKind userKind, QObject* parent)
    : ListTableModel(parent), users_(userKind) {}

void UserTableModel::setUsers(const lists::Users& users) {
    // Compared before the reset, so an unchanged table keeps its selection.
    lists::UserList next = users_;
    if (!next.setUsers(users)) return;
    beginResetModel();
    // The swap happens inside the reset, so the views do not read the new rows with the old count.
    users_ = std::move(next);
    endResetModel();
}

// The 6 pixels are room around the text: a font 16 pixels high gives rows of 22.
int listRowHeight(const QWidget* view) { return view->fontMetrics().height() + 6; }

namespace {

// Rows of the one height in a view that asks its delegate for it.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // The delegate's parent must be the view itself, as its font decides the height. The width
        // stays as the style worked it out.
        size.setHeight(listRowHeight(qobject_cast<const QWidget*>(parent())));
        return size;
    }
};

}  // namespace

void setUpListTree(QTreeView* tree) {
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are selected as in the tables: Shift and Ctrl add to them.
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setAlternatingRowColors(true);
    tree->setWordWrap(false);
    // Lets the tree measure one row and use that height for the rest, which holds because the
    // delegate gives one height for all rows.
    tree->setUniformRowHeights(true);
    tree->setItemDelegate(new RowHeightDelegate(tree));
    tree->header()->setStretchLastSection(true);
    tree->header()->setSortIndicatorClearable(true);
    tree->setSortingEnabled(true);
    // Section -1 stands for no column, so no arrow shows at first. As the indicator is clearable,
    // repeated clicks on a heading can lead back to this state.
    tree->header()->setSortIndicator(-1, Qt::AscendingOrder);
    enableRowCopy(tree);
}

void setUpListTable(QTableView* table) {
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setWordWrap(false);
    table->setShowGrid(false);
    // Tab leaves the table instead of moving from cell to cell.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // One row height in every window.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Step 0 is the plain application font. The call also sets the row height, which the Fixed
    // resize mode above then keeps.
    setTableZoom(table, 0);
    table->horizontalHeader()->setStretchLastSection(true);
    // Copy takes whole rows with their headings.
    enableRowCopy(table);
}

void setColumnWidthWithTitle(QHeaderView* header, int column, int width) {
    // The title's own need wins over a smaller width: 40 asked for a heading that needs 62 gives
    // 62.
    header->resizeSection(column, std::max(width, header->sectionSizeHint(column)));
}

void setTableZoom(QTableView* table, int step) {
    // Starts from the application's font and not from the table's current one, so that repeated
    // zooming does not compound.
    QFont font = QApplication::font(table);
    // A step is a tenth of the plain size, held within the zoom limits: at 10 points, step 3 gives
    // 13 and step -2 gives 8.
    if (step != 0) font.setPointSizeF(font.pointSizeF() * (1 + std::clamp(step, minimumZoom, maximumZoom) / 10.0));
    table->setFont(font);
    // Has to follow setFont, because listRowHeight measures the font the table has at that moment.
    table->verticalHeader()->setDefaultSectionSize(listRowHeight(table));
}

void sortByClick(QTableView* view, ListTableModel* model, svd::FieldId column) {
    model->sortBy(lists::afterHeaderClick(model->sortKeys(), column));
    // The front key is the primary one, so there must be at least one key after a click. The
    // indicator shows this key alone, even when further keys break ties.
    const lists::SortKey& primary = model->sortKeys().front();
    view->horizontalHeader()->setSortIndicator(model->sectionOf(primary.column),
                                               primary.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The selected row the user was at stays in view: the current one when
    // it is selected, else the first selected.
    const QItemSelectionModel* selection = view->selectionModel();
    if (selection == nullptr || !selection->hasSelection()) return;
    QModelIndex target = view->currentIndex();
    // Having a current cell does not mean its row is selected, for instance after Ctrl+click has
    // taken that row out of the selection.
    if (!target.isValid() || !selection->isRowSelected(target.row(), {})) target = selection->selection().first().topLeft();
    view->scrollTo(target);
}

void enableHeaderSorting(QTableView* view, ListTableModel* model) {
    QHeaderView* header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // No indicator until the user sorts.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // Tables sort through this connection and not through the view's own sorting, which knows one
    // column at a time. The view is the context object, so the connection ends with it; the model
    // is captured as a plain pointer and must live as long as clicks can arrive.
    QObject::connect(header, &QHeaderView::sectionClicked, view,
                     [view, model](int section) { sortByClick(view, model, model->columnAt(section)); });
}

}  // namespace gui
