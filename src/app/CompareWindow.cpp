/*
 * Shows two backups, A and B, slot by slot: one tab of changes per record kind, with the differing
 * bytes of the current row below. The constructor builds the widgets once; rebuild() then fills in
 * whatever depends on which backup is A, and runs again after a swap. The filter widgets hold the
 * filter state, and applyFilter() copies it into the models of all kinds before showDetail()
 * redraws the byte table from the current tab's current row. Export compares the two whole backups
 * afresh, while PDF and print take the current tab as filtered. These output methods return an
 * empty string on success and otherwise a text for the user, which the ...WithDialog methods put
 * in a message box.
 */
#include "app/CompareWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <sstream>

#include "app/WindowPlacement.h"
#include "desktop/FileUri.h"
#include "gui/CompareModel.h"
#include "gui/FileOutput.h"
#include "gui/ListPrinter.h"
#include "gui/MessageBar.h"
#include "gui/TableModels.h"
#include "gui/Text.h"
#include "lists/DiffExport.h"

namespace app {

using gui::shownTitle;
using gui::toQString;

namespace {

// Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path.
QString fileName(const QByteArray& path) { return desktop::displayName(path.mid(path.lastIndexOf('/') + 1)); }
// Expects an absolute path. The minimum of 1 keeps the root: "/x.svd" has its last slash at 0 and
// still gives "/", while "/a/x.svd" gives "/a".
QString folderOf(const QByteArray& path) { return desktop::displayName(path.left(std::max<qsizetype>(1, path.lastIndexOf('/')))); }

// The changes the filter box offers, in this order. Their integer values become the item data that
// applyFilter() reads back.
constexpr std::array<compare::SlotChange, 5> changes{compare::SlotChange::added, compare::SlotChange::removed,
                                                     compare::SlotChange::renamed, compare::SlotChange::edited,
                                                     compare::SlotChange::replaced};

// Bytes as hex pairs: "1F 00 7A".
QString hex(std::span<const std::uint8_t> bytes) {
    QStringList pairs;
    // Padding to two digits keeps the columns of both sides aligned: 7 becomes "07", 122 becomes
    // "7A".
    for (const std::uint8_t byte : bytes) pairs << QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    return pairs.join(QLatin1Char(' '));
}

// The bytes of `bytes` in [offset, offset + length), as far as it has them.
std::span<const std::uint8_t> part(std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t length) {
    // Must come before the subtraction below: the sizes are unsigned, so an offset past the end
    // would wrap round to a huge length.
    if (offset >= bytes.size()) return {};
    // Clips to what is there: with 10 bytes, offset 8 and length 16, the last 2 bytes are
    // returned.
    return bytes.subspan(offset, std::min(length, bytes.size() - offset));
}

}  // namespace

// Shares ownership of both documents, so they live at least as long as the window needs them for a
// swap or an export. Both must already hold an opened SVD file, as rebuild() dereferences it
// unchecked. The paths stay raw file system bytes and become text only for display.
CompareWindow::CompareWindow(std::shared_ptr<document::Document> a, QByteArray pathA, std::shared_ptr<document::Document> b,
                             QByteArray pathB, QWidget* parent)
    : FamilyWindow(parent), a_(std::move(a)), b_(std::move(b)), pathA_(std::move(pathA)), pathB_(std::move(pathB)) {
    // Closing destroys the window, so others may keep only guarded pointers to it, as the
    // application does with QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("compareWindow");
    placeNewWindow(this, QSize(1040, 720));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    // Which files, from which folders; the swap beside them.
    auto* header = new QHBoxLayout;
    auto* sides = new QVBoxLayout;
    sideA_ = new QLabel(central);
    sideA_->setObjectName("sideALabel");
    sideB_ = new QLabel(central);
    sideB_->setObjectName("sideBLabel");
    for (QLabel* label : {sideA_, sideB_}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Rich text allows the bold side letter and the dimmed folder, and is why rebuild() has to
        // escape the names it puts in.
        label->setTextFormat(Qt::RichText);
        sides->addWidget(label);
    }
    header->addLayout(sides, 1);
    auto* swap = new QPushButton(tr("S&wap A and B"), central);
    swap->setObjectName("swapButton");
    connect(swap, &QPushButton::clicked, this, &CompareWindow::swapSides);
    header->addWidget(swap, 0, Qt::AlignTop);
    layout->addLayout(header);

    banner_ = new gui::MessageBar(central);
    banner_->setObjectName("truncationBanner");
    layout->addWidget(banner_);

    auto* controls = new QHBoxLayout;
    nameFilter_ = new QLineEdit(central);
    nameFilter_->setObjectName("nameFilter");
    nameFilter_->setPlaceholderText(tr("Filter by name"));
    nameFilter_->setAccessibleName(tr("Filter by name"));
    nameFilter_->setClearButtonEnabled(true);
    nameFilter_->setMaximumWidth(260);
    connect(nameFilter_, &QLineEdit::textChanged, this, &CompareWindow::applyFilter);
    controls->addWidget(nameFilter_);
    changeFilter_ = new QComboBox(central);
    changeFilter_->setObjectName("changeFilter");
    changeFilter_->setAccessibleName(tr("Show changes"));
    // Added without item data: applyFilter() takes the missing value to mean no restriction. It
    // must stay at index 0, which clearFiltersOrClose() regards as the unfiltered state.
    changeFilter_->addItem(tr("All changes"));
    for (const compare::SlotChange change : changes) {
        QString title = shownTitle(compare::changeName(change));
        title[0] = title[0].toUpper();
        changeFilter_->addItem(title, static_cast<int>(change));
    }
    // Not a SlotChange but a special value that travels through the same integer item data to
    // CompareModel::setFilter().
    changeFilter_->addItem(tr("Past the end of a file"), gui::CompareModel::beyondEndFilter);
    auto* filterLabel = new QLabel(tr("&Show:"), central);
    filterLabel->setBuddy(changeFilter_);
    showUnchanged_ = new QCheckBox(tr("Show &unchanged"), central);
    showUnchanged_->setObjectName("showUnchanged");
    controls->addWidget(filterLabel);
    controls->addWidget(changeFilter_);
    controls->addWidget(showUnchanged_);
    controls->addStretch(1);
    layout->addLayout(controls);
    // Connected only after the items are in: adding the first item changes the current index, and
    // applyFilter() would then run while the models are still missing.
    connect(changeFilter_, &QComboBox::currentIndexChanged, this, &CompareWindow::applyFilter);
    connect(showUnchanged_, &QCheckBox::toggled, this, &CompareWindow::applyFilter);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName("compareTabs");
    tabs_->setDocumentMode(true);
    for (const svd::RecordKind kind : svd::allKinds) {
        auto* table = new QTableView(tabs_);
        table->setObjectName(toQString(svd::kindInfo(kind).jsonKey) + QStringLiteral("CompareTable"));
        table->setAccessibleName(tr("Changed %1").arg(shownTitle(svd::kindInfo(kind).title)));
        // The kind is captured because the model index alone does not tell open() which kind's
        // model to ask.
        connect(table, &QAbstractItemView::activated, this, [this, kind](const QModelIndex& row) { open(kind, row); });
        // The kind's numeric value is the index into tables_ and models_, and also the tab number.
        // This holds only while svd::allKinds lists the kinds in numeric order from 0.
        tables_[static_cast<std::size_t>(kind)] = table;
        tabs_->addTab(table, shownTitle(svd::kindInfo(kind).title));
    }
    // Connected after the tabs are added, since the first addTab() already emits currentChanged
    // and showDetail() needs the detail widgets created below.
    connect(tabs_, &QTabWidget::currentChanged, this, &CompareWindow::showDetail);

    // The differing bytes of the selected slot, side by side.
    auto* detail = new QWidget(splitter);
    detail->setObjectName("byteDetail");
    auto* detailLayout = new QVBoxLayout(detail);
    detailLayout->setContentsMargins(0, 4, 0, 0);
    detailTitle_ = new QLabel(detail);
    detailTitle_->setObjectName("byteDetailTitle");
    detailTitle_->setWordWrap(true);
    detailLayout->addWidget(detailTitle_);
    detail_ = new QTableWidget(0, 3, detail);
    detail_->setObjectName("byteDetailTable");
    detail_->setAccessibleName(tr("Differing bytes"));
    detail_->setHorizontalHeaderLabels({tr("Offset"), tr("A"), tr("B")});
    detail_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    detail_->setSelectionBehavior(QAbstractItemView::SelectRows);
    detail_->verticalHeader()->hide();
    detail_->setShowGrid(false);
    // Lets the Tab key leave the table for the next widget instead of stepping through its cells.
    detail_->setTabKeyNavigation(false);
    // A fixed-width font puts the same byte position of A and B at the same place in both columns.
    detail_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    detail_->horizontalHeader()->setStretchLastSection(true);
    detail_->setColumnWidth(0, 120);
    detail_->setColumnWidth(1, 390);
    gui::enableRowCopy(detail_);
    detailLayout->addWidget(detail_, 1);
    splitter->addWidget(tabs_);
    splitter->addWidget(detail);
    // Index 0 is the tabs and 1 the byte detail, in the order added above; extra height is shared
    // out 3 to 1.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);
    // The counts of each kind, whole in any language: wrapped where the
    // window is too narrow for one line. (A status bar message is cut off,
    // and gives way to every status tip for good.)
    summary_ = new QLabel(central);
    summary_->setObjectName("compareSummary");
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary_);
    setCentralWidget(central);

