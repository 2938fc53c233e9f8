/*
 * Shows rows from a data source under identified columns and reports selection and sort changes to
 * a delegate. The inner model keeps no copy of either: it reads the table's columns and the source
 * at each request, and a model reset makes the view ask again. A header click only rearranges the
 * sort descriptors and tells the delegate; no row is reordered here. The sort arrow is placed when
 * descriptors are set, so set the columns first.
 */
#include "platform/TableView.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>

namespace platform {

class TableView::Model : public QAbstractTableModel {
public:
    explicit Model(TableView& table) : QAbstractTableModel(&table), table_(table) {}

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no children in a flat table. Without a source
        // the table is simply empty.
        return parent.isValid() || dataSource == nullptr ? 0 : dataSource->numberOfRows(table_);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.tableColumns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (dataSource == nullptr || !index.isValid() ||
            static_cast<std::size_t>(index.column()) >= table_.tableColumns().size()) {
            return {};
        }
        // Other roles leave before the source is asked, so no cell is built for them.
        if (role != Qt::DisplayRole && role != Qt::ForegroundRole) {
            return {};
        }
        const lists::Cell cell =
            dataSource->cell(table_, table_.tableColumns()[static_cast<std::size_t>(index.column())], index.row());
        if (role == Qt::DisplayRole) {
            return QString::fromUtf8(cell.text.data(), static_cast<qsizetype>(cell.text.size()));
        }
        return namedColor(cell.color, table_.palette());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // A negative section becomes a huge number in the cast and fails the same bounds check as
        // one past the end.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole &&
            static_cast<std::size_t>(section) < table_.tableColumns().size()) {
            return table_.tableColumns()[static_cast<std::size_t>(section)].title;
        }
        return {};
    }
    void reset() {
        beginResetModel();
        endResetModel();
    }

    TableViewDataSource* dataSource = nullptr;

private:
    TableView& table_;
};

QColor namedColor(lists::Color color, const QPalette& palette) {
    // Lightness runs from 0 to 255, so a row background of (30, 30, 30) counts as dark and gets
    // the brighter purple and blue.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    switch (color) {
    case lists::Color::labelColor: return palette.color(QPalette::Text);
    case lists::Color::secondaryLabelColor: return palette.color(QPalette::PlaceholderText);
    case lists::Color::systemPurpleColor: return dark ? QColor(0xBF, 0x5A, 0xF2) : QColor(0x9A, 0x3C, 0xC8);
    case lists::Color::systemBlueColor: return dark ? QColor(0x40, 0x9C, 0xFF) : QColor(0x00, 0x64, 0xD2);
    }
    // Reached only by a value outside the cases above; it reads as ordinary text.
    return palette.color(QPalette::Text);
}

// The model is a QObject child of the table, which deletes it; model_ is a plain pointer for that
// reason.
TableView::TableView(QWidget* parent) : QTableView(parent), model_(new Model(*this)) {
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets this one height, the font's height plus 6 pixels, so no row has to be
    // measured by its contents.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TableView::clickColumnHeader);
    // setModel() installs a new selection model, so this connection has to come after it. The
    // lambda reads delegate_ at each change, which lets the delegate be set or replaced later.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (reportingSelection_ && delegate_ != nullptr) {
            delegate_->tableViewSelectionDidChange(*this);
        }
    });
}

TableView::~TableView() = default;

void TableView::setColumns(std::vector<TableColumn> columns) {
    columns_ = std::move(columns);
    // The header learns its new sections from the reset; widths set before it would miss columns
    // that did not exist yet.
    model_->reset();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        setColumnWidth(static_cast<int>(i), columns_[i].width);
    }
}

void TableView::setDataSource(TableViewDataSource* dataSource) {
    // The table asks its new source at the next reloadData(): a controller
    // connects itself while it is still being built.
    model_->dataSource = dataSource;
    // Null takes effect at once, so that no row of the departing source stays on show.
    if (dataSource == nullptr) reloadData();
}

