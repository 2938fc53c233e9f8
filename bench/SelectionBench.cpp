// Changing the selection of a list page with every record of an 85 MB
// backup (40,960 records of each kind) selected, in "Selected" mode: the
// window must answer well within 100 ms whichever way the selection goes.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include "BenchDocuments.h"
#include "SVDWriter.h"
#include "gui/ListPage.h"

namespace {


void selectAll(QTableView* table) { table->selectAll(); }

void selectOne(QTableView* table, int row) {
    table->selectionModel()->select(table->model()->index(row, 0),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// From every record selected to one, and back.
void BM_SelectionChangeInSelectedMode(benchmark::State& state, svd::RecordKind kind) {
    gui::ListPage page(kind);
    page.resize(1000, 700);
    page.setDocument(svdbench::largeDocument());
    QTableView* table = page.recordTable();
    selectAll(table);
    page.findChild<QAbstractButton*>("modeSelected")->click();
    if (table->model()->rowCount() != 40960) state.SkipWithError("not every record is shown");
    int row = 0;
    const bool towardsOne = state.range(0) == 1;
    for (auto _ : state) {
        if (towardsOne) {
            selectOne(table, row);
            state.PauseTiming();
            selectAll(table);
            state.ResumeTiming();
        } else {
            selectAll(table);
            state.PauseTiming();
            selectOne(table, row);
            state.ResumeTiming();
        }
        row = (row + 4099) % 40960;
    }
    state.SetLabel(towardsOne ? "all -> one" : "one -> all");
}

BENCHMARK_CAPTURE(BM_SelectionChangeInSelectedMode, tones, svd::RecordKind::tone)
    ->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SelectionChangeInSelectedMode, liveSets, svd::RecordKind::liveSet)
    ->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
