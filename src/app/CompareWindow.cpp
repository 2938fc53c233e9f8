#include "app/CompareWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/WindowPlacement.h"
#include "desktop/FileUri.h"
#include "gui/CompareModel.h"
#include "gui/TableModels.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

namespace {


QString fileName(const QByteArray& path) { return desktop::displayName(path.mid(path.lastIndexOf('/') + 1)); }

constexpr std::array<compare::SlotChange, 5> changes{compare::SlotChange::added, compare::SlotChange::removed,
                                                     compare::SlotChange::renamed, compare::SlotChange::edited,
                                                     compare::SlotChange::replaced};

}  // namespace

CompareWindow::CompareWindow(std::shared_ptr<document::Document> a, QByteArray pathA, std::shared_ptr<document::Document> b,
                             QByteArray pathB, QWidget* parent)
    : FamilyWindow(parent), a_(std::move(a)), b_(std::move(b)), pathA_(std::move(pathA)), pathB_(std::move(pathB)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("compareWindow");
    setWindowTitle(QStringLiteral("%1 ↔ %2").arg(fileName(pathA_), fileName(pathB_)));
    placeNewWindow(this, QSize(1000, 640));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* controls = new QHBoxLayout;
    changeFilter_ = new QComboBox(central);
    changeFilter_->setObjectName("changeFilter");
    changeFilter_->setAccessibleName(tr("Show changes"));
    changeFilter_->addItem(tr("All changes"));
    for (const compare::SlotChange change : changes) {
        QString title = toQString(compare::changeName(change));
        title[0] = title[0].toUpper();
        changeFilter_->addItem(title, static_cast<int>(change));
    }
    auto* filterLabel = new QLabel(tr("&Show:"), central);
    filterLabel->setBuddy(changeFilter_);
    showUnchanged_ = new QCheckBox(tr("Show &unchanged"), central);
    showUnchanged_->setObjectName("showUnchanged");
    controls->addWidget(filterLabel);
    controls->addWidget(changeFilter_);
    controls->addWidget(showUnchanged_);
    controls->addStretch(1);
    layout->addLayout(controls);
    connect(changeFilter_, &QComboBox::currentIndexChanged, this, &CompareWindow::applyFilter);
    connect(showUnchanged_, &QCheckBox::toggled, this, &CompareWindow::applyFilter);

    tabs_ = new QTabWidget(central);
    tabs_->setObjectName("compareTabs");
    tabs_->setDocumentMode(true);
    QStringList summary;
    for (const svd::RecordKind kind : svd::allKinds) {
        const auto index = static_cast<std::size_t>(kind);
        auto* model = new gui::CompareModel(kind, *a_->openedSVDFile, *b_->openedSVDFile, this);
        auto* table = new QTableView(tabs_);
        table->setObjectName(toQString(svd::kindInfo(kind).jsonKey) + QStringLiteral("CompareTable"));
        table->setAccessibleName(tr("Changed %1").arg(toQString(svd::kindInfo(kind).title)));
        table->setModel(model);
        gui::setUpListTable(table);
        table->setColumnWidth(gui::CompareModel::OrderNr, 56);
        table->setColumnWidth(gui::CompareModel::Change, 90);
        table->setColumnWidth(gui::CompareModel::NameBefore, 170);
        table->setColumnWidth(gui::CompareModel::NameAfter, 170);
        table->setColumnWidth(gui::CompareModel::MovedFrom, 90);
        connect(table, &QAbstractItemView::activated, this,
                [this, kind](const QModelIndex& row) { open(kind, row); });
        models_[index] = model;
        tables_[index] = table;
        const compare::ChangeCounts& counts = model->counts();
        tabs_->addTab(table, QStringLiteral("%1 (%2)").arg(toQString(svd::kindInfo(kind).title)).arg(counts.changed()));
        summary << tr("%1: %2 changed, %3 moved")
                       .arg(toQString(svd::kindInfo(kind).title))
                       .arg(counts.changed())
                       .arg(counts.moved);
    }
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);
    statusBar()->showMessage(summary.join(QStringLiteral(" · ")));

    // Nothing to search here.
    findAction()->setEnabled(false);
    QAction* escape = editMenu()->addAction(tr("C&lear Filters or Close"), this, &CompareWindow::clearFiltersOrClose);
    escape->setObjectName("clearFiltersOrCloseAction");
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
}

QTableView* CompareWindow::mainTable() const { return qobject_cast<QTableView*>(tabs_->currentWidget()); }

void CompareWindow::clearFiltersOrClose() {
    if (changeFilter_->currentIndex() == 0 && !showUnchanged_->isChecked()) {
        close();
        return;
    }
    changeFilter_->setCurrentIndex(0);
    showUnchanged_->setChecked(false);
}

void CompareWindow::applyFilter() {
    const QVariant chosen = changeFilter_->currentData();
    const std::optional<compare::SlotChange> change =
        chosen.isValid() ? std::optional(static_cast<compare::SlotChange>(chosen.toInt())) : std::nullopt;
    for (gui::CompareModel* model : models_) model->setFilter(change, showUnchanged_->isChecked());
}

void CompareWindow::open(svd::RecordKind kind, const QModelIndex& index) {
    if (!index.isValid()) return;
    const gui::CompareModel::Row& row = model(kind)->rowAt(index.row());
    // The "before" column shows A's record; any other shows B's, or A's when
    // B lacks the slot.
    const bool wantA = index.column() == gui::CompareModel::NameBefore || !row.inB;
    emit recordRequested(wantA ? pathA_ : pathB_, kind, row.orderNr);
}

}  // namespace app