    addFileActions([this](QMenu* file) {
        QAction* exportComparison = file->addAction(tr("&Export Comparison…"), this, &CompareWindow::exportWithDialog);
        exportComparison->setObjectName("exportComparisonAction");
        exportComparison->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        QAction* pdf = file->addAction(tr("Export as P&DF…"), this, &CompareWindow::pdfWithDialog);
        pdf->setObjectName("exportPdfAction");
        QAction* printAction = file->addAction(tr("&Print…"), this, &CompareWindow::printWithDialog);
        printAction->setObjectName("printAction");
        printAction->setShortcut(QKeySequence::Print);
    });
    QMenu* compareMenu = addOwnMenu(tr("&Compare"), QStringLiteral("compareMenu"));
    QAction* swapAction = compareMenu->addAction(tr("S&wap A and B"), this, &CompareWindow::swapSides);
    swapAction->setObjectName("swapAction");
    swapAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    QAction* escape = editMenu()->addAction(tr("C&lear Filters or Close"), this, &CompareWindow::clearFiltersOrClose);
    escape->setObjectName("clearFiltersOrCloseAction");
    escape->setShortcut(QKeySequence(Qt::Key_Escape));

    // Needs all the widgets above, and must precede the loop below, which reads the models created
    // here.
    rebuild();
    // The first kind with changes is shown first.
    for (const svd::RecordKind kind : svd::allKinds) {
        // If no kind has a row to show, the loop ends without a choice and the first tab stays
        // current.
        if (model(kind)->rowCount() > 0) {
            tabs_->setCurrentIndex(static_cast<int>(kind));
            break;
        }
    }
}

