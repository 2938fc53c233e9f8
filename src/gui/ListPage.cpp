/*
 * Builds and drives a page that lists the records of one kind: a main table under a filter header,
 * an order-number field, mode buttons and, except for registrations, tables of the records that
 * use the selected ones. The record list owns the rows, filters and selection; widgets pass input
 * to it and are then redrawn from it. A filter change runs through showRows, which refreshes the
 * model, puts the stored selection back into the view and recomputes the users. A selection made
 * in the view travels the other way, into the list, and selectingStoredSelection_ keeps the two
 * directions apart.
 */
#include "gui/ListPage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/FilterHeader.h"
#include "gui/ModeButtons.h"
#include "gui/Palette.h"
#include "gui/TableModels.h"
#include "gui/Text.h"
#include "lists/RecordCells.h"

namespace gui {

namespace {


// Sets `table` up to show `model`; a header of the table's own is installed first.
QTableView* setUpTable(QTableView* table, const QString& objectName, ListTableModel* model) {
    table->setObjectName(objectName);
    table->setModel(model);
    setUpListTable(table);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    table->horizontalHeader()->setHighlightSections(false);
    const auto columns = model->tableColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        int width = columns[i].width;
        if (columns[i].plays) {
            // A part naming a record the file lacks reads whole in any
            // language, up to a four-digit order number.
            const QString missing = shownMessage(lists::missingRecordMessage({*columns[i].plays, 8888}));
            // The width can only grow here: 100 with a message 120 pixels wide becomes 136, while
            // 200 stays 200.
            width = std::max(width, table->fontMetrics().horizontalAdvance(missing) + 16);
        }
        setColumnWidthWithTitle(table->horizontalHeader(), static_cast<int>(i), width);
    }
    enableHeaderSorting(table, model);
    return table;
}

QTableView* makeTable(const QString& objectName, ListTableModel* model, QWidget* parent) {
    return setUpTable(new QTableView(parent), objectName, model);
}

// Where the user's choice of shown columns is kept: "columns/tones/partial2".
QString shownColumnKey(svd::RecordKind kind, const svd::FieldInfo& column) {
    return QStringLiteral("columns/%1/%2").arg(toQString(svd::kindInfo(kind).jsonKey), toQString(column.key));
}

// The selected rows of `table`, ascending, read from its selection ranges.
std::vector<std::size_t> selectedRows(const QTableView* table) {
    // One row can lie in several ranges, so the collected rows are sorted and then stripped of
    // repeats. Ranges 5 to 6 and 2 to 5 collect 5, 6, 2, 3, 4, 5 and return 2, 3, 4, 5, 6. The
    // sort has to come first, because std::unique drops only neighbouring repeats.
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : table->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(static_cast<std::size_t>(row));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Ascending rows as whole-row ranges, runs of rows joined.
QItemSelection selectionOfRows(const QAbstractItemModel* model, const std::vector<std::size_t>& rows) {
    // Rows 2, 3, 4 and 7 become two ranges, 2 to 4 and 7 to 7. The rows must ascend without
    // repeats, or runs are not recognised. No rows give an empty selection, which clears the table
    // when it is applied with ClearAndSelect.
    QItemSelection selection;
    const int lastColumn = model->columnCount() - 1;
    for (std::size_t i = 0; i < rows.size();) {
        // From here j moves to the last row of the run that starts at i, and the next run begins
        // one past it.
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        selection.append(QItemSelectionRange(model->index(static_cast<int>(rows[i]), 0),
                                             model->index(static_cast<int>(rows[j]), lastColumn)));
        i = j + 1;
    }
    return selection;
}

// Lets the order-number field hold only what reads as an order number, or
// the start of one.
class OrderNumberValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the keystroke. Intermediate lets an empty field or a lone
    // sign stand while the user types, but QLineEdit holds back returnPressed until the text is
    // Acceptable, so Return does not start a jump from such a text.
    State validate(QString& input, int&) const override {
        if (input.isEmpty() || input == QLatin1String("+") || input == QLatin1String("-")) return Intermediate;
        return lists::parseOrderNumber(input.toStdString()) ? Acceptable : Invalid;
    }
};

}  // namespace

