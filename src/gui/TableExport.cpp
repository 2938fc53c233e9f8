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
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy)) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) copySelectedRows(static_cast<QTableView*>(watched));
        return true;
    }
};

}  // namespace

std::vector<std::size_t> selectedRowsInOrder(const QTableView* view) {
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : view->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(static_cast<std::size_t>(row));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QMimeData* rowsMimeData(const QTableView* view, const std::vector<std::size_t>& rows) {
    // The columns as the header shows them: moved ones where they were moved
    // to, hidden ones left out.
    const QAbstractItemModel* model = view->model();
    const QHeaderView* header = view->horizontalHeader();
    std::vector<int> sections;
    std::vector<std::string> titles;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section)) continue;
        sections.push_back(section);
        titles.push_back(model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    const lists::TableRows table{titles, rows, [&](std::size_t row, std::size_t column) {
                                     return model->index(static_cast<int>(row), sections[column])
                                         .data(Qt::DisplayRole)
                                         .toString()
                                         .toStdString();
                                 }};
    std::ostringstream tsv;
    lists::writeTsv(table, tsv);
    std::ostringstream csv;
    lists::writeCsv(table, csv);
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(bytesOf(tsv.str())));
    data->setData(QStringLiteral("text/csv"), bytesOf(csv.str()));
    return data;
}

std::size_t copySelectedRows(const QTableView* view) {
    if (view->model() == nullptr || view->selectionModel() == nullptr) return 0;
    const std::vector<std::size_t> rows = selectedRowsInOrder(view);
    if (rows.empty()) return 0;
    QApplication::clipboard()->setMimeData(rowsMimeData(view, rows));
    return rows.size();
}

void enableRowCopy(QTableView* view) { view->installEventFilter(new RowCopier(view)); }

QString exportList(const lists::RecordList& list, const lists::Users& users, ExportFormat format, const QString& path,
                   bool withUsers) {
    std::ostringstream text;
    if (format == ExportFormat::csv) {
        lists::writeCsv(list, text, withUsers);
    } else {
        lists::writeJson(list, users, text, withUsers);
    }
    const std::string bytes = text.str();
    return replaceFile(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace gui