// Replaces the titles, banner, models, tab texts and summary for the present A and B. The filter
// widgets are left alone, so a swap keeps the filters, but the current row is lost along with the
// old selection models.
void CompareWindow::rebuild() {
    setWindowTitle(QStringLiteral("%1 ↔ %2").arg(fileName(pathA_), fileName(pathB_)));
    // Both names go in with a single arg() call, so a "%2" inside a file name is not taken for a
    // placeholder. Escaping keeps a "<" or "&" in a name from being read as markup.
    sideA_->setText(tr("<b>A</b>&nbsp; %1 &nbsp;<span style='color:palette(placeholder-text)'>in %2</span>")
                        .arg(fileName(pathA_).toHtmlEscaped(), folderOf(pathA_).toHtmlEscaped()));
    sideB_->setText(tr("<b>B</b>&nbsp; %1 &nbsp;<span style='color:palette(placeholder-text)'>in %2</span>")
                        .arg(fileName(pathB_).toHtmlEscaped(), folderOf(pathB_).toHtmlEscaped()));

    // A file that ends early, in words: which, where, how many records kept.
    QStringList ends;
    for (const auto& [document, path, side] :
         {std::tuple{a_.get(), &pathA_, QStringLiteral("A")}, std::tuple{b_.get(), &pathB_, QStringLiteral("B")}}) {
        const svd::SVDFile& file = *document->openedSVDFile;
        if (!file.isTruncated()) continue;
        // The slots lost depend on the side that was cut: if A ends early, slots found only in B
        // would look "added"; if B does, slots found only in A would look "removed". The message
        // names the word that is avoided.
        ends << tr("%1 (“%2”) ends early: %3. Its slots past the end read “not in %1 (file ends early)”, not %4.")
                    .arg(side, fileName(*path), gui::shownMessage(svd::describeTruncation(*file.truncation())),
                         side == QLatin1String("A") ? tr("“added”") : tr("“removed”"));
    }
    if (ends.isEmpty()) {
        banner_->hide();
    } else {
        banner_->showMessage(ends.join(QLatin1Char('\n')), gui::MessageBar::Tone::warning);
    }

    QStringList summary;
    for (const svd::RecordKind kind : svd::allKinds) {
        const auto index = static_cast<std::size_t>(kind);
        auto* model = new gui::CompareModel(kind, *a_->openedSVDFile, *b_->openedSVDFile, this);
        QTableView* table = tables_[index];
        // setModel() deletes neither the old model nor the old selection model, so both are
        // fetched first and deleted once the view has let go of them. On the first run both are
        // null, and deleting null does nothing.
        QAbstractItemModel* old = table->model();
        QItemSelectionModel* oldSelection = table->selectionModel();
        table->setModel(model);
        delete oldSelection;
        delete old;
        // Only the table's first model gets here. A later rebuild reuses the set-up and does not
        // impose these widths again.
        if (models_[index] == nullptr) {
            gui::setUpListTable(table);
            const auto widen = [table](int column, int width) {
                gui::setColumnWidthWithTitle(table->horizontalHeader(), column, width);
            };
            widen(gui::CompareModel::OrderNr, 56);
            // "not in B (file ends early)", the longest change, shown whole.
            const QString longest = shownTitle(compare::changeText(compare::SlotChange::removed, true));
            // At least 190 pixels, more if the text needs it: a text 150 wide gives 190, one 230
            // wide gives 246.
            widen(gui::CompareModel::Change, std::max(190, table->fontMetrics().horizontalAdvance(longest) + 16));
            widen(gui::CompareModel::NameBefore, 170);
            widen(gui::CompareModel::NameAfter, 170);
            widen(gui::CompareModel::MovedFrom, 90);
        }
        // setModel() gives the view a new selection model, so this connection has to be made again
        // for each new model.
        connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CompareWindow::showDetail);
        models_[index] = model;
        const compare::ChangeCounts& counts = model->counts();
        const QString title = shownTitle(svd::kindInfo(kind).title);
        QString tab = QStringLiteral("%1 (%2)").arg(title).arg(counts.changed());
        QString line = tr("%1: %2 changed, %3 moved").arg(title).arg(counts.changed()).arg(counts.moved);
        // Slots lost to an early end are reported apart from the changes. With 3 changed, 1 moved
        // and 5 lost from B, a kind titled "Tones" gets the tab "Tones (3) · 5 not in B" and the
        // line "Tones: 3 changed, 1 moved, 5 not in B: the file ends early".
        for (const auto& [lost, side] : {std::pair{counts.notInA, 'A'}, std::pair{counts.notInB, 'B'}}) {
            if (lost == 0) continue;
            tab += tr(" · %1 not in %2").arg(lost).arg(QLatin1Char(side));
            line += tr(", %1 not in %2: the file ends early").arg(lost).arg(QLatin1Char(side));
        }
        tabs_->setTabText(static_cast<int>(index), tab);
        summary << line;
    }
    summary_->setText(summary.join(QStringLiteral(" · ")));
    // Hands the filters still set in the widgets to the models just created.
    applyFilter();
    showDetail();
}