// The list is created in the initializer list because kind(), the record model and
// updateModeAvailability all read it while the page is being built.
ListPage::ListPage(svd::RecordKind kind, QWidget* parent) : QWidget(parent), list_(lists::makeRecordList(kind)) {
    const svd::KindInfo& info = svd::kindInfo(kind);
    setObjectName(toQString(info.jsonKey) + QStringLiteral("Page"));
    auto* layout = new QVBoxLayout(this);

    auto* controls = new QHBoxLayout;
    orderField_ = new QLineEdit(this);
    orderField_->setObjectName("orderNumberField");
    orderField_->setPlaceholderText(tr("Order #"));
    orderField_->setAccessibleName(tr("Go to order number"));
    orderField_->setClearButtonEnabled(true);
    orderField_->setAccessibleDescription(tr("Type an order number and press Return to show that record"));
    orderField_->setMaximumWidth(140);
    nameClearButton(orderField_);
    makePlaceholderReadable(orderField_);
    orderField_->setAcceptDrops(false);
    orderField_->setValidator(new OrderNumberValidator(orderField_));
    connect(orderField_, &QLineEdit::returnPressed, this, &ListPage::jumpToOrderNumber);
    controls->addWidget(orderField_);
    controls->addStretch(1);

    modeButtons_ = new ModeButtons(this);
    connect(modeButtons_, &ModeButtons::modeChosen, this, &ListPage::setMode);
    controls->addWidget(modeButtons_);
    layout->addLayout(controls);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    recordModel_ = new RecordTableModel(*list_, this);
    recordTable_ = new QTableView(splitter);
    // The header needs the table as its parent, and setUpTable works on the table's horizontal
    // header, so the order is table, header, set-up. That is why the main table does not come from
    // makeTable.
    filterHeader_ = new FilterHeader(kind, recordTable_);
    connect(filterHeader_, &FilterHeader::searchSubmitted, this, &ListPage::search);
    // The choice is stored under the record kind as well as the column, so hiding a column in one
    // kind's list leaves the other kinds alone. The lambda writes this->kind() because the
    // constructor's parameter hides the method of that name.
    connect(filterHeader_, &FilterHeader::columnShownChosen, this, [this](svd::FieldId column, bool shown) {
        if (const svd::FieldInfo* info = svd::findField(this->kind(), column)) {
            QSettings().setValue(shownColumnKey(this->kind(), *info), shown);
        }
    });
    setUpTable(recordTable_, "recordTable", recordModel_);
    recordTable_->setAccessibleName(shownTitle(info.title));
    // This must follow setUpTable: setting a model gives the view a new selection model, and a
    // connection made earlier would hang on the old one or on none.
    connect(recordTable_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ListPage::userSelectionChanged);
    splitter->addWidget(recordTable_);
    // For registrations the side is left out, so the user models, their titles and the check box
    // stay null. refreshUsers relies on that to return early.
    if (kind != svd::RecordKind::registration) {
        auto* side = new QWidget(splitter);
        buildUsersSide(side);
        splitter->addWidget(side);
        // Extra width is shared three to one between the records and their users.
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 1);
    }
    layout->addWidget(splitter, 1);
    // No document is set yet, so this first call works with what the empty list offers;
    // setDocument repeats it for each document.
    updateModeAvailability();
}

ListPage::~ListPage() = default;

