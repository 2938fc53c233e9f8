/*
 * Binds one list tab's widgets to its list rules. A search or a mode change reads the widget state
 * afresh, lets the rules compute the rows, then reloads the main table and restores the stored
 * selection in it. A selection made in the main table flows the other way: it is merged into the
 * document, and the tables of users are refilled from there. The base class receives the widget
 * events, the template holds the flow common to the record kinds, and the subclasses own the rows
 * of the secondary tables.
 */
#include "lists/ListViewControllers.h"

#include <QApplication>
#include <QEvent>

namespace lists {

// The base

SuperListViewController::SuperListViewController(svd::SVDSubType subType, platform::ListViewOutlets outlets)
    : svdSubType_(subType), outlets_(std::move(outlets)) {
    // The cast gives both list elements one type, which the braced list needs. Either field may be
    // missing from a view.
    for (platform::TextField* field : {static_cast<platform::TextField*>(outlets_.nameSearchField),
                                       outlets_.orderTextField}) {
        if (field != nullptr) field->setDelegate(this);
    }
    for (platform::SearchField* field : outlets_.layerSearchFields) {
        if (field != nullptr) field->setDelegate(this);
    }
    // Unlike the text fields, the main table, the segmented control and the view are used without
    // a null check, so the outlets must supply them.
    outlets_.listTableView->setDataSource(this);
    outlets_.listTableView->setDelegate(this);
    for (const auto& [identifier, table] : outlets_.secondaryTables) {
        table->setDataSource(this);
        table->setDelegate(this);
    }
    // The lambda captures this, so the destructor has to replace it. The virtual call inside runs
    // only when the control fires, after construction, and so reaches the subclass.
    outlets_.dependencySegmentedControl->setAction(
        [this](platform::SegmentedControl&) { dependencySegmentedControlAction(); });
    outlets_.view->installEventFilter(this);
}

// Undoes each registration that hands out a pointer to this controller. A new one made in a
// constructor needs its counterpart here.
SuperListViewController::~SuperListViewController() {
    // The widgets may outlive this controller by a turn of the event loop.
    outlets_.view->removeEventFilter(this);
    outlets_.listTableView->setDataSource(nullptr);
    outlets_.listTableView->setDelegate(nullptr);
    for (const auto& [identifier, table] : outlets_.secondaryTables) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
    }
    for (platform::TextField* field : {static_cast<platform::TextField*>(outlets_.nameSearchField),
                                       outlets_.orderTextField}) {
        if (field != nullptr) field->setDelegate(nullptr);
    }
    for (platform::SearchField* field : outlets_.layerSearchFields) {
        if (field != nullptr) field->setDelegate(nullptr);
    }
    outlets_.dependencySegmentedControl->setAction({});
    // The tones controller sets this action, but it is cleared here along with the others.
    if (outlets_.checkBox != nullptr) outlets_.checkBox->setAction({});
}

// Slot 0 is the name and layer field i goes to slot i + 1, so layer field 2 fills slot 3 and at
// most four layer fields fit. A field that exists but is empty yields an empty string, not an
// absent value.
SearchTexts SuperListViewController::searchTexts() const {
    SearchTexts texts;
    const auto textOf = [](const platform::SearchField* field) {
        return field != nullptr ? std::optional<std::string>(field->stringValue()) : std::nullopt;
    };
    texts[0] = textOf(outlets_.nameSearchField);
    for (std::size_t i = 0; i < outlets_.layerSearchFields.size(); ++i) {
        texts[i + 1] = textOf(outlets_.layerSearchFields[i]);
    }
    return texts;
}

int SuperListViewController::dependencyTag() const { return outlets_.dependencySegmentedControl->selectedTag(); }

// Fields are matched by address. Null entries for missing layer fields can't match, since the
// argument is a reference.
bool SuperListViewController::isSearchField(const platform::TextField& field) const {
    if (&field == outlets_.nameSearchField) return true;
    return std::find(outlets_.layerSearchFields.begin(), outlets_.layerSearchFields.end(), &field) !=
           outlets_.layerSearchFields.end();
}

// Null when the view has no table of that identifier; the accessors built on this pass the null
// on.
platform::TableView* SuperListViewController::secondaryTable(const QString& identifier) const {
    const auto found = outlets_.secondaryTables.find(identifier);
    return found != outlets_.secondaryTables.end() ? found->second : nullptr;
}

// Arrives before the text changes, so that controlTextDidChange can tell this deletion from other
// ways of emptying a field.
void SuperListViewController::textFieldWillDeleteBackward(platform::TextField&) { wasLastCommandDeleteKey_ = true; }

void SuperListViewController::controlTextDidChange(platform::TextField& field) {
    // A field emptied by any means but the delete-backward key (the clear
    // button, cutting) refreshes at once; typing waits for Return.
    if (isSearchField(field) && field.text().isEmpty() && !wasLastCommandDeleteKey_) {
        searchRefresh();
    }
    // The flag covers one change only. Deleting "ab" key by key raises it twice and starts no
    // search, while a later click on the clear button finds it down and does.
    wasLastCommandDeleteKey_ = false;
}

