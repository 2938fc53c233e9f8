// The header of a list's main table: the column titles, and below each
// searchable column its search field, which follows the column's position
// and width as columns are resized, moved, hidden or scrolled. The fields
// lie in the header's lower viewport margin, so the sections keep their
// clicks and the fields their keys.
//
// A field's text is submitted by Return, and at once when the field is
// emptied by any means (Backspace, the clear button, cutting, Escape), so
// that a field that looks empty never filters; never while typing. Every
// submission is reported through one signal. Down in a field moves into the
// table. The header's context menu shows and hides the columns.
#pragma once

#include <QHeaderView>
#include <QLineEdit>

#include <vector>

#include "lists/Vocabulary.h"

class QTableView;

namespace gui {

class SearchField : public QLineEdit {
    Q_OBJECT
public:
    SearchField(svd::SearchField field, QWidget* parent = nullptr);
    svd::SearchField field() const { return field_; }

signals:
    void submitted(svd::SearchField field, const QString& text);
    // Down was pressed: the user wants to go on into the list.
    void downPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    svd::SearchField field_;
};

class FilterHeader : public QHeaderView {
    Q_OBJECT
public:
    // The header of `table`, which shows the records of `kind`; installs itself.
    FilterHeader(svd::RecordKind kind, QTableView* table);

    // The field of `field`, or null when the kind has none.
    SearchField* searchField(svd::SearchField field) const;
    const std::vector<SearchField*>& searchFields() const { return fields_; }

    // Shows or hides `column` with its search field.
    void setColumnShown(svd::FieldId column, bool shown);
    bool isColumnShown(svd::FieldId column) const;
    // The menu of the header's context menu: a checkable entry per column;
    // the order number and the name always stay.
    QMenu* columnsMenu(QWidget* parent);

    QSize sizeHint() const override;
    // Keeps a selection of the header's own, always empty, in place of the
    // table's: the header highlights no section.
    void setSelectionModel(QItemSelectionModel* selectionModel) override;

signals:
    void searchSubmitted(svd::SearchField field, const QString& text);
    // The user showed or hid `column` from the context menu.
    void columnShownChosen(svd::FieldId column, bool shown);

protected:
    void updateGeometries() override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Lays each field under its column.
    void placeFields();
    // The Tab order of the fields follows the columns' visual order.
    void orderFields();
    int fieldHeight() const;

    svd::RecordKind kind_;
    QTableView* table_;
    std::vector<SearchField*> fields_;
    std::vector<int> sections_;  // the logical section of each field
};

// Names `field`'s clear button for screen readers ("Clear " + what it searches).
void nameClearButton(QLineEdit* field);

// The object name of a search field: "nameSearchField", "part1SearchField"...
QString searchFieldObjectName(svd::SearchField field);

}  // namespace gui

Q_DECLARE_METATYPE(svd::SearchField)