void TableView::reloadData() {
    // Reloading drops the selection; that is not the user's doing, so the
    // delegate does not hear of it.
    reportingSelection_ = false;
    model_->reset();
    reportingSelection_ = true;
}

int TableView::numberOfRows() const { return model_->rowCount({}); }

std::vector<std::size_t> TableView::selectedRowIndexes() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    // The selection model lists rows by selection range, not by position; callers get them in
    // ascending order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Rows outside the table are skipped: {1, 7} in a table of five rows selects row 1 alone. Without
// `extend` an empty list clears the selection. The delegate hears of a change made here just as it
// does of the user's.
void TableView::selectRowIndexes(const std::vector<std::size_t>& rows, bool extend) {
    QItemSelection selection;
    // With no columns this stays at 0 instead of becoming -1.
    const int lastColumn = std::max(0, model_->columnCount({}) - 1);
    const int rowCount = numberOfRows();
    for (const std::size_t row : rows) {
        if (row < static_cast<std::size_t>(rowCount)) {
            const int r = static_cast<int>(row);
            selection.select(model_->index(r, 0), model_->index(r, lastColumn));
        }
    }
    selectionModel()->select(selection, (extend ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
                                            QItemSelectionModel::Rows);
}

void TableView::setSortDescriptors(foundation::SortDescriptors descriptors) {
    sortDescriptors_ = std::move(descriptors);
    showSortIndicator();
}

// With descriptors (name, date), a click on date gives (date ascending, name), while a click on
// name gives name reversed, then date. Columns without a sort key and positions outside the table
// are ignored.
void TableView::clickColumnHeader(int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size()) return;
    const std::optional<std::string>& key = columns_[static_cast<std::size_t>(column)].sortKey;
    if (!key) return;
    // A copy, because setSortDescriptors() replaces the member and the delegate is still to be
    // given the old order.
    const foundation::SortDescriptors previous = sortDescriptors_;
    foundation::SortDescriptors next;
    if (!previous.empty() && previous.front().key == *key) {
        next = previous;
        next.front().ascending = !next.front().ascending;
    } else {
        next.push_back({*key, true});
        for (const foundation::SortDescriptor& descriptor : previous) {
            // The clicked key is left out here as it already stands first; each earlier key keeps
            // its direction and relative order.
            if (descriptor.key != *key) next.push_back(descriptor);
        }
    }
    setSortDescriptors(std::move(next));
    // Told last, so the delegate already finds the new order in sortDescriptors(). Calling
    // setSortDescriptors() directly does not notify it.
    if (delegate_ != nullptr) {
        delegate_->tableViewSortDescriptorsDidChange(*this, previous);
    }
}

void TableView::showSortIndicator() {
    QHeaderView* header = horizontalHeader();
    if (sortDescriptors_.empty()) {
        header->setSortIndicatorShown(false);
        return;
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].sortKey == sortDescriptors_.front().key) {
            header->setSortIndicatorShown(true);
            header->setSortIndicator(static_cast<int>(i),
                                     sortDescriptors_.front().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
            return;
        }
    }
    // The primary key belongs to no current column, so there is nowhere to put the arrow.
    header->setSortIndicatorShown(false);
}

QRect TableView::rectOfRow(int row) const {
    if (row < 0 || row >= numberOfRows()) return {};
    // rowViewportPosition() counts from the visible top; adding the scroll offset makes it a
    // content position. Row 10 of 20-pixel rows, scrolled by 50, lies at 150 in the viewport and
    // 200 in the content.
    return {0, rowViewportPosition(row) + verticalOffset(), viewport()->width(), rowHeight(row)};
}

void TableView::scrollPoint(const QPoint& point) {
    // The vertical scroll bar counts pixels, since rows scroll per pixel.
    verticalScrollBar()->setValue(point.y());
}

}  // namespace platform
