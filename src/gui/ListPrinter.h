// A list on paper: the shown rows of a RecordList as a paginated table, with
// a title (the backup's name and the kind), the active search and mode, the
// header repeated on every page, the cell colours as the table shows them on
// a light background, the group shading of mode "Duplicates", and "Page N of
// M" at the foot of each page.
#pragma once

#include <QString>

#include "lists/RecordList.h"

class QPageLayout;
class QPagedPaintDevice;

namespace gui {

// "Search: Name “pad”, Upper “piano” · Mode: In use"; "All records" without either.
QString filterDescription(const lists::RecordList& list);

// Widens the margins of `printer`'s page layout to at least half an inch
// (12.7 mm), which every printer can print within; wider ones stay.
void keepMinimumMargins(QPagedPaintDevice& device);

class ListPrinter {
public:
    // `list` must outlive the printer; `fileName` names the backup in the title.
    ListPrinter(const lists::RecordList& list, QString fileName);

    struct Layout {
        int rowsPerPage = 0;
        int pageCount = 0;
    };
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
};

}  // namespace gui
