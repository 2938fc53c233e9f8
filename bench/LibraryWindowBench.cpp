// Typing in the library window over the library of 100 full-size backups
// that svd_bench's library benchmarks leave in SVD_BENCH_DIR (library.sqlite):
// the longest the UI thread is held while the user types a word and the
// results come, how soon after Return the first 100 rows are listed, and
// when all of them are. The UI thread's longest hold is given in wall time and in
// its own CPU time: on a machine busy with other work only the second tells
// what the window itself does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "app/LibraryWindow.h"
#include "gui/LibraryModels.h"

namespace {

namespace fs = std::filesystem;

// The longest gap between ticks of a 1 ms timer: how long the UI thread was
// held at most, in wall time (which the load of other processes on the
// machine inflates) and in the thread's own CPU time (the work it did). The
// thread's CPU clock of a virtual machine can leap ahead (by up to 100 ms
// has been seen) where no time passed: the CPU time of a gap counts at most
// its wall time.
class StallMeter {
public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 wallUs = clock_.nsecsElapsed() / 1000;
            clock_.restart();
            longest_ = std::max(longest_, wallUs / 1000);
            const std::int64_t cpu = threadCpuUs();
            longestCpuUs_ = std::max(longestCpuUs_, std::min<std::int64_t>(cpu - lastCpuUs_, wallUs));
            lastCpuUs_ = cpu;
        });
    }
    void start() {
        longest_ = 0;
        longestCpuUs_ = 0;
        clock_.start();
        lastCpuUs_ = threadCpuUs();
        timer_.start();
    }
    void stop() { timer_.stop(); }
    qint64 longestMs() const { return longest_; }
    double longestCpuMs() const { return static_cast<double>(longestCpuUs_) / 1000.0; }

private:
    static std::int64_t threadCpuUs() {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<std::int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
    std::int64_t lastCpuUs_ = 0;
    std::int64_t longestCpuUs_ = 0;
};

void runEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

template <typename Done>
void runEventsUntil(Done done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

void key(QWidget* widget, int code, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Empties the field, then types `word` a key every 100 ms, then Return.
// With `sortedByName`, the rows sorted by name, as after a click on its heading.
void BM_TypingInTheLibraryWindow(benchmark::State& state, const std::string& word, bool grouped,
                                 bool sortedByName = false) {
    const char* dir = std::getenv("SVD_BENCH_DIR");
    const fs::path file = dir != nullptr ? fs::path(dir) / "library.sqlite" : fs::path();
    if (file.empty() || !fs::exists(file)) {
        state.SkipWithError("no SVD_BENCH_DIR/library.sqlite: run svd_bench's library benchmarks with SVD_BENCH_DIR first");
        return;
    }
    // The settings of the benchmark's own, not the user's.
    QCoreApplication::setOrganizationName("svd-browser-bench");
    app::LibraryWindow window(file);
    window.resize(1180, 780);
    window.show();
    window.findChild<QCheckBox*>("libraryGroupToggle")->setChecked(grouped);
    runEventsUntil([&] { return !window.isIndexing() && !window.isSearching(); });
    auto* field = window.findChild<QLineEdit*>("librarySearchName");
    auto* view = window.findChild<QTreeView*>("libraryResultsView");
    if (sortedByName) {
        view->sortByColumn(grouped ? int(gui::LibraryGroupsModel::Name) : int(gui::LibraryResultsModel::Name), Qt::AscendingOrder);
    }
    StallMeter meter;
    qint64 longest = 0, firstRows = 0, allRows = 0;
    double longestCpu = 0;
    std::size_t results = 0;
    for (auto _ : state) {
        // The field emptied too, which lists every record again, is typing:
        // the UI thread is watched from there.
        meter.start();
        state.PauseTiming();
        field->clear();
        runEventsUntil([&] { return !window.isSearching(); });
        runEvents(300);
        state.ResumeTiming();
        for (const char c : word) {
            key(field, Qt::Key_A + (c - 'a'), QString(QLatin1Char(c)));
            runEvents(100);
        }
        QElapsedTimer clock;
        clock.start();
        key(field, Qt::Key_Return);
        // The first 100 rows listed, or all when there are fewer.
        bool listed = false;
        QAbstractItemModel* model = view->model();
        QMetaObject::Connection first = QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] {
            if (!listed && model->rowCount() >= 100) firstRows = clock.elapsed();
            listed = listed || model->rowCount() >= 100;
        });
        runEventsUntil([&] { return !window.isSearching(); });
        allRows = clock.elapsed();
        if (!listed) firstRows = allRows;
        QObject::disconnect(first);
        meter.stop();
        longest = std::max(longest, meter.longestMs());
        longestCpu = std::max(longestCpu, meter.longestCpuMs());
        results = grouped ? window.groupsModel()->storedRows() : window.resultsModel()->storedRows();
    }
    state.counters["uiHeldMaxMs"] = static_cast<double>(longest);
    state.counters["uiWorkMaxMs"] = longestCpu;
    state.counters["firstRowsMs"] = static_cast<double>(firstRows);
    state.counters["allRowsMs"] = static_cast<double>(allRows);
    state.counters["rows"] = static_cast<double>(results);
}
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, threeLetters, std::string("kol"), false)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, oneCommonLetter, std::string("z"), false)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, threeLettersGrouped, std::string("kol"), true)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, oneCommonLetterGrouped, std::string("z"), true)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, oneCommonLetterSortedByName, std::string("z"), false, true)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(BM_TypingInTheLibraryWindow, oneCommonLetterGroupedSortedByName, std::string("z"), true, true)
    ->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