// Documents and paths must be swapped together, or the names would label the wrong backup. Nothing
// is read from disk again.
void CompareWindow::swapSides() {
    std::swap(a_, b_);
    std::swap(pathA_, pathB_);
    rebuild();
}

// The current tab's table, or null when there is no current page. The byte detail and the printed
// output both start from it.
QTableView* CompareWindow::mainTable() const { return qobject_cast<QTableView*>(tabs_->currentWidget()); }

void CompareWindow::find() {
    nameFilter_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it at once.
    nameFilter_->selectAll();
}

// Bound to Escape: with a filter set, the first press only resets the filters, and the next one
// closes the window.
void CompareWindow::clearFiltersOrClose() {
    if (changeFilter_->currentIndex() == 0 && !showUnchanged_->isChecked() && nameFilter_->text().isEmpty()) {
        close();
        return;
    }
    // No call to applyFilter() is needed here, as each widget that really changes triggers it
    // through its own signal.
    nameFilter_->clear();
    changeFilter_->setCurrentIndex(0);
    showUnchanged_->setChecked(false);
}

// Filters the models of all kinds, not just the visible one, so changing tabs needs no further
// filtering. It must not run before rebuild() has created the models.
void CompareWindow::applyFilter() {
    const QVariant chosen = changeFilter_->currentData();
    const std::optional<int> change = chosen.isValid() ? std::optional(chosen.toInt()) : std::nullopt;
    for (gui::CompareModel* model : models_) {
        model->setFilter(change, showUnchanged_->isChecked());
        model->setNameFilter(nameFilter_->text());
    }
    // The filter may have taken away the current row, so the bytes below are worked out again.
    showDetail();
}