// Editing can end without Return, for instance when the focus moves on; such an end neither
// searches nor jumps.
void SuperListViewController::controlTextDidEndEditing(platform::TextField& field, platform::TextMovement movement) {
    if (movement != platform::TextMovement::returnKey) return;
    if (&field == outlets_.orderTextField) {
        jumpToOrderNumber();
    } else if (isSearchField(field)) {
        searchRefresh();
    }
}

bool SuperListViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == outlets_.view && event->type() == QEvent::Resize) {
        viewDidLayout();
    }
    // The event is passed on rather than consumed, so the view still handles its own resize.
    return QObject::eventFilter(watched, event);
}

// The visibility check keeps a resized but hidden tab from taking the focus away from the one on
// screen.
void SuperListViewController::viewDidLayout() {
    if (QApplication::activeWindow() != nullptr && outlets_.view->isVisible()) {
        outlets_.listTableView->setFocus();
    }
}

// The shared list behaviour

template <typename Record>
ListViewController<Record>::ListViewController(platform::ListViewOutlets outlets)
    : SuperListViewController(RecordTraits<Record>::subType, std::move(outlets)) {}

// The mode and search texts standing in the widgets are not applied here; they take effect with
// the next search or mode change.
template <typename Record>
void ListViewController<Record>::loadModel(std::shared_ptr<document::Model> model) {
    rules_.loadModel(std::move(model));
    listTableView()->reloadData();
}

// The reload comes first because the row indexes of the selection refer to the new rows.
template <typename Record>
void ListViewController<Record>::showTableData() {
    listTableView()->reloadData();
    reselect();
}

// Without a document the table's selection is left alone. When none of the stored records is
// shown, an empty list is still passed on, which differs from having no document.
template <typename Record>
void ListViewController<Record>::reselect() {
    if (const auto rows = rules_.selectionIndexes()) {
        listTableView()->selectRowIndexes(*rows, false);
    }
}

// Without a document the rules return false and the table stays as it is.
template <typename Record>
void ListViewController<Record>::searchRefresh() {
    if (rules_.searchRefresh(dependencyTag(), searchTexts(), listTableView()->sortDescriptors())) {
        showTableData();
    }
}

// The search texts are not read here, because the mode works on the last search result. Text typed
// but not yet confirmed with Return therefore has no influence.
template <typename Record>
void ListViewController<Record>::dependencySegmentedControlAction() {
    if (rules_.dependencyChanged(dependencyTag(), listTableView()->sortDescriptors())) {
        showTableData();
    }
}

// A number that no shown row carries arrives as the row count, one past the last row, so rectOfRow
// has to accept that index.
template <typename Record>
void ListViewController<Record>::jumpToOrderNumber() {
    const std::optional<std::size_t> row = rules_.rowForOrderNumber(orderTextField()->stringValue());
    if (!row) return;
    // The target row becomes the second visible row: the top of the visible
    // area lies one row height above it.
    const QRect rect = listTableView()->rectOfRow(static_cast<int>(*row));
    // With rows 20 high and no gaps, row 10 starts at 200; scrolling to 180 puts row 9 at the top
    // and row 10 below it.
    listTableView()->scrollPoint(QPoint(0, rect.top() - rect.height()));
}

// The main table is recognised by address; any other table is left to the subclass hook.
template <typename Record>
int ListViewController<Record>::numberOfRows(const platform::TableView& table) const {
    if (&table == listTableView()) return static_cast<int>(rules_.tableData().size());
    return secondaryRows(table);
}

template <typename Record>
Cell ListViewController<Record>::cell(const platform::TableView& table, const platform::TableColumn& column,
                                      int row) const {
    if (&table == listTableView()) {
        return rules_.cell(static_cast<std::size_t>(row), column.identifier.toStdString());
    }
    return secondaryCell(table, column, row);
}

template <typename Record>
void ListViewController<Record>::tableViewSelectionDidChange(platform::TableView& table) {
    if (&table != listTableView()) return;  // the tables of users only highlight
    // The merge must precede the refill, since the users are collected from the selection stored
    // in the document.
    rules_.mergeSelection(listTableView()->selectedRowIndexes());
    refillUsers();
}

// Sorts only the table whose header was clicked. Tables of users have no stored selection, so a
// reload is enough for them.
template <typename Record>
void ListViewController<Record>::tableViewSortDescriptorsDidChange(platform::TableView& table,
                                                                   const foundation::SortDescriptors&) {
    if (&table != listTableView()) {
        sortSecondary(table);
        table.reloadData();
        return;
    }
    rules_.sortTableData(table.sortDescriptors());
    table.reloadData();
    // The highlight follows the selected records to their new rows.
    reselect();
}

// The member bodies live in this source file, so other files link against these instantiations. A
// further record kind needs its own line here.
template class ListViewController<svd::SVDRegistration>;
template class ListViewController<svd::SVDLiveSet>;
template class ListViewController<svd::SVDTone>;

