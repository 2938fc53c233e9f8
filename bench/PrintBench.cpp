// Printing a full backup's 2560 registrations to PDF, as File > Export as
// PDF… does.
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <QTemporaryDir>

#include "SVDWriter.h"
#include "gui/ListPrinter.h"

namespace {

// The document and its list are built once, before the timed loop, so the figure covers only
// setting up the QPrinter and printing.
void BM_PrintFullSizeRegistrationsToPdf(benchmark::State& state) {
    auto document = std::make_shared<document::Document>();
    document->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(svdtest::fullSizeFile()));
    auto list = lists::makeRecordList(svd::RecordKind::registration);
    list->setDocument(document);
    // Removes itself and the PDF at the end of the function; each run writes to the same path
    // inside it.
    const QTemporaryDir dir;
    const gui::ListPrinter printer(*list, "full.svd");
    int pages = 0;
    for (auto _ : state) {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(dir.filePath("full.pdf"));
        // Keeps the last run's page count for the counter below.
        pages = printer.print(pdf);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PrintFullSizeRegistrationsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
