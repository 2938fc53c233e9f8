/*
 * Copies selected rows to the clipboard and writes whole lists to a file. For a copy, an event
 * filter catches the key, copySelectedRows gathers the rows in shown order as model indexes, and
 * mimeDataOf renders them through the header's visible columns as both tab-separated text and CSV.
 * Tables and trees differ just in how their rows are gathered and ordered. An export bypasses the
 * views and goes from the RecordList through the list writers to replaceFile.
 */
#include "gui/TableExport.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <sstream>

#include "gui/FileOutput.h"
#include "gui/TableModels.h"
#include "lists/ListExport.h"

namespace gui {

namespace {

QByteArray bytesOf(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Catches Ctrl+C before the view copies only its current cell.
class RowCopier : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the key press. Accepting it claims the key for the
        // view, so that it arrives as a KeyPress and does not trigger a shortcut on the same keys.
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy)) return false;
        event->accept();
        // Copies on the press alone, since both events pass through here for one keystroke. The
        // cast relies on the filter being installed on item views, as enableRowCopy does.
        if (event->type() == QEvent::KeyPress) copySelectedRows(static_cast<QAbstractItemView*>(watched));
        return true;
    }
};

}  // namespace

std::vector<std::size_t> selectedRowsInOrder(const QTableView* view) {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(static_cast<std::size_t>(row));
    }
    // The ranges come in no particular order and can share rows when cells are selected
    // separately. Ranges 5 to 6 and 2 to 5 collect 5, 6, 2, 3, 4, 5 and end as 2, 3, 4, 5, 6.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

namespace {

const QHeaderView* columnHeader(const QAbstractItemView* view) {
    if (const auto* table = qobject_cast<const QTableView*>(view)) return table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(view)) return tree->header();
    return nullptr;
}

// `rows` (an index of each) as clipboard data.
QMimeData* mimeDataOf(const QAbstractItemView* view, const std::vector<QModelIndex>& rows) {
    // The columns as the header shows them: moved ones where they were moved
    // to, hidden ones left out.
    const QAbstractItemModel* model = view->model();
    // Used without a check, so the view has to be a table or a tree; copySelectedRows turns others
    // away beforehand.
    const QHeaderView* header = columnHeader(view);
    std::vector<int> sections;
    std::vector<std::string> titles;
    // Walks positions on screen and records the model's column for each. With columns 0, 1 and 2,
    // where 1 is hidden and 2 was moved to the front, sections becomes 2, 0.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section)) continue;
        sections.push_back(section);
        titles.push_back(model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    // The row numbers given to the writers are positions in `rows`, not rows of the model, because
    // the cell function below looks them up there. siblingAtColumn keeps an index's parent, so
    // nested tree rows work as well.
    std::vector<std::size_t> numbers(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) numbers[i] = i;
    const lists::TableRows table{titles, numbers, [&](std::size_t row, std::size_t column) {
                                     return rows[row].siblingAtColumn(sections[column])
                                         .data(Qt::DisplayRole)
                                         .toString()
                                         .toStdString();
                                 }};
    std::ostringstream tsv;
    lists::writeTsv(table, tsv);
    std::ostringstream csv;
    lists::writeCsv(table, csv);
    // Has no parent: whoever receives it owns it. The callers here hand it to the clipboard, which
    // takes ownership.
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(bytesOf(tsv.str())));
    data->setData(QStringLiteral("text/csv"), bytesOf(csv.str()));
    return data;
}

// Where a row is shown: the rows of its ancestors and its own, from the top.
std::vector<int> rowPath(QModelIndex index) {
    std::vector<int> path;
    // Climbs from the row to the top, so each ancestor goes in front: row 1 under top-level row 3
    // gives 3, 1.
    for (; index.isValid(); index = index.parent()) path.insert(path.begin(), index.row());
    return path;
}

}  // namespace

QMimeData* rowsMimeData(const QTableView* view, const std::vector<std::size_t>& rows) {
    std::vector<QModelIndex> indexes;
    indexes.reserve(rows.size());
    for (const std::size_t row : rows) indexes.push_back(view->model()->index(static_cast<int>(row), 0));
    return mimeDataOf(view, indexes);
}

std::size_t copySelectedRows(const QAbstractItemView* view) {
    if (view->model() == nullptr || view->selectionModel() == nullptr || columnHeader(view) == nullptr) return 0;
    if (const auto* table = qobject_cast<const QTableView*>(view)) {
        const std::vector<std::size_t> rows = selectedRowsInOrder(table);
        if (rows.empty()) return 0;
        QApplication::clipboard()->setMimeData(rowsMimeData(table, rows));
        return rows.size();
    }
    std::vector<std::pair<std::vector<int>, QModelIndex>> shown;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) shown.emplace_back(rowPath(index), index);
    if (shown.empty()) return 0;
    // Paths compare element by element and a shorter one comes first when it begins the longer. So
    // 3 sorts before 3, 1 and that before 4: a parent, its children, then the next parent, as the
    // tree shows them.
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QModelIndex> rows;
    for (const auto& [path, index] : shown) rows.push_back(index);
    QApplication::clipboard()->setMimeData(mimeDataOf(view, rows));
    return rows.size();
}

// The view is the filter's parent, so the filter is deleted along with it.
void enableRowCopy(QAbstractItemView* view) { view->installEventFilter(new RowCopier(view)); }

QString exportList(const lists::RecordList& list, const lists::Users& users, ExportFormat format, const QString& path,
                   bool withUsers) {
    std::ostringstream text;
    if (format == ExportFormat::csv) {
        lists::writeCsv(list, text, withUsers);
    } else {
        lists::writeJson(list, users, text, withUsers);
    }
    // Kept in a named string because the view passed to replaceFile points into it and must stay
    // valid during that call. The text is complete before the file is touched.
    const std::string bytes = text.str();
    return replaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace gui
