// What a user waits for: from the input event to the end of the repaint it
// causes, on a shown list page with real widgets (offscreen), at 2,560 and
// 40,960 records of each kind. Four actions: a search submitted with
// Return ("1", which about half the names hold: "Tone 1", "Tone 10"...),
// Escape clearing it, a click on the Name header, and Ctrl+A then a
// click on "Selected". Each should finish within a frame (16 ms) at 2,560
// records and within 100 ms at 40,960.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "BenchDocuments.h"
#include "BenchFiles.h"
#include "SVDWriter.h"
#include "gui/ListPage.h"

namespace {

std::shared_ptr<document::Document> documentOf(int records) {
    if (records == 40960) return svdbench::largeDocument();
    static const std::shared_ptr<document::Document> fullSize = [] {
        auto made = std::make_shared<document::Document>();
        made->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(svdbench::repeatedFullSizeFile(1)));
        return made;
    }();
    return fullSize;
}

// Runs the events the action caused and the repaint they asked for.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The time from `act` (which sends the input events) to the end of the repaint.
// Never inlined, so that a profiler can count what it times alone:
// valgrind --tool=callgrind --toggle-collect='*timed<*' ...
template <typename Act>
[[gnu::noinline]] double timed(Act act) {
    QElapsedTimer timer;
    timer.start();
    act();
    settle();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

enum class Action { searchReturn, escape, nameSort, selectAllThenSelected };

void BM_InputToRepaint(benchmark::State& state, Action action) {
    const int records = static_cast<int>(state.range(0));
    gui::ListPage page(svd::RecordKind::tone);
    page.resize(1180, 720);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page)) state.SkipWithError("the page is not shown");
    page.setDocument(documentOf(records));
    settle();
    QTableView* table = page.recordTable();
    auto* name = page.findChild<QLineEdit*>("nameSearchField");
    auto* selected = page.findChild<QAbstractButton*>("modeSelected");
    auto* all = page.findChild<QAbstractButton*>("modeAll");
    QHeaderView* header = table->horizontalHeader();
    const QPoint nameTitle(header->sectionViewportPosition(1) + 10, header->viewport()->height() / 2);
    if (table->model()->rowCount() != records) state.SkipWithError("not every record is shown");
    double worst = 0;
    for (auto _ : state) {
        double ms = 0;
        switch (action) {
        case Action::searchReturn:
            name->setFocus();
            QTest::keyClicks(name, "1");
            ms = timed([&] { QTest::keyClick(name, Qt::Key_Return); });
            state.PauseTiming();
            QTest::keyClick(name, Qt::Key_Escape);
            settle();
            state.ResumeTiming();
            break;
        case Action::escape:
            state.PauseTiming();
            name->setFocus();
            QTest::keyClicks(name, "1");
            QTest::keyClick(name, Qt::Key_Return);
            settle();
            state.ResumeTiming();
            ms = timed([&] { QTest::keyClick(name, Qt::Key_Escape); });
            break;
        case Action::nameSort:
            ms = timed([&] { QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, nameTitle); });
            break;
        case Action::selectAllThenSelected:
            table->setFocus();
            ms = timed([&] { QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier); });
            ms += timed([&] { QTest::mouseClick(selected, Qt::LeftButton); });
            state.PauseTiming();
            QTest::mouseClick(all, Qt::LeftButton);
            table->clearSelection();
            settle();
            state.ResumeTiming();
            break;
        }
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    state.counters["worst_ms"] = worst;
}

void sizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(2560)->Arg(40960)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}

BENCHMARK_CAPTURE(BM_InputToRepaint, searchReturn, Action::searchReturn)->Apply(sizes);
BENCHMARK_CAPTURE(BM_InputToRepaint, escape, Action::escape)->Apply(sizes);
BENCHMARK_CAPTURE(BM_InputToRepaint, nameSort, Action::nameSort)->Apply(sizes);
BENCHMARK_CAPTURE(BM_InputToRepaint, selectAllThenSelected, Action::selectAllThenSelected)->Apply(sizes);

}  // namespace