void CompareWindow::showDetail() {
    // Emptied first, so that each early return below leaves a title over an empty table and no
    // bytes of an earlier row.
    detail_->setRowCount(0);
    const QTableView* table = mainTable();
    const QModelIndex current = table != nullptr ? table->selectionModel()->currentIndex() : QModelIndex();
    const auto* model = table != nullptr ? qobject_cast<const gui::CompareModel*>(table->model()) : nullptr;
    if (model == nullptr || !current.isValid()) {
        detailTitle_->setText(tr("Select a row to see the bytes in which its two records differ."));
        return;
    }
    const gui::CompareModel::Row& row = model->rowAt(current.row());
    QString slot = tr("%1 %2").arg(gui::shownTitle(svd::kindInfo(model->kind()).singular)).arg(row.orderNr);
    slot[0] = slot[0].toUpper();
    // With the record missing on one side there is nothing to compare byte by byte, so the title
    // only names the side that has it.
    if (!row.inA || !row.inB) {
        detailTitle_->setText(tr("%1 is only in %2.").arg(slot, row.inA ? QStringLiteral("A") : QStringLiteral("B")));
        return;
    }
    const std::vector<compare::ByteRange> ranges = compare::differingRanges(row.bytesBefore, row.bytesAfter);
    std::size_t count = 0;
    for (const compare::ByteRange& range : ranges) count += range.length;
    if (ranges.empty()) {
        detailTitle_->setText(tr("%1: the two records are the same, byte for byte.").arg(slot));
        return;
    }
    detailTitle_->setText((count == 1 ? tr("%1: 1 byte of %3 differs; offsets within the record, in hex.")
                                      : tr("%1: %2 bytes of %3 differ; offsets within the record, in hex."))
                              .arg(slot)
                              .arg(count)
                              .arg(row.bytesBefore.size()));
    // Sixteen bytes a line at most.
    constexpr std::size_t perLine = 16;
    for (const compare::ByteRange& range : ranges) {
        // Long ranges are broken into lines: a range at offset 32 of 20 bytes gives a line at
        // 0x0020 with 16 bytes and one at 0x0030 with the remaining 4. Each range starts a new
        // line, even after a short one.
        for (std::size_t offset = range.offset; offset < range.offset + range.length; offset += perLine) {
            const std::size_t length = std::min(perLine, range.offset + range.length - offset);
            const int line = detail_->rowCount();
            detail_->insertRow(line);
            // toUpper() is meant for the digits but also turns the prefix into "0X", which is put
            // back: offset 31 reads "0x001F".
            detail_->setItem(line, 0,
                             new QTableWidgetItem(QStringLiteral("0x%1").arg(offset, 4, 16, QLatin1Char('0')).toUpper()
                                                      .replace(QLatin1String("0X"), QLatin1String("0x"))));
            // part() matters when the records differ in length: the shorter one then gets a short
            // or empty cell where its bytes run out.
            detail_->setItem(line, 1, new QTableWidgetItem(hex(part(row.bytesBefore, offset, length))));
            detail_->setItem(line, 2, new QTableWidgetItem(hex(part(row.bytesAfter, offset, length))));
        }
    }
}

