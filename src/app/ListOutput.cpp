#include "app/ListOutput.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTableView>

#include "app/DocumentWindow.h"
#include "gui/ListPage.h"
#include "gui/ListPrinter.h"
#include "gui/Text.h"

namespace app {

using gui::toQString;

namespace {


const QString csvFilter = QObject::tr("CSV (*.csv)");
const QString jsonFilter = QObject::tr("JSON (*.json)");

}  // namespace

ListOutput::ListOutput(DocumentWindow* window) : QObject(window), window_(window) {}

void ListOutput::addActions(QMenu* file) {
    QAction* exportList = file->addAction(tr("&Export List…"), this, &ListOutput::exportWithDialog);
    exportList->setObjectName("exportListAction");
    exportList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    QAction* pdf = file->addAction(tr("Export as P&DF…"), this, &ListOutput::pdfWithDialog);
    pdf->setObjectName("exportPdfAction");
    QAction* preview = file->addAction(tr("Print Pre&view…"), this, &ListOutput::previewWithDialog);
    preview->setObjectName("printPreviewAction");
    QAction* print = file->addAction(tr("&Print…"), this, &ListOutput::printWithDialog);
    print->setObjectName("printAction");
    print->setShortcut(QKeySequence::Print);
}

QString ListOutput::suggestedName(const QString& suffix) const {
    const gui::ListPage* page = window_->shownPage();
    const QFileInfo info(window_->filePath());
    const QString kind = page != nullptr ? toQString(svd::kindInfo(page->kind()).title) : QString();
    return info.dir().filePath(QStringLiteral("%1 %2.%3").arg(info.completeBaseName(), kind, suffix));
}

QString ListOutput::exportShownList(const QString& path, gui::ExportFormat format) const {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || !window_->hasDocument()) return tr("No list is shown");
    const auto* include = page->findChild<QCheckBox*>("includeLiveSetRegistrations");
    const lists::Users users = page->list().users(include != nullptr && include->isChecked());
    return gui::exportList(page->list(), users, format, path);
}

void ListOutput::exportWithDialog() {
    if (!window_->hasDocument()) return;
    QString filter = csvFilter;
    const QString path = QFileDialog::getSaveFileName(window_, tr("Export List"), suggestedName("csv"),
                                                      csvFilter + QStringLiteral(";;") + jsonFilter, &filter);
    if (path.isEmpty()) return;
    const gui::ExportFormat format =
        path.endsWith(".json", Qt::CaseInsensitive) || (filter == jsonFilter && !path.endsWith(".csv", Qt::CaseInsensitive))
            ? gui::ExportFormat::json
            : gui::ExportFormat::csv;
    const QString error = exportShownList(path, format);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, tr("Export List"), tr("Could not write %1: %2").arg(path, error));
        return;
    }
    window_->statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

int ListOutput::print(QPrinter& printer) const {
    const gui::ListPage* page = window_->shownPage();
    if (page == nullptr || !window_->hasDocument()) return 0;
    printer.setDocName(QFileInfo(window_->filePath()).fileName());
    return gui::ListPrinter(page->list(), QFileInfo(window_->filePath()).fileName()).print(printer);
}

QString ListOutput::printShownListToPdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(printer) > 0 ? QString() : tr("Could not write %1").arg(path);
}

void ListOutput::pdfWithDialog() {
    if (!window_->hasDocument()) return;
    const QString path =
        QFileDialog::getSaveFileName(window_, tr("Export as PDF"), suggestedName("pdf"), tr("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    const QString error = printShownListToPdf(path);
    if (!error.isEmpty()) {
        QMessageBox::warning(window_, tr("Export as PDF"), error);
        return;
    }
    window_->statusBar()->showMessage(tr("Exported to %1").arg(QFileInfo(path).fileName()), 8000);
}

void ListOutput::printWithDialog() {
    if (!window_->hasDocument()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    print(printer);
}

void ListOutput::previewWithDialog() {
    if (!window_->hasDocument()) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, window_);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { print(*target); });
    dialog.exec();
}

}  // namespace app
