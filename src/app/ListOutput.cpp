/*
 * Takes the shown list out of the window as CSV, JSON, PDF or printed pages. The menu actions lead
 * to the dialog methods, which ask for a target and then call the methods without dialogs; those
 * look up the shown page themselves and answer an error text that is empty on success. The dialog
 * methods turn that text into a warning box. PDF export and printing to a PDF file meet in
 * pdfTo(), which makes the whole document in memory before the target is replaced.
 */
#include "app/ListOutput.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTableView>

#include "app/DocumentWindow.h"
#include "gui/FileOutput.h"
#include "gui/ListPage.h"
#include "gui/ListPrinter.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

namespace {


// The chosen filter is compared with these strings to tell the format, so the dialog must be given
// these same objects' text.
const QString csvFilter = QObject::tr("CSV (*.csv)");
const QString jsonFilter = QObject::tr("JSON (*.json)");

}  // namespace

ListOutput::ListOutput(DocumentWindow* window) : QObject(window), window_(window) {}

void ListOutput::addActions(QMenu* file) {
    QAction* exportList = file->addAction(tr("&Export List…"), this, [this] { exportWithDialog(false); });
    exportList->setObjectName("exportListAction");
    exportList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* withUsers = file->addAction(tr("Export List with &Users…"), this, [this] { exportWithDialog(true); });
    withUsers->setObjectName("exportListWithUsersAction");
    withUsers->setStatusTip(tr("Each row with the order numbers of the records that use it"));
    QAction* pdf = file->addAction(tr("Export as P&DF…"), this, &ListOutput::pdfWithDialog);
    pdf->setObjectName("exportPdfAction");
    QAction* preview = file->addAction(tr("Print Pre&view…"), this, &ListOutput::previewWithDialog);
    preview->setObjectName("printPreviewAction");
    QAction* print = file->addAction(tr("&Print…"), this, &ListOutput::printWithDialog);
    print->setObjectName("printAction");
    print->setShortcut(QKeySequence::Print);
}

// Puts the file beside the backup, named after it and the shown list. With /b/my.set.svd open, a
// shown title of Tones and the suffix csv, it gives /b/my.set Tones.csv: completeBaseName() drops
// only the last suffix. The three-argument arg() fills all places at once, so a "%1" inside a file
// name is left as it is.
QString ListOutput::suggestedName(const QString& suffix) const {
    const gui::ListPage* page = window_->shownPage();
    const QFileInfo info(window_->filePath());
    const QString kind = page != nullptr ? gui::shownTitle(svd::kindInfo(page->kind()).title) : QString();
    return info.dir().filePath(QStringLiteral("%1 %2.%3").arg(info.completeBaseName(), kind, suffix));
}

QString ListOutput::exportShownList(const QString& path, gui::ExportFormat format, bool withUsers) const {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || !window_->hasDocument()) return tr("No list is shown");
    // The option lives in a check box on the page and is found by object name; a page without that
    // box counts as unchecked. Renaming the box would silently turn the option off.
    const auto* include = page->findChild<QCheckBox*>("includeLiveSetRegistrations");
    const lists::Users users = page->list().users(include != nullptr && include->isChecked());
    return gui::exportList(page->list(), users, format, path, withUsers);
}

void ListOutput::exportWithDialog(bool withUsers) {
    if (!window_->hasDocument()) return;
    const auto [path, filter] = gui::askWhereToSave(window_, tr("Export List"), suggestedName("csv"), {csvFilter, jsonFilter});
    if (path.isEmpty()) return;
    // A .json or .csv ending typed by the user wins over the chosen filter, in either case of
    // letters. With the JSON filter, "a.csv" becomes CSV and "a.txt" becomes JSON; with the CSV
    // filter, "a.JSON" becomes JSON and "a.txt" becomes CSV.
    const gui::ExportFormat format =
        path.endsWith(".json", Qt::CaseInsensitive) || (filter == jsonFilter && !path.endsWith(".csv", Qt::CaseInsensitive))
            ? gui::ExportFormat::json
            : gui::ExportFormat::csv;
    const QString error = exportShownList(path, format, withUsers);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, tr("Export List"), tr("Could not write %1: %2").arg(path, error));
        return;
    }
    window_->statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

// Zero means that nothing was printed, also when there is no page or document; printShownList()
// takes it as failure.
int ListOutput::print(QPrinter& printer) const {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || !window_->hasDocument()) return 0;
    printer.setDocName(QFileInfo(window_->filePath()).fileName());
    return gui::ListPrinter(page->list(), QFileInfo(window_->filePath()).fileName()).print(printer);
}

QString ListOutput::printShownListToPdf(const QString& path) const {
    // The pages as the printer dialog would lay them out by default.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    gui::keepMinimumMargins(printer);
    return pdfTo(path, printer);
}

// Only the page layout and resolution are taken from the printer. Its output file name is not
// read, so the caller must pass the target as `path`.
QString ListOutput::pdfTo(const QString& path, const QPrinter& printer) const {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || !window_->hasDocument()) return tr("No list is shown");
    // Refused before the pages are made: nothing is written to a device or a pipe.
    if (QString refused = gui::refusedTarget(path); !refused.isEmpty()) return refused;
    QString error;
    const QByteArray pdf = gui::ListPrinter(page->list(), QFileInfo(window_->filePath()).fileName())
                               .pdf(printer.pageLayout(), printer.resolution(), error);
    // Empty bytes are the sign of failure here; the reason is then in `error`, and the target has
    // not been touched.
    if (pdf.isEmpty()) return error;
    return gui::replaceFile(path, pdf);
}

void ListOutput::pdfWithDialog() {
    if (!window_->hasDocument()) return;
    const QString path = gui::askWhereToSave(window_, tr("Export as PDF"), suggestedName("pdf"), {tr("PDF (*.pdf)")}).path;
    if (path.isEmpty()) return;
    const QString error = printShownListToPdf(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, tr("Export as PDF"), tr("Could not write %1: %2").arg(path, error));
        return;
    }
    window_->statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

void ListOutput::printWithDialog() {
    if (!window_->hasDocument()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    // The dialog writes the user's choices into `printer`, which printShownList() then reads to
    // choose between a PDF file and the printer itself.
    if (dialog.exec() != QDialog::Accepted) return;
    if (const QString error = printShownList(printer); !error.isEmpty()) {
        QMessageBox::warning(window_, tr("Print"), error);
    }
}

QString ListOutput::printShownList(QPrinter& printer) const {
    // Print to File makes the PDF the way Export as PDF does, so that it
    // replaces an earlier file only when whole and a failure has its reason.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        const QString error = pdfTo(path, printer);
        return error.isEmpty() ? error : tr("Could not write %1: %2").arg(path, error);
    }
    if (print(printer) == 0) {
        return tr("Could not print on %1: the printer could not be started").arg(printer.printerName());
    }
    return {};
}

void ListOutput::previewWithDialog() {
    if (!window_->hasDocument()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, window_);
    // The preview asks for painting again whenever its pages must be laid out anew, for instance
    // after a change of paper orientation. It hands over the printer to paint on, and the page
    // count is not needed.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { print(*target); });
    dialog.exec();
}

}  // namespace app
