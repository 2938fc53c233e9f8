// One tab of a document window: the list of one record kind with search
// fields in its header, order-number field and mode buttons, and for live sets and tones the
// tables of the users of the selected records.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "gui/PageState.h"
#include "lists/RecordList.h"

class QCheckBox;
class QItemSelection;
class QLabel;
class QLineEdit;
class QTableView;

namespace gui {

class FilterHeader;
class ModeButtons;
class RecordTableModel;
class UserTableModel;

class ListPage : public QWidget {
    Q_OBJECT
public:
    explicit ListPage(svd::RecordKind kind, QWidget* parent = nullptr);
    ~ListPage() override;

    svd::RecordKind kind() const { return list_->kind(); }
    const lists::RecordList& list() const { return *list_; }

    // Shows every record of `document`'s kind: mode "All", no search, unsorted.
    void setDocument(const std::shared_ptr<document::Document>& document);

    QTableView* recordTable() const { return recordTable_; }
    RecordTableModel* recordModel() const { return recordModel_; }
    FilterHeader* filterHeader() const { return filterHeader_; }
    QLineEdit* orderNumberField() const { return orderField_; }

    // Sorts the main table as a click on `column`'s header does.
    void sortBy(svd::FieldId column);
    // Gives the main table the keyboard focus.
    void focusTable();

    // Going to records and back (defined in ListPageNavigation.cpp).
    PageState state() const;
    // Returns to `state`: its selection, search texts, mode and scroll position.
    void restoreState(const PageState& state);
    // Makes the record `orderNr` the selection, as a click on its row would,
    // scrolls it into view and gives the table focus. When the search or
    // mode hides it they are cleared first. Answers whether they were, or
    // nothing when the kind has no such record.
    std::optional<bool> goToRecord(std::int64_t orderNr);
    // Empties every search field and the order-number field and returns to "All".
    void clearFilters();
    // Shows the lists' text `step` tenths larger (smaller when negative).
    void setZoom(int step);

signals:
    // A message for the window's status bar.
    void statusMessage(const QString& message);

private:
    void buildUsersSide(QWidget* side);
    void setMode(lists::DependencyMode mode);
    void search(svd::SearchField field, const QString& text);
    // After the list's rows were recomputed: shows them with the stored
    // selection, and refreshes the users.
    void showRows(bool changed);
    void selectStoredSelection();
    void userSelectionChanged();
    void refreshUsers();
    // "Used by: tone 12 Sky 45 · 3 live sets", "Used by the 3 selected tones · 5 registrations",
    // for the selected `rows`.
    QString usersTitle(svd::RecordKind userKind, int count, const std::vector<std::size_t>& rows) const;
    void jumpToOrderNumber();
    // Scrolls `row` to the second visible row and makes it current.
    void scrollToRow(int row);
    void updateModeAvailability();
    // Shows the columns the user chose, or by default every one the backup's model has.
    void showChosenColumns();
    // Applies `texts` and `mode` to the list and shows them in the fields and buttons.
    void applyFilters(const lists::SearchTexts& texts, lists::DependencyMode mode);

    std::unique_ptr<lists::RecordList> list_;
    RecordTableModel* recordModel_ = nullptr;
    QTableView* recordTable_ = nullptr;
    FilterHeader* filterHeader_ = nullptr;
    QLineEdit* orderField_ = nullptr;
    ModeButtons* modeButtons_ = nullptr;
    QCheckBox* includeLiveSetRegistrations_ = nullptr;
    UserTableModel* liveSetUsers_ = nullptr;
    UserTableModel* registrationUsers_ = nullptr;
    QLabel* liveSetUsersTitle_ = nullptr;
    QLabel* registrationUsersTitle_ = nullptr;
    // True while the page itself selects rows, which the user did not choose.
    bool selectingStoredSelection_ = false;
};

}  // namespace gui
