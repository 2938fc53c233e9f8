// A search and a sort over the 2560 records of each kind of a full-size
// backup: both must stay far below one frame.
#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "SVDWriter.h"
#include "lists/RecordList.h"

namespace {

using svd::FieldId;
using svd::RecordKind;

std::shared_ptr<document::Document> fullSizeModel() {
    static const std::shared_ptr<document::Document> model = [] {
        auto made = std::make_shared<document::Document>();
        made->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(svdtest::fullSizeFile()));
        return made;
    }();
    return model;
}


void BM_Search(benchmark::State& state, RecordKind kind) {
    const auto list = lists::makeRecordList(kind);
    list->setDocument(fullSizeModel());
    // Two words in the name field and one in the first part field; every
    // run alternates with no search so that the rows are really recomputed.
    const lists::SearchTexts texts{"1 e", "e", "", "", ""};
    std::size_t shown = 0;
    for (auto _ : state) {
        list->setSearchTexts(texts);
        shown = list->rowCount();
        list->setSearchTexts({});
    }
    state.counters["rowsShown"] = static_cast<double>(shown);
}

void BM_Sort(benchmark::State& state, RecordKind kind, svd::FieldId column, bool large = false) {
    const auto list = lists::makeRecordList(kind);
    list->setDocument(large ? svdbench::largeDocument() : fullSizeModel());
    bool ascending = true;
    for (auto _ : state) {
        // Alternate directions so that every run really reorders the rows.
        list->setSortKeys({{column, ascending}, {svd::FieldId::orderNr, true}});
        ascending = !ascending;
        benchmark::DoNotOptimize(list->rowCount());
    }
}

// Finding the identical records of a kind, from a freshly opened document:
// every record hashed once.
void BM_Duplicates(benchmark::State& state, RecordKind kind) {
    std::size_t shown = 0;
    for (auto _ : state) {
        const auto list = lists::makeRecordList(kind);
        list->setDocument(fullSizeModel());
        list->setMode(lists::DependencyMode::duplicates);
        shown = list->rowCount();
    }
    state.counters["rowsShown"] = static_cast<double>(shown);
}

BENCHMARK_CAPTURE(BM_Duplicates, registrations, RecordKind::registration)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Duplicates, liveSets, RecordKind::liveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Duplicates, tones, RecordKind::tone)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, registrations, RecordKind::registration)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, liveSets, RecordKind::liveSet)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Search, tones, RecordKind::tone)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sort, registrationsByUpper, RecordKind::registration, svd::FieldId::upper)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sort, liveSetsByName, RecordKind::liveSet, svd::FieldId::name)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sort, tonesByName40960, RecordKind::tone, svd::FieldId::name, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, tonesByPartial2, RecordKind::tone, svd::FieldId::partial2)->Unit(benchmark::kMicrosecond);

}  // namespace
