// A search refresh and a sort over the 2560 records of each kind of a
// full-size backup: both must stay far below one frame.
#include <benchmark/benchmark.h>

#include "SVDWriter.h"
#include "lists/ListRules.h"

namespace {

std::shared_ptr<document::Model> fullSizeModel() {
    static const std::shared_ptr<document::Model> model = [] {
        auto made = std::make_shared<document::Model>();
        made->openedSVDFile = std::make_unique<const svd::SVDFile>(svdtest::writeSVD(svdtest::fullSizeFile()));
        return made;
    }();
    return model;
}

template <typename Record>
void BM_SearchRefresh(benchmark::State& state) {
    lists::ListRules<Record> rules;
    rules.loadModel(fullSizeModel());
    // Two words in the name field and one in the first part field.
    const lists::SearchTexts texts{std::string("1 e"), std::string("e"), std::nullopt, std::nullopt, std::nullopt};
    for (auto _ : state) {
        rules.searchRefresh(1, texts, {});
        benchmark::DoNotOptimize(rules.tableData().data());
    }
    state.counters["rowsShown"] = static_cast<double>(rules.tableData().size());
}

template <typename Record>
void sortByName(benchmark::State& state, const std::string& key) {
    lists::ListRules<Record> rules;
    rules.loadModel(fullSizeModel());
    bool ascending = true;
    for (auto _ : state) {
        // Alternate directions so that every run really reorders the rows.
        rules.sortTableData({{key, ascending}, {"orderNr", true}});
        ascending = !ascending;
        benchmark::DoNotOptimize(rules.tableData().data());
    }
}

void BM_SortRegistrationsByUpperName(benchmark::State& state) { sortByName<svd::SVDRegistration>(state, "upperName"); }
void BM_SortLiveSetsByName(benchmark::State& state) { sortByName<svd::SVDLiveSet>(state, "liveName"); }
void BM_SortTonesByPartial2Name(benchmark::State& state) { sortByName<svd::SVDTone>(state, "partial2Name"); }

BENCHMARK(BM_SearchRefresh<svd::SVDRegistration>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchRefresh<svd::SVDLiveSet>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchRefresh<svd::SVDTone>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortRegistrationsByUpperName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortLiveSetsByName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortTonesByPartial2Name)->Unit(benchmark::kMicrosecond);

}  // namespace
