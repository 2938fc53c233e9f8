// A table of rows and identified columns that asks a data source for its
// cells and tells a delegate of selection and sort changes. Rows come from
// a model that answers from the data source, so large tables cost nothing
// until their rows are drawn.
#pragma once

#include <QTableView>

#include <optional>
#include <string>
#include <vector>

#include "foundation/SortDescriptor.h"
#include "lists/ListTypes.h"

namespace platform {

class TableView;

struct TableColumn {
    QString identifier;
    QString title;
    // The record key a click on the header sorts by; none: not sortable.
    std::optional<std::string> sortKey;
    int width = 120;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfRows(const TableView& table) const = 0;
    virtual lists::Cell cell(const TableView& table, const TableColumn& column, int row) const = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableViewSelectionDidChange(TableView& table) = 0;
    virtual void tableViewSortDescriptorsDidChange(TableView& table, const foundation::SortDescriptors& previous) = 0;
};

// The text colour of a named colour in `palette`; light and dark themes differ.
QColor namedColor(lists::Color color, const QPalette& palette);

class TableView : public QTableView {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    void setColumns(std::vector<TableColumn> columns);
    const std::vector<TableColumn>& tableColumns() const { return columns_; }

    // Not owned; set to null before they go away. A new data source is
    // asked at the next reloadData().
    void setDataSource(TableViewDataSource* dataSource);
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }

    // Asks the data source again for every row; the selection is cleared.
    void reloadData();
    int numberOfRows() const;

    std::vector<std::size_t> selectedRowIndexes() const;
    // Selects exactly `rows` (or adds them with `extend`).
    void selectRowIndexes(const std::vector<std::size_t>& rows, bool extend);

    // Header clicks make the clicked column's key the primary descriptor;
    // the earlier ones stay behind it as tie-breakers, and a click on the
    // primary column reverses its direction.
    const foundation::SortDescriptors& sortDescriptors() const { return sortDescriptors_; }
    void setSortDescriptors(foundation::SortDescriptors descriptors);
    void clickColumnHeader(int column);

    // The rectangle of `row` in the table's content (y grows downward from
    // the top of the first row); empty for a row outside the table.
    QRect rectOfRow(int row) const;
    // Scrolls the content so that `point` is at the top left of the visible area.
    void scrollPoint(const QPoint& point);

private:
    class Model;
    void showSortIndicator();

    std::vector<TableColumn> columns_;
    Model* model_;
    TableViewDelegate* delegate_ = nullptr;
    foundation::SortDescriptors sortDescriptors_;
    bool reportingSelection_ = true;
};

}  // namespace platform
