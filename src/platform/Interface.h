// The interface definition: windows, tabs, tables, columns, controls and
// their layout are described as data (see the application's window
// description) and built here; the controllers receive the built widgets as
// outlets and never lay anything out themselves.
#pragma once

#include <QSize>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/TableView.h"
#include "platform/TextField.h"

namespace platform {

struct SecondaryTableDescription {
    QString identifier;
    QString title;
    std::vector<TableColumn> columns;
};

struct ListViewDescription {
    QString identifier;
    QString tabTitle;
    QString orderFieldPlaceholder;
    std::vector<TableColumn> columns;
    // Placeholders of the name field and the four part fields; an empty
    // placeholder means the list has no such field.
    std::array<QString, 5> searchPlaceholders;
    std::vector<SegmentedControl::Segment> segments;
    int selectedSegment = 0;
    std::vector<SecondaryTableDescription> secondaryTables;
    QString checkBoxTitle;  // empty: no check box
    bool checkBoxOn = false;
    // While the list's tab is shown, the list needs this width.
    int shownMinimumWidth = 0;
};

struct WindowDescription {
    QSize size;
    std::vector<ListViewDescription> lists;
};

// The widgets of one built list view.
struct ListViewOutlets {
    QWidget* view = nullptr;
    TextField* orderTextField = nullptr;
    SearchField* nameSearchField = nullptr;
    std::array<SearchField*, 4> layerSearchFields{};
    TableView* listTableView = nullptr;
    SegmentedControl* dependencySegmentedControl = nullptr;
    std::unique_ptr<LayoutConstraint> breakingLayoutConstraint;
    std::map<QString, TableView*> secondaryTables;
    CheckBox* checkBox = nullptr;
};

ListViewOutlets buildListView(const ListViewDescription& description);

}  // namespace platform