// Tones get the check box and both user tables, live sets only the table of registrations. The
// constructor does not call this for registrations.
void ListPage::buildUsersSide(QWidget* side) {
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // Returns the model and hands the title label back through the reference, so that both land in
    // members. The table itself is not kept in a member.
    const auto addUsersTable = [&](svd::RecordKind userKind, const QString& title, const QString& name,
                                   QLabel*& label) {
        auto* model = new UserTableModel(userKind, this);
        label = new QLabel(title, side);
        label->setObjectName(name + QStringLiteral("Title"));
        // A long title wraps: were it to widen the side, every new selection
        // would lay the main table out again and repaint it whole.
        label->setWordWrap(true);
        QTableView* table = makeTable(name, model, side);
        table->setAccessibleName(title);
        // The buddy link is also how refreshUsers finds the table again, to fit a column or rename
        // it for screen readers.
        label->setBuddy(table);
        sideLayout->addWidget(label);
        sideLayout->addWidget(table, 1);
        return model;
    };
    if (kind() == svd::RecordKind::tone) {
        includeLiveSetRegistrations_ = new QCheckBox(tr("Include the registrations of these live sets"), side);
        includeLiveSetRegistrations_->setObjectName("includeLiveSetRegistrations");
        includeLiveSetRegistrations_->setAccessibleDescription(
            tr("Also list the registrations that reach the selected tones through these live sets"));
        connect(includeLiveSetRegistrations_, &QCheckBox::toggled, this, &ListPage::refreshUsers);
        sideLayout->addWidget(includeLiveSetRegistrations_);
        liveSetUsers_ =
            addUsersTable(svd::RecordKind::liveSet, tr("Used by live sets"), "liveSetUsersTable", liveSetUsersTitle_);
    }
    registrationUsers_ = addUsersTable(svd::RecordKind::registration, tr("Used by registrations"),
                                       "registrationUsersTable", registrationUsersTitle_);
}

// The list takes the document first, since the model, columns, modes and users below are all read
// from it. The buttons, search fields and sort mark are then set to the starting state, so that
// nothing chosen for the previous document stays on show.
void ListPage::setDocument(const std::shared_ptr<document::Document>& document) {
    list_->setDocument(document);
    recordModel_->rowsChanged(true);
    modeButtons_->setMode(lists::DependencyMode::all);
    for (SearchField* field : filterHeader_->searchFields()) field->clear();
    // Section -1 means that no column carries the sort arrow.
    recordTable_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    showChosenColumns();
    updateModeAvailability();
    refreshUsers();
}

void ListPage::showChosenColumns() {
    // Every column the user did not hide, but a JUPITER-50's lower part,
    // which it lacks, only when the user chose to see it.
    const QSettings settings;
    const svd::SVDFile* file = list_->file();
    const bool jupiter50 = file != nullptr && file->fileFormat() == svd::SVDFileFormat::jupiter50;
    for (const svd::FieldInfo& column : svd::fields(kind())) {
        const bool byDefault = !(jupiter50 && column.id == svd::FieldId::lower);
        // The default counts only while nothing is stored under the key. With a JUPITER-50 file
        // and no stored choice the lower part is hidden; a stored true shows it, and a stored
        // false hides it for other files too.
        filterHeader_->setColumnShown(column.id, settings.value(shownColumnKey(kind(), column), byDefault).toBool());
    }
}

// Both outcomes are written each time, including the empty tooltip, because the widgets may still
// carry the state of the previous document.
void ListPage::updateModeAvailability() {
    for (const lists::DependencyMode mode : lists::allModes) {
        QAbstractButton* button = modeButtons_->button(mode);
        const bool offered = list_->offersMode(mode);
        button->setEnabled(offered);
        button->setToolTip(offered ? QString() : tr("Registrations are never used by other records"));
    }
    // A JUPITER-50 has no lower part to search.
    const svd::FieldInfo* lowerField = svd::findField(kind(), svd::FieldId::lower);
    // The result is null when the kind has no lower column, when that column cannot be searched,
    // or when the header has no field for it; there is nothing to switch then.
    if (SearchField* lower = lowerField != nullptr && lowerField->searchField
                                 ? filterHeader_->searchField(*lowerField->searchField)
                                 : nullptr) {
        const svd::SVDFile* file = list_->file();
        // Without a file the field stays enabled; with one, any format other than the JUPITER-80's
        // disables it.
        const bool offered = file == nullptr || file->fileFormat() == svd::SVDFileFormat::jupiter80;
        lower->setEnabled(offered);
        lower->setToolTip(offered ? QString() : tr("Only a JUPITER-80 has a lower part"));
    }
}