// Registrations

RegistrationsListViewController::RegistrationsListViewController(platform::ListViewOutlets outlets)
    : ListViewController(std::move(outlets)) {}

// Live sets

LiveSetsListViewController::LiveSetsListViewController(platform::ListViewOutlets outlets)
    : ListViewController(std::move(outlets)) {}

void LiveSetsListViewController::viewDidLoad() {
    platform::LayoutConstraint::deactivateConstraints({breakingLayoutConstraint()});
}

// The argument concerns only tones, hence false. New rows arrive in order-number order and replace
// whatever order a header click had given. Without a document the previous rows stay.
void LiveSetsListViewController::refillUsers() {
    if (const std::optional<Users> users = rules().collectUsers(false)) {
        regsTableData_ = users->registrations;
    }
    regsTableView()->reloadData();
}

int LiveSetsListViewController::secondaryRows(const platform::TableView& table) const {
    return &table == regsTableView() ? static_cast<int>(regsTableData_.size()) : 0;
}

Cell LiveSetsListViewController::secondaryCell(const platform::TableView& table, const platform::TableColumn& column,
                                               int row) const {
    // The bounds check also catches a negative row: cast to an unsigned type, -1 becomes a huge
    // index and gives an empty cell.
    if (&table != regsTableView() || static_cast<std::size_t>(row) >= regsTableData_.size()) return {};
    return userCell(*regsTableData_[static_cast<std::size_t>(row)], column.identifier.toStdString());
}

// Reorders the stored rows only; the caller reloads the table afterwards.
void LiveSetsListViewController::sortSecondary(platform::TableView& table) {
    if (&table == regsTableView()) sortRecords(regsTableData_, table.sortDescriptors());
}

// Tones

TonesListViewController::TonesListViewController(platform::ListViewOutlets outlets)
    : ListViewController(std::move(outlets)) {
    // The check box is optional.
    if (livesRegsCheckButton() != nullptr) {
        livesRegsCheckButton()->setAction([this](platform::CheckBox&) { liveRegsCheckButtonClicked(); });
    }
}

void TonesListViewController::viewDidLoad() {
    platform::LayoutConstraint::deactivateConstraints({breakingLayoutConstraint()});
}

// The new state needs no passing on, as refillUsers reads the check box itself.
void TonesListViewController::liveRegsCheckButtonClicked() { refillUsers(); }

// A missing check box counts as off. If a tone is played by live set 5 and registration 12 uses it
// only through that live set, registration 12 is listed only while the box is on. Both row vectors
// are replaced together, so the two tables describe the same selection.
void TonesListViewController::refillUsers() {
    const bool viaLiveSets = livesRegsCheckButton() != nullptr && livesRegsCheckButton()->isOn();
    if (const std::optional<Users> users = rules().collectUsers(viaLiveSets)) {
        regsTableData_ = users->registrations;
        livesTableData_ = users->liveSets;
    }
    regsTableView()->reloadData();
    livesTableView()->reloadData();
}

int TonesListViewController::secondaryRows(const platform::TableView& table) const {
    if (&table == regsTableView()) return static_cast<int>(regsTableData_.size());
    if (&table == livesTableView()) return static_cast<int>(livesTableData_.size());
    return 0;
}

// A row beyond the end of its table falls through both tests to the empty cell.
Cell TonesListViewController::secondaryCell(const platform::TableView& table, const platform::TableColumn& column,
                                            int row) const {
    const auto index = static_cast<std::size_t>(row);
    const std::string identifier = column.identifier.toStdString();
    if (&table == regsTableView() && index < regsTableData_.size()) return userCell(*regsTableData_[index], identifier);
    if (&table == livesTableView() && index < livesTableData_.size()) {
        return userCell(*livesTableData_[index], identifier);
    }
    return {};
}

// The two vectors hold different record kinds, so each is sorted by its own kind's keys, and a
// call touches only the vector of the table passed in.
void TonesListViewController::sortSecondary(platform::TableView& table) {
    if (&table == regsTableView()) sortRecords(regsTableData_, table.sortDescriptors());
    if (&table == livesTableView()) sortRecords(livesTableData_, table.sortDescriptors());
}

std::unique_ptr<SuperListViewController> makeListViewController(const platform::ListViewDescription& description) {
    platform::ListViewOutlets outlets = platform::buildListView(description);
    std::unique_ptr<SuperListViewController> controller;
    if (description.identifier == "liveSets") {
        controller = std::make_unique<LiveSetsListViewController>(std::move(outlets));
    } else if (description.identifier == "tones") {
        controller = std::make_unique<TonesListViewController>(std::move(outlets));
    } else {
        // The fallback for every other identifier, so an unknown one also gives a registrations
        // list.
        controller = std::make_unique<RegistrationsListViewController>(std::move(outlets));
    }
    // Called after construction because a virtual call from the base constructor would not reach
    // the subclass override.
    controller->viewDidLoad();
    return controller;
}

}  // namespace lists
