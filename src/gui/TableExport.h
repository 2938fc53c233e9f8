// Rows of a list's tables leaving the program: Copy puts the selected rows
// of any table of any window on the clipboard (tab-separated text and
// text/csv, a header line of the headings first, the columns and rows as
// shown); export writes a whole list as CSV or JSON.
#pragma once

#include <QString>

#include <vector>

#include "lists/RecordList.h"

class QAbstractItemView;
class QMimeData;
class QTableView;

namespace gui {

// The selected rows of `view`, in the shown order.
std::vector<std::size_t> selectedRowsInOrder(const QTableView* view);

// Rows of `view` as clipboard data: text/plain (tab-separated) and text/csv,
// with the visible columns in their on-screen order under their headings.
QMimeData* rowsMimeData(const QTableView* view, const std::vector<std::size_t>& rows);

// Puts the selected rows of `view` (a table, or a tree with its expanded
// rows) on the clipboard, as rowsMimeData has them; answers how many.
std::size_t copySelectedRows(const QAbstractItemView* view);

// Makes Ctrl+C on `view` copy its selected rows instead of the current cell.
void enableRowCopy(QAbstractItemView* view);

enum class ExportFormat { csv, json };

// Writes the shown list (with `users` for JSON) to `path`; answers an error
// message, empty on success.
// With `withUsers`, each row's users too, as svd-tool list --users writes them.
QString exportList(const lists::RecordList& list, const lists::Users& users, ExportFormat format, const QString& path,
                   bool withUsers = false);

}  // namespace gui
