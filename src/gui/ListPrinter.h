// A list on paper: the shown rows of a RecordList as a paginated table, with
// a title (the backup's name and the kind), the active search and mode, the
// header repeated on every page, the cell colours as the table shows them on
// a light background, the group shading of mode "Duplicates", and "Page N of
// M" at the foot of each page.
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

#include "lists/RecordList.h"

class QPageLayout;
class QPalette;
class QPagedPaintDevice;

namespace gui {

// "Search: Name “pad”, Upper “piano” · Mode: In use"; "All records" without either.
QString filterDescription(const lists::RecordList& list);

// Widens the margins of `printer`'s page layout to at least half an inch
// (12.7 mm), which every printer can print within; wider ones stay.
void keepMinimumMargins(QPagedPaintDevice& device);

// Any table on paper: what TablePrinter paints.
struct PrintedTable {
    QString title;     // the first line, bold
    QString subtitle;  // the line under it
    struct Column {
        QString title;
        int width = 100;  // its share of the page width, as its width on screen
    };
    std::vector<Column> columns;
    std::size_t rowCount = 0;
    struct Cell {
        QString text;
        QColor color;  // invalid: the paper's text colour
    };
    // The cell at `row`, `column`, coloured for `paper`.
    std::function<Cell(std::size_t row, std::size_t column, const QPalette& paper)> cell;
    // Whether a row is shaded (every other group of a grouped list).
    std::function<bool(std::size_t row)> shaded;
    QString emptyText;  // said on the first page when there are no rows
};

// Paints a PrintedTable on pages: the title and subtitle, the header row
// repeated on every page, the rows and "Page N of M" at the foot.
class TablePrinter {
public:
    // `table` must outlive the printer.
    explicit TablePrinter(const PrintedTable& table) : table_(table) {}

    struct Layout {
        int rowsPerPage = 0;
        int pageCount = 0;
    };
    Layout layout(QPagedPaintDevice& device) const;
    // Answers the number of pages, 0 when painting could not be started.
    int print(QPagedPaintDevice& device) const;
    // The table as a complete PDF titled `documentTitle`; empty, with `error`
    // set, when it could not be made whole.
    QByteArray pdf(const QPageLayout& layout, int resolution, const QString& documentTitle, QString& error) const;

private:
    const PrintedTable& table_;
};

class ListPrinter {
public:
    // `list` must outlive the printer; `fileName` names the backup in the title.
    ListPrinter(const lists::RecordList& list, QString fileName);

    using Layout = TablePrinter::Layout;
    // How the rows fall onto the pages of `device`.
    Layout layout(QPagedPaintDevice& device) const;

    // Paints every page on `device` (a printer or a PDF); answers the number
    // of pages, 0 when painting could not be started.
    int print(QPagedPaintDevice& device) const;

    // The list as a complete PDF, its pages laid out as `layout` at
    // `resolution` dots per inch, titled with the backup's name. Empty, with
    // `error` set, when it could not be made whole.
    QByteArray pdf(const QPageLayout& layout, int resolution, QString& error) const;

    QString title() const;

private:
    const lists::RecordList& list_;
    QString fileName_;
    PrintedTable table_;
};

}  // namespace gui