// Runs when a row is activated. It only emits the request with the path, kind and slot number;
// showing the record is up to the receiver.
void CompareWindow::open(svd::RecordKind kind, const QModelIndex& index) {
    if (!index.isValid()) return;
    const gui::CompareModel::Row& row = model(kind)->rowAt(index.row());
    // The "before" column shows A's record; any other shows B's, or A's when
    // B lacks the slot.
    const bool wantA = index.column() == gui::CompareModel::NameBefore || !row.inB;
    emit recordRequested(wantA ? pathA_ : pathB_, kind, row.orderNr);
}

// Writes the complete comparison whatever the filters or the current tab show. The JSON form also
// names both files; the CSV form gets the comparison alone.
QString CompareWindow::exportComparison(const QString& path, gui::ExportFormat format) const {
    // A refused target is reported before any comparing is done.
    if (QString refused = gui::refusedTarget(path); !refused.isEmpty()) return refused;
    const svd::SVDFile& a = *a_->openedSVDFile;
    const svd::SVDFile& b = *b_->openedSVDFile;
    const compare::BackupComparison comparison = compare::compareBackups(a, b);
    std::ostringstream out;
    if (format == gui::ExportFormat::json) {
        lists::writeDiffJson(a, pathA_.toStdString(), b, pathB_.toStdString(), comparison, out);
    } else {
        lists::writeDiffCsv(comparison, out);
    }
    const std::string bytes = std::move(out).str();
    // The output is built in memory first, so the target is not touched until the whole text
    // exists.
    return gui::replaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// Describes the current tab for PDF and print. The cell callback keeps a plain pointer to the
// tab's model, so the result must be used up before the next rebuild() deletes that model.
gui::PrintedTable CompareWindow::printedTable() const {
    gui::PrintedTable printed;
    const auto* model = qobject_cast<const gui::CompareModel*>(mainTable()->model());
    printed.title = QStringLiteral("%1 — %2").arg(windowTitle(), shownTitle(svd::kindInfo(model->kind()).title));
    // The subtitle records both files and the active filters, so that a filtered printout can be
    // told from a full one.
    QStringList filters{tr("A: %1 in %2").arg(fileName(pathA_), folderOf(pathA_)),
                        tr("B: %1 in %2").arg(fileName(pathB_), folderOf(pathB_)), changeFilter_->currentText()};
    if (!nameFilter_->text().isEmpty()) filters << tr("Name “%1”").arg(nameFilter_->text());
    printed.subtitle = filters.join(QStringLiteral(" · "));
    // One width per column, in the model's column order. A new column needs its own entry here, or
    // its width would be 0.
    const std::array<int, gui::CompareModel::ColumnCount> widths{40, 110, 150, 150, 60, 300};
    for (int column = 0; column < gui::CompareModel::ColumnCount; ++column) {
        printed.columns.push_back(
            {model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), widths[static_cast<std::size_t>(column)]});
    }
    printed.rowCount = static_cast<std::size_t>(model->rowCount());
    printed.cell = [model](std::size_t row, std::size_t column, const QPalette& paper) {
        const QModelIndex index = model->index(static_cast<int>(row), static_cast<int>(column));
        gui::PrintedTable::Cell cell{index.data().toString(), {}};
        if (column == gui::CompareModel::Change) {
            const gui::CompareModel::Row& shown = model->rowAt(static_cast<int>(row));
            // A slot past the end of a cut file gets the dimmed colour whatever its change is.
            // Colours come from the palette passed in for the paper, not from the window's own.
            cell.color = shown.beyondEnd ? paper.color(QPalette::PlaceholderText) : gui::changeColor(shown.change, paper);
        }
        return cell;
    };
    printed.emptyText = tr("No changes");
    return printed;
}

