// The shown list leaving a window: File > Export
// List… (CSV or JSON, as svd-tool list writes them), Print… and Export as
// PDF….
#pragma once

#include <QObject>
#include <QString>

#include "gui/TableExport.h"

class QMenu;
class QPrinter;

namespace app {

class DocumentWindow;

class ListOutput : public QObject {
    Q_OBJECT
public:
    explicit ListOutput(DocumentWindow* window);

    // Adds Export List…, Export List with Users…, Export as PDF…, Print Preview… and Print… to `file`.
    void addActions(QMenu* file);

    // Without dialogs: the shown list to `path`, written whole or not at
    // all. Each answers the reason for a failure, empty on success.
    // With `withUsers`, each row's users too (File > Export List with Users…).
    QString exportShownList(const QString& path, gui::ExportFormat format, bool withUsers = false) const;
    QString printShownListToPdf(const QString& path) const;
    // The shown list on `printer` as the print dialog left it set up: on
    // paper, or to its output file.
    QString printShownList(QPrinter& printer) const;

private:
    void exportWithDialog(bool withUsers);
    void pdfWithDialog();
    void printWithDialog();
    void previewWithDialog();
    // Paints the shown list on `printer`; answers the number of pages.
    int print(QPrinter& printer) const;
    // The shown list as a PDF laid out as `printer` lays out pages, in place
    // of `path`; answers an error message, empty on success.
    QString pdfTo(const QString& path, const QPrinter& printer) const;
    QString suggestedName(const QString& suffix) const;

    DocumentWindow* window_;
};

}  // namespace app
