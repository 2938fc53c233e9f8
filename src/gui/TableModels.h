// The table models of a list page: the main table over a RecordList and the
// small tables of users over a UserList. Display, foreground and sort-value
// roles come from the lists' cells; a header sort moves the rows inside
// layoutAboutToBeChanged/layoutChanged, so views keep their selection, and
// the model resets only when the set of rows really changed.
#pragma once

#include <QAbstractTableModel>

#include <memory>
#include <span>

#include "lists/RecordList.h"
#include "lists/UserList.h"

class QHeaderView;
class QTableView;
class QTreeView;

namespace gui {

// What the two models share: columns from the lists' column tables, cells
// and their colours, and sorting by column keys.
class ListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The value a column sorts by: the order number or the name.
    static constexpr int SortValueRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    virtual std::span<const svd::FieldInfo> tableColumns() const = 0;
    virtual const lists::SortKeys& sortKeys() const = 0;
    lists::Cell cell(std::size_t row, svd::FieldId column) const { return cellAt(row, column); }
    svd::FieldId columnAt(int section) const { return tableColumns()[static_cast<std::size_t>(section)].id; }
    int sectionOf(svd::FieldId column) const;

    // Re-sorts the rows by `keys`, moving persistent indexes with them.
    void sortBy(const lists::SortKeys& keys);

protected:
    virtual std::size_t rows() const = 0;
    virtual lists::Cell cellAt(std::size_t row, svd::FieldId column) const = 0;
    virtual svd::RecordKind kind() const = 0;
    // Answers where each row went, or nothing when the order did not change.
    virtual std::optional<std::vector<std::size_t>> applySortKeys(const lists::SortKeys& keys) = 0;
};

class RecordTableModel : public ListTableModel {
    Q_OBJECT
public:
    // The model reads `list`, which must outlive it.
    explicit RecordTableModel(lists::RecordList& list, QObject* parent = nullptr);

    lists::RecordList& list() const { return list_; }
    // Adds the group shading of mode "Duplicates": every other group of
    // identical records on the alternate base colour.
    QVariant data(const QModelIndex& index, int role) const override;
    std::span<const svd::FieldInfo> tableColumns() const override { return svd::fields(list_.kind()); }
    const lists::SortKeys& sortKeys() const override { return list_.sortKeys(); }

    // After the list's rows were recomputed (answering `changed`).
    void rowsChanged(bool changed);

protected:
    std::size_t rows() const override { return list_.rowCount(); }
    lists::Cell cellAt(std::size_t row, svd::FieldId column) const override { return list_.cell(row, column); }
    svd::RecordKind kind() const override { return list_.kind(); }
    std::optional<std::vector<std::size_t>> applySortKeys(const lists::SortKeys& keys) override {
        return list_.setSortKeys(keys);
    }

private:
    lists::RecordList& list_;
};

class UserTableModel : public ListTableModel {
    Q_OBJECT
public:
    // A table of users of kind `userKind`.
    explicit UserTableModel(svd::RecordKind userKind, QObject* parent = nullptr);

    const lists::UserList& users() const { return users_; }
    std::span<const svd::FieldInfo> tableColumns() const override { return users_.columns(); }
    const lists::SortKeys& sortKeys() const override { return users_.sortKeys(); }

    void setUsers(const lists::Users& users);

protected:
    std::size_t rows() const override { return users_.rows().size(); }
    lists::Cell cellAt(std::size_t row, svd::FieldId column) const override { return users_.cell(row, column); }
    svd::RecordKind kind() const override { return users_.kind(); }
    std::optional<std::vector<std::size_t>> applySortKeys(const lists::SortKeys& keys) override {
        return users_.setSortKeys(keys);
    }

private:
    lists::UserList users_;
};

// Sets `table` up as every list of the program is: whole rows selected, read
// only, alternating rows, one line per row of one height, no grid, no row
// numbers, Tab leaving the table, the last column filling the width, Copy
// taking the selected rows.
void setUpListTable(QTableView* table);

// Gives a column of the view that `header` heads `width` pixels, or more
// where its title needs more: whole, with its sort indicator, in any language.
void setColumnWidthWithTitle(QHeaderView* header, int column, int width);
// The one row height of every list, table or tree: a line of text and a little air.
int listRowHeight(const QWidget* view);
// The same for a tree: rows of that height, selected whole, read only,
// sorted by header clicks, Copy taking the selected rows.
void setUpListTree(QTreeView* tree);

// Zoom steps of the lists: each step 10% larger (or smaller) than the
// application's font, rows growing with the text.
inline constexpr int minimumZoom = -4;
inline constexpr int maximumZoom = 10;
void setTableZoom(QTableView* table, int step);

// Makes `view`'s header sort `model` by clicks: the clicked column becomes
// the primary key (a second click reverses it), earlier keys break ties, and
// the indicator shows the primary key.
void enableHeaderSorting(QTableView* view, ListTableModel* model);
// The same as a header click on `column`, for menus and the keyboard.
void sortByClick(QTableView* view, ListTableModel* model, svd::FieldId column);

}  // namespace gui