QString CompareWindow::exportPdf(const QString& path) const {
    if (QString refused = gui::refusedTarget(path); !refused.isEmpty()) return refused;
    // This printer only supplies a page layout and a resolution; no print job is started on it.
    QPrinter printer(QPrinter::HighResolution);
    const gui::PrintedTable printed = printedTable();
    QString error;
    const QByteArray pdf = gui::TablePrinter(printed).pdf(printer.pageLayout(), printer.resolution(), windowTitle(), error);
    // Empty output is the sign of failure, with the reason in `error`.
    if (pdf.isEmpty()) return error;
    return gui::replaceFile(path, pdf);
}

// A printer set to write a PDF file is sent through exportPdf(), so that it gets the same target
// check and file replacement as the PDF command.
QString CompareWindow::print(QPrinter& printer) const {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString error = exportPdf(printer.outputFileName());
        // exportPdf() returns the bare reason, and printWithDialog() shows the text as it is, so
        // the file name is added here.
        return error.isEmpty() ? error : tr("Could not write %1: %2").arg(printer.outputFileName(), error);
    }
    printer.setDocName(windowTitle());
    const gui::PrintedTable printed = printedTable();
    // A result of 0 is treated as a printer that did not start.
    if (gui::TablePrinter(printed).print(printer) == 0) {
        return tr("Could not print on %1: the printer could not be started").arg(printer.printerName());
    }
    return {};
}

// Suggests a name in A's folder. Only the last suffix is dropped: "set.old.svd" and "new.svd" give
// "set.old vs new.csv".
QString CompareWindow::suggestedName(const QString& suffix) const {
    const QFileInfo a(QFile::decodeName(pathA_));
    const QFileInfo b(QFile::decodeName(pathB_));
    return a.dir().filePath(QStringLiteral("%1 vs %2.%3").arg(a.completeBaseName(), b.completeBaseName(), suffix));
}

void CompareWindow::exportWithDialog() {
    const QString csv = tr("CSV (*.csv)");
    const QString json = tr("JSON, as svd-tool diff --json (*.json)");
    const auto [path, filter] = gui::askWhereToSave(this, tr("Export Comparison"), suggestedName("csv"), {csv, json});
    if (path.isEmpty()) return;
    // A typed .json or .csv ending beats the chosen filter: "x.csv" is written as CSV even under
    // the JSON filter. The filter decides only for other names, such as plain "x".
    const bool asJson = path.endsWith(".json", Qt::CaseInsensitive) ||
                        (filter == json && !path.endsWith(".csv", Qt::CaseInsensitive));
    if (const QString error = exportComparison(path, asJson ? gui::ExportFormat::json : gui::ExportFormat::csv);
        !error.isEmpty()) {
        QMessageBox::warning(this, tr("Export Comparison"), tr("Could not write %1: %2").arg(path, error));
        return;
    }
    statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

void CompareWindow::pdfWithDialog() {
    const QString path = gui::askWhereToSave(this, tr("Export as PDF"), suggestedName("pdf"), {tr("PDF (*.pdf)")}).path;
    // An empty path means that no target was chosen, so the command ends without a message.
    if (path.isEmpty()) return;
    if (const QString error = exportPdf(path); !error.isEmpty()) {
        QMessageBox::warning(this, tr("Export as PDF"), tr("Could not write %1: %2").arg(path, error));
        return;
    }
    statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

void CompareWindow::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog stores the user's choices in `printer`, including output to a PDF file, which
    // print() then handles.
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const QString error = print(printer); !error.isEmpty()) QMessageBox::warning(this, tr("Print"), error);
}

}  // namespace app
