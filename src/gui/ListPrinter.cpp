/*
 * Lays tables out on pages and paints them, onto a paged device or into a PDF held in memory.
 * ListPrinter describes a record list as a PrintedTable, with a title, a line naming the filters,
 * columns, and callbacks that supply cells and shading on demand. TablePrinter does the measuring,
 * paging and drawing from that description alone. Its layout and print methods use the same
 * measures, so the page count reported beforehand matches the pages drawn, and pdf runs print on a
 * writer and checks the result.
 */
#include "gui/ListPrinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

#include "gui/CellText.h"
#include "gui/Palette.h"
#include "gui/Text.h"

namespace gui {

namespace {

// Paper is white whatever the screen's colour scheme: the cells keep their
// markings, read against a light palette.
QPalette paperPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The size is in points, so the text keeps its physical size at any device resolution; measure and
// print both start from this font.
QFont bodyFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(9);
    return font;
}

// The measures of one page, in device pixels.
struct Metrics {
    int width = 0;
    int height = 0;
    int rowHeight = 0;
    int titleHeight = 0;  // title and filter lines with the space under them
    int footerHeight = 0;
    int padding = 0;
};

// Works in whole device pixels and multiplies before dividing: a body height of 40 gives rows of
// 50 and a footer of 75. The title font here must match the one in print, or the title lines and
// the table would no longer fit together.
Metrics measure(QPagedPaintDevice& device) {
    Metrics metrics;
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    metrics.width = page.width();
    metrics.height = page.height();
    const QFontMetrics body(bodyFont(), &device);
    metrics.rowHeight = body.height() * 5 / 4;
    metrics.padding = body.averageCharWidth() / 2;
    QFont titleFont = bodyFont();
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    metrics.titleHeight = QFontMetrics(titleFont, &device).height() + body.height() + metrics.rowHeight / 2;
    metrics.footerHeight = metrics.rowHeight * 3 / 2;
    return metrics;
}

int rowsPerPage(const Metrics& metrics) {
    // Title, the header row, the rows and the footer.
    return std::max(1, (metrics.height - metrics.titleHeight - metrics.rowHeight - metrics.footerHeight) / metrics.rowHeight);
}

}  // namespace

// Searches follow the order of the columns and are joined by commas; the mode is added only when
// it is not "All". With neither, the line says that all records are shown.
QString filterDescription(const lists::RecordList& list) {
    QStringList searches;
    for (const svd::FieldInfo& column : svd::fields(list.kind())) {
        const std::optional<svd::SearchField> field = column.searchField;
        if (!field) continue;
        const std::string& text = list.searchTexts()[static_cast<std::size_t>(*field)];
        if (!text.empty()) searches << QStringLiteral("%1 “%2”").arg(shownTitle(column.title), toQString(text));
    }
    QStringList parts;
    if (!searches.isEmpty()) parts << QCoreApplication::translate("gui", "Search: %1").arg(searches.join(QStringLiteral(", ")));
    if (list.mode() != lists::DependencyMode::all) {
        parts << QCoreApplication::translate("gui", "Mode: %1").arg(shownTitle(lists::modeInfo(list.mode()).title));
    }
    return parts.isEmpty() ? QCoreApplication::translate("gui", "All records") : parts.join(QStringLiteral(" · "));
}

ListPrinter::ListPrinter(const lists::RecordList& list, QString fileName) : list_(list), fileName_(std::move(fileName)) {
    table_.title = title();
    table_.subtitle = filterDescription(list_);
    const auto columns = svd::fields(list_.kind());
    for (const svd::FieldInfo& column : columns) table_.columns.push_back({shownTitle(column.title), column.width});
    table_.rowCount = list_.rowCount();
    // The columns are captured by value because the local ends with the constructor. Both
    // callbacks also hold this, so they keep calling the object they were made in, even from a
    // copy of the table.
    table_.cell = [this, columns](std::size_t row, std::size_t column, const QPalette& paper) {
        const lists::Cell cell = list_.cell(row, columns[column].id);
        return PrintedTable::Cell{shownCellText(cell), shownCellColor(cell, paper)};
    };
    table_.shaded = [this](std::size_t row) { return list_.alternateGroupAt(row); };
    table_.emptyText = QCoreApplication::translate("gui", "No records");
}

QString ListPrinter::title() const {
    return QStringLiteral("%1 — %2").arg(fileName_, shownTitle(svd::kindInfo(list_.kind()).title));
}

ListPrinter::Layout ListPrinter::layout(QPagedPaintDevice& device) const { return TablePrinter(table_).layout(device); }

int ListPrinter::print(QPagedPaintDevice& device) const { return TablePrinter(table_).print(device); }

QByteArray ListPrinter::pdf(const QPageLayout& layout, int resolution, QString& error) const {
    return TablePrinter(table_).pdf(layout, resolution, fileName_, error);
}

TablePrinter::Layout TablePrinter::layout(QPagedPaintDevice& device) const {
    const int perPage = rowsPerPage(measure(device));
    const auto rows = static_cast<int>(table_.rowCount);
    // Rounds up: 31 rows at 15 a page give (31 + 14) / 15 = 3 pages. No rows give 0, raised to 1
    // so that the empty table still has a page for its text.
    return {perPage, std::max(1, (rows + perPage - 1) / perPage)};
}

