// The three list controllers: thin bindings of the list rules to the widgets
// of one tab. They read the widgets' state (selected rows, search texts,
// segment tag, sort descriptors, check box), ask the rules, and refill the
// tables.
#pragma once

#include <QObject>

#include <memory>

#include "lists/ListRules.h"
#include "platform/Interface.h"

namespace lists {

class SuperListViewController : public QObject,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate,
                                public platform::TextFieldDelegate {
    Q_OBJECT
public:
    SuperListViewController(svd::SVDSubType subType, platform::ListViewOutlets outlets);
    ~SuperListViewController() override;

    // After the view is built; the live sets and tones lists switch their
    // layout constraint off here (the tab controller switches it on when
    // their tab is shown).
    virtual void viewDidLoad() {}
    virtual void loadModel(std::shared_ptr<document::Model> model) = 0;
    virtual const std::shared_ptr<document::Model>& model() const = 0;

    svd::SVDSubType svdSubType() const { return svdSubType_; }
    QWidget* view() const { return outlets_.view; }

    // Outlets.
    platform::TextField* orderTextField() const { return outlets_.orderTextField; }
    platform::SearchField* nameSearchField() const { return outlets_.nameSearchField; }
    platform::SearchField* layerSearchField(int index) const { return outlets_.layerSearchFields[index]; }
    platform::TableView* listTableView() const { return outlets_.listTableView; }
    platform::SegmentedControl* dependencySegmentedControl() const { return outlets_.dependencySegmentedControl; }
    platform::LayoutConstraint* breakingLayoutConstraint() const { return outlets_.breakingLayoutConstraint.get(); }
    bool wasLastCommandDeleteKey() const { return wasLastCommandDeleteKey_; }

    virtual void searchRefresh() = 0;
    virtual void dependencySegmentedControlAction() = 0;
    virtual void jumpToOrderNumber() = 0;

    // The search fields' texts, absent for fields the view does not have.
    SearchTexts searchTexts() const;
    int dependencyTag() const;

    void textFieldWillDeleteBackward(platform::TextField& field) override;
    void controlTextDidChange(platform::TextField& field) override;
    void controlTextDidEndEditing(platform::TextField& field, platform::TextMovement movement) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isSearchField(const platform::TextField& field) const;
    platform::TableView* secondaryTable(const QString& identifier) const;
    platform::CheckBox* checkBox() const { return outlets_.checkBox; }

private:
    // After a layout pass: the main table takes the keyboard focus.
    void viewDidLayout();

    svd::SVDSubType svdSubType_;
    platform::ListViewOutlets outlets_;
    bool wasLastCommandDeleteKey_ = false;
};

template <typename Record>
class ListViewController : public SuperListViewController {
public:
    explicit ListViewController(platform::ListViewOutlets outlets);

    void loadModel(std::shared_ptr<document::Model> model) override;
    const std::shared_ptr<document::Model>& model() const override { return rules_.model(); }
    const ListRules<Record>& rules() const { return rules_; }

    void searchRefresh() override;
    void dependencySegmentedControlAction() override;
    void jumpToOrderNumber() override;

    int numberOfRows(const platform::TableView& table) const override;
    Cell cell(const platform::TableView& table, const platform::TableColumn& column, int row) const override;
    void tableViewSelectionDidChange(platform::TableView& table) override;
    void tableViewSortDescriptorsDidChange(platform::TableView& table,
                                           const foundation::SortDescriptors& previous) override;

protected:
    // The secondary tables of users; the registrations list has none.
    virtual void refillUsers() {}
    virtual int secondaryRows(const platform::TableView&) const { return 0; }
    virtual Cell secondaryCell(const platform::TableView&, const platform::TableColumn&, int) const { return {}; }
    virtual void sortSecondary(platform::TableView&) {}

private:
    // Shows the rules' rows and selects exactly the stored selection among them.
    void showTableData();
    void reselect();

    ListRules<Record> rules_;
};

class RegistrationsListViewController : public ListViewController<svd::SVDRegistration> {
public:
    explicit RegistrationsListViewController(platform::ListViewOutlets outlets);
};

class LiveSetsListViewController : public ListViewController<svd::SVDLiveSet> {
public:
    explicit LiveSetsListViewController(platform::ListViewOutlets outlets);
    void viewDidLoad() override;
    platform::TableView* regsTableView() const { return secondaryTable("regsTableView"); }
    const std::vector<const svd::SVDRegistration*>& regsTableData() const { return regsTableData_; }

protected:
    void refillUsers() override;
    int secondaryRows(const platform::TableView& table) const override;
    Cell secondaryCell(const platform::TableView& table, const platform::TableColumn& column, int row) const override;
    void sortSecondary(platform::TableView& table) override;

private:
    std::vector<const svd::SVDRegistration*> regsTableData_;
};

class TonesListViewController : public ListViewController<svd::SVDTone> {
public:
    explicit TonesListViewController(platform::ListViewOutlets outlets);
    void viewDidLoad() override;
    platform::TableView* regsTableView() const { return secondaryTable("regsTableView"); }
    platform::TableView* livesTableView() const { return secondaryTable("livesTableView"); }
    platform::CheckBox* livesRegsCheckButton() const { return checkBox(); }
    const std::vector<const svd::SVDRegistration*>& regsTableData() const { return regsTableData_; }
    const std::vector<const svd::SVDLiveSet*>& livesTableData() const { return livesTableData_; }
    void liveRegsCheckButtonClicked();

protected:
    void refillUsers() override;
    int secondaryRows(const platform::TableView& table) const override;
    Cell secondaryCell(const platform::TableView& table, const platform::TableColumn& column, int row) const override;
    void sortSecondary(platform::TableView& table) override;

private:
    std::vector<const svd::SVDRegistration*> regsTableData_;
    std::vector<const svd::SVDLiveSet*> livesTableData_;
};

// Builds the controller that a list view description names.
std::unique_ptr<SuperListViewController> makeListViewController(const platform::ListViewDescription& description);

}  // namespace lists