void ListPage::setMode(lists::DependencyMode mode) { showRows(list_->setMode(mode)); }

void ListPage::search(svd::SearchField, const QString&) {
    // A submission applies the texts every field holds, as they stand.
    lists::SearchTexts texts;
    for (const SearchField* field : filterHeader_->searchFields()) {
        // The enum value of a field is its slot in the texts. applyFilters uses the same mapping
        // in the other direction, so the two must stay in step.
        texts[static_cast<std::size_t>(field->field())] = field->text().toStdString();
    }
    showRows(list_->setSearchTexts(texts));
}

void ListPage::showRows(bool changed) {
    // Rows that did not change show the same selection, and so the same users.
    if (!changed) return;
    // The model comes first because selectStoredSelection builds its ranges from the model's
    // indexes and column count. The users are refreshed explicitly, since selecting under the flag
    // does not do it.
    recordModel_->rowsChanged(true);
    selectStoredSelection();
    refreshUsers();
}

void ListPage::selectStoredSelection() {
    // The view emits selectionChanged during select(). Without the flag, userSelectionChanged
    // would take the page's own change for a click, merge it back into the list and refresh the
    // users once more.
    selectingStoredSelection_ = true;
    recordTable_->selectionModel()->select(selectionOfRows(recordModel_, list_->selectedRows()),
                                           QItemSelectionModel::ClearAndSelect);
    selectingStoredSelection_ = false;
}

// Here the view leads: its selected rows go into the list before the users are computed from the
// list's selection.
void ListPage::userSelectionChanged() {
    if (selectingStoredSelection_) return;
    list_->mergeSelection(selectedRows(recordTable_));
    refreshUsers();
}

// Reads the users of the list's current selection and passes them to the models before retitling,
// because the titles quote the models' row counts. It has to be called after every change to the
// selection or to the check box.
void ListPage::refreshUsers() {
    if (registrationUsers_ == nullptr) return;
    // Only tones have the check box; for live sets the pointer is null and the answer is false.
    const bool includeVia = includeLiveSetRegistrations_ != nullptr && includeLiveSetRegistrations_->isChecked();
    const lists::Users users = list_->users(includeVia);
    // The count is taken before setUsers so that the column is fitted only when it newly appears.
    // Later refreshes with the same columns leave a width the user has dragged as it is.
    const int columnsBefore = registrationUsers_->columnCount();
    registrationUsers_->setUsers(users);
    if (registrationUsers_->columnCount() > columnsBefore) {
        // "Via live set" came: the names take only their room, the live sets the rest.
        if (auto* table = qobject_cast<QTableView*>(registrationUsersTitle_->buddy())) table->resizeColumnToContents(1);
    }
    if (liveSetUsers_ != nullptr) liveSetUsers_->setUsers(users);
    const std::vector<std::size_t> selected = list_->selectedRows();
    const auto retitle = [&](QLabel* label, const UserTableModel* model, svd::RecordKind userKind) {
        // Live sets have no table of live set users, so that label is null for them.
        if (label == nullptr) return;
        label->setText(usersTitle(userKind, model->rowCount(), selected));
        if (QWidget* table = label->buddy()) table->setAccessibleName(label->text());
    };
    retitle(registrationUsersTitle_, registrationUsers_, svd::RecordKind::registration);
    retitle(liveSetUsersTitle_, liveSetUsers_, svd::RecordKind::liveSet);
}