// Returns the number of pages painted, or 0 when painting could not start or finish, which pdf
// treats as failure.
int TablePrinter::print(QPagedPaintDevice& printer) const {
    const Metrics metrics = measure(printer);
    const Layout pages = layout(printer);
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QPalette palette = paperPalette();
    const QFont body = bodyFont();
    QFont bold = body;
    bold.setBold(true);
    QFont titleFont = body;
    titleFont.setPointSizeF(12);
    titleFont.setBold(true);
    const QFontMetrics bodyMetrics(body, &printer);
    const QFontMetrics boldMetrics(bold, &printer);

    // The columns share the width in proportion to their widths on screen.
    const std::vector<PrintedTable::Column>& columns = table_.columns;
    int preferred = 0;
    for (const PrintedTable::Column& column : columns) preferred += column.width;
    std::vector<int> lefts;
    std::vector<int> widths;
    int left = 0;
    for (const PrintedTable::Column& column : columns) {
        // On a page 1000 wide, columns of 100 and 300 get 250 and 750. Division rounds down, so
        // the columns may end a few pixels short of the edge but do not pass it. The maximum
        // avoids dividing by zero when no column has a width.
        const int width = metrics.width * column.width / std::max(1, preferred);
        lefts.push_back(left);
        widths.push_back(width);
        left += width;
    }
    const auto cellRect = [&](std::size_t c, int top) {
        return QRect(lefts[c] + metrics.padding, top, widths[c] - 2 * metrics.padding, metrics.rowHeight);
    };

    const int tableTop = metrics.titleHeight;
    for (int page = 0; page < pages.pageCount; ++page) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on.
        if (page > 0) printer.newPage();
        painter.setPen(palette.color(QPalette::Text));
        painter.setFont(titleFont);
        painter.drawText(QRect(0, 0, metrics.width, metrics.titleHeight), Qt::AlignLeft | Qt::AlignTop, table_.title);
        painter.setFont(body);
        painter.drawText(QRect(0, QFontMetrics(titleFont, &printer).height(), metrics.width, bodyMetrics.height()),
                         Qt::AlignLeft | Qt::AlignTop, table_.subtitle);

        painter.setFont(bold);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QRect rect = cellRect(c, tableTop);
            // Titles are shortened with the bold metrics, because bold text usually runs wider
            // than the body font would measure.
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                             boldMetrics.elidedText(columns[c].title, Qt::ElideRight, rect.width()));
        }
        painter.drawLine(0, tableTop + metrics.rowHeight, metrics.width, tableTop + metrics.rowHeight);

        painter.setFont(body);
        const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(pages.rowsPerPage);
        // The last page may be short: with 40 rows at 15 a page, page index 2 covers rows 30 to
        // 39.
        const std::size_t last = std::min(table_.rowCount, first + static_cast<std::size_t>(pages.rowsPerPage));
        int top = tableTop + metrics.rowHeight;
        for (std::size_t row = first; row < last; ++row, top += metrics.rowHeight) {
            // Shading is optional, so the callback is tested before it is called. The fill comes
            // before the cells, or it would cover their text.
            if (table_.shaded && table_.shaded(row)) {
                painter.fillRect(QRect(0, top, metrics.width, metrics.rowHeight), groupShade(palette));
            }
            for (std::size_t c = 0; c < columns.size(); ++c) {
                const PrintedTable::Cell cell = table_.cell(row, c, palette);
                const QRect rect = cellRect(c, top);
                painter.setPen(cell.color.isValid() ? cell.color : palette.color(QPalette::Text));
                painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                                 bodyMetrics.elidedText(cell.text, Qt::ElideRight, rect.width()));
            }
        }
        // Page 0 is without rows only when the table is empty; top still marks the first row's
        // place.
        if (first >= last && page == 0) {
            painter.setPen(palette.color(QPalette::PlaceholderText));
            painter.drawText(QRect(0, top, metrics.width, metrics.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             table_.emptyText);
        }
        // The last cell or the empty text may have left another colour in the pen.
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(QRect(0, metrics.height - metrics.footerHeight, metrics.width, metrics.footerHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QCoreApplication::translate("gui", "Page %1 of %2").arg(page + 1).arg(pages.pageCount));
    }
    return painter.end() ? pages.pageCount : 0;
}

QByteArray TablePrinter::pdf(const QPageLayout& layout, int resolution, const QString& documentTitle,
                             QString& error) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the writer before the bytes are read, and before the buffer it
        // writes to goes away.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        // The margins are adjusted after the layout is set, since setting the layout would replace
        // them. Both, like the resolution, must be in place before print measures the page.
        keepMinimumMargins(writer);
        writer.setResolution(resolution);
        writer.setTitle(documentTitle);
        if (print(writer) == 0) {
            error = QCoreApplication::translate("gui", "the PDF could not be made");
            return {};
        }
    }
    // A PDF is whole only with its end marker.
    const QByteArray bytes = buffer.data();
    // Trimming allows for a line end after the marker. On either failure the result is empty and
    // error says why; on success error is left untouched.
    if (bytes.isEmpty() || !bytes.trimmed().endsWith("%%EOF")) {
        error = QCoreApplication::translate("gui", "the PDF was left incomplete");
        return {};
    }
    return bytes;
}

// Raises each margin that is too small and keeps the others: 10, 20, 5 and 15 mm become 12.7, 20,
// 12.7 and 15.
void keepMinimumMargins(QPagedPaintDevice& device) {
    constexpr qreal halfAnInch = 12.7;
    const QMarginsF margins = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins(QMarginsF(std::max(margins.left(), halfAnInch), std::max(margins.top(), halfAnInch),
                                    std::max(margins.right(), halfAnInch), std::max(margins.bottom(), halfAnInch)),
                          QPageLayout::Millimeter);
}

}  // namespace gui
