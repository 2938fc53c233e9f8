/*
 * Turns one list description into a widget tree: a row of controls, a row of search fields, and a
 * splitter with the main table and, if secondary tables are described, a side pane. The outlets
 * point into that tree, and optional parts that were not built stay null or absent there. The
 * layout constraint comes last and acts on the whole view.
 */
#include "platform/Interface.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace platform {

ListViewOutlets buildListView(const ListViewDescription& description) {
    ListViewOutlets outlets;
    // Created without a parent, so the caller must place or delete it; deleting it deletes the
    // widgets built below.
    auto* view = new QWidget;
    view->setObjectName(description.identifier);
    outlets.view = view;
    auto* layout = new QVBoxLayout(view);

    auto* controls = new QHBoxLayout;
    outlets.orderTextField = new TextField(view);
    outlets.orderTextField->setObjectName("orderTextField");
    outlets.orderTextField->setPlaceholderText(description.orderFieldPlaceholder);
    outlets.orderTextField->setMaximumWidth(140);
    controls->addWidget(outlets.orderTextField);
    controls->addStretch(1);
    outlets.dependencySegmentedControl = new SegmentedControl(description.segments, view);
    outlets.dependencySegmentedControl->setObjectName("dependencySegmentedControl");
    // An index outside the segments leaves none selected.
    outlets.dependencySegmentedControl->setSelectedSegment(description.selectedSegment);
    controls->addWidget(outlets.dependencySegmentedControl);
    layout->addLayout(controls);

    auto* searches = new QHBoxLayout;
    for (std::size_t i = 0; i < description.searchPlaceholders.size(); ++i) {
        // The outlet of a skipped field stays null, so its users must check for that.
        if (description.searchPlaceholders[i].isEmpty()) continue;
        auto* field = new SearchField(view);
        field->setPlaceholderText(description.searchPlaceholders[i]);
        field->setObjectName(i == 0 ? QString("nameSearchField") : QString("layer%1SearchField").arg(i));
        searches->addWidget(field, i == 0 ? 2 : 1);
        if (i == 0) {
            outlets.nameSearchField = field;
        } else {
            // The name field takes placeholder 0, so layer1SearchField goes to index 0 and
            // layer4SearchField to index 3.
            outlets.layerSearchFields[i - 1] = field;
        }
    }
    layout->addLayout(searches);

    auto* splitter = new QSplitter(Qt::Horizontal, view);
    outlets.listTableView = new TableView(splitter);
    outlets.listTableView->setObjectName("listTableView");
    outlets.listTableView->setColumns(description.columns);
    splitter->addWidget(outlets.listTableView);
    if (!description.secondaryTables.empty()) {
        auto* side = new QWidget(splitter);
        auto* sideLayout = new QVBoxLayout(side);
        sideLayout->setContentsMargins(0, 0, 0, 0);
        // Reached only with secondary tables; a title alone makes no check box.
        if (!description.checkBoxTitle.isEmpty()) {
            outlets.checkBox = new CheckBox(description.checkBoxTitle, side);
            outlets.checkBox->setObjectName("livesRegsCheckButton");
            outlets.checkBox->setChecked(description.checkBoxOn);
            sideLayout->addWidget(outlets.checkBox);
        }
        for (const SecondaryTableDescription& table : description.secondaryTables) {
            sideLayout->addWidget(new QLabel(table.title, side));
            auto* tableView = new TableView(side);
            tableView->setObjectName(table.identifier);
            tableView->setColumns(table.columns);
            sideLayout->addWidget(tableView, 1);
            // Identifiers must differ within a list, since emplace keeps the first table under a
            // repeated one.
            outlets.secondaryTables.emplace(table.identifier, tableView);
        }
        splitter->addWidget(side);
        // When the splitter widens, the main table takes about three parts of the extra width to
        // the side pane's one.
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 1);
    }
    layout->addWidget(splitter, 1);
    outlets.breakingLayoutConstraint = std::make_unique<LayoutConstraint>(view, description.shownMinimumWidth);
    // The constructor only stores the width; this call applies it to the view.
    outlets.breakingLayoutConstraint->setActive(true);
    return outlets;
}

}  // namespace platform