// Words the title for none, one or several selected rows. With none, the count is not shown and
// the title asks for a selection instead. The rows must be current row numbers of the list, as a
// single one is used to read its number and name.
QString ListPage::usersTitle(svd::RecordKind userKind, int count, const std::vector<std::size_t>& rows) const {
    const QString users = userKind == svd::RecordKind::liveSet ? tr("%n live set(s)", nullptr, count)
                                                               : tr("%n registration(s)", nullptr, count);
    const svd::KindInfo& info = svd::kindInfo(kind());
    if (rows.empty()) {
        const QString plural = gui::shownTitle(info.plural);
        return userKind == svd::RecordKind::liveSet ? tr("Used by live sets: select %1 to see them").arg(plural)
                                                    : tr("Used by registrations: select %1 to see them").arg(plural);
    }
    if (rows.size() == 1) {
        // All four values go into one arg() call, which replaces the markers in a single pass.
        // Chained calls would also replace a marker such as %4 that happened to stand in a
        // record's name.
        return tr("Used by: %1 %2 %3 · %4")
            .arg(gui::shownTitle(info.singular), toQString(list_->cell(rows.front(), svd::FieldId::orderNr).text),
                 toQString(list_->cell(rows.front(), svd::FieldId::name).text), users);
    }
    return tr("Used by the %n selected %1 · %2", nullptr, static_cast<int>(rows.size()))
        .arg(gui::shownTitle(info.plural), users);
}

// Selects and shows the record whose number was typed, if it is among the rows on show. Unlike
// goToRecord, it leaves the search and mode alone and reports a record they hide.
void ListPage::jumpToOrderNumber() {
    const QString text = orderField_->text();
    if (text.isEmpty()) return;
    const std::optional<std::int64_t> orderNr = lists::parseOrderNumber(text.toStdString());
    const QString singular = gui::shownTitle(svd::kindInfo(kind()).singular);
    if (!orderNr) {
        emit statusMessage(tr("“%1” is not an order number").arg(text));
        return;
    }
    const std::optional<std::size_t> row = list_->rowOf(*orderNr);
    if (!row) {
        // rowOf looks among the shown rows and hasRecord in the whole kind, so a miss in the first
        // and a hit in the second means that the record is filtered out.
        emit statusMessage(list_->hasRecord(*orderNr)
                               ? tr("The search or mode hides %1 %2").arg(singular).arg(*orderNr)
                               : tr("This backup has no %1 %2").arg(singular).arg(*orderNr));
        return;
    }
    // The found record becomes the selection, and its users are shown.
    const std::vector<std::size_t> rows{*row};
    list_->mergeSelection(rows);
    selectStoredSelection();
    refreshUsers();
    scrollToRow(static_cast<int>(*row));
    // The empty message wipes what an earlier failed jump left in the status bar.
    emit statusMessage(QString());
}

void ListPage::scrollToRow(int row) {
    const QModelIndex index = recordModel_->index(row, 0);
    // NoUpdate moves the current cell, where the keyboard continues from, without touching the
    // selection just made.
    recordTable_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // A layout the view still owes (after a resize or a new list) first, so
    // that the scroll range is current.
    recordTable_->doItemsLayout();
    // The record becomes the second visible row: the top of the visible area
    // lies one row height above it.
    const int top = recordTable_->rowViewportPosition(row) + recordTable_->verticalScrollBar()->value();
    recordTable_->verticalScrollBar()->setValue(std::max(0, top - recordTable_->rowHeight(row)));
}

void ListPage::setZoom(int step) {
    // The search covers the users' tables as well, since they are descendants of the page.
    for (QTableView* table : findChildren<QTableView*>()) setTableZoom(table, step);
    // The current row stays where the reader was.
    if (recordTable_->currentIndex().isValid()) recordTable_->scrollTo(recordTable_->currentIndex());
}

void ListPage::sortBy(svd::FieldId column) { sortByClick(recordTable_, recordModel_, column); }

void ListPage::focusTable() { recordTable_->setFocus(Qt::OtherFocusReason); }

}  // namespace gui
