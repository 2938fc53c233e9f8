// Decoding a full-size backup against copying its bytes: the decode reads a
// few dozen bytes per record, so it should cost a small multiple of the copy.
#include <benchmark/benchmark.h>

#include <cstring>

#include "SVDWriter.h"
#include "svd/SVDFile.h"

namespace {

const std::vector<std::uint8_t>& fullSizeBytes() {
    static const std::vector<std::uint8_t> bytes = svdtest::writeSVD(svdtest::fullSizeFile());
    return bytes;
}

// The baseline: the same bytes copied into a buffer of the same size.
void BM_CopyBytes(benchmark::State& state) {
    const auto& bytes = fullSizeBytes();
    for (auto _ : state) {
        std::vector<std::uint8_t> copy(bytes.size());
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CopyBytes)->Unit(benchmark::kMicrosecond);

// Copy, validate, decode every record and link them all.
void BM_DecodeFullFile(benchmark::State& state) {
    const auto& bytes = fullSizeBytes();
    for (auto _ : state) {
        svd::SVDFile file(bytes);
        benchmark::DoNotOptimize(file.tones().data());
        if (file.registrations().size() != 2560 || file.liveSets().size() != 2560 || file.tones().size() != 2560) {
            state.SkipWithError("the full-size file did not decode whole");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeFullFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
