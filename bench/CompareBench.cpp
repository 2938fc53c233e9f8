// Comparing two full-size backups against decoding them: the comparison reads
// every record's bytes once and hashes one file's records when some slot
// differs, so it should cost no more than decoding the two files.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "SVDWriter.h"
#include "compare/BackupComparison.h"
#include "svd/SVDFile.h"

namespace {

using svdtest::FileSpec;

enum Pair : int {
    identical,  // the same records (the comparison never hashes)
    edited,     // every tenth slot of each kind renamed, edited or swapped
    allMoved,   // every section rotated by one: each slot replaced and moved
};

std::vector<std::uint8_t> laterBytes(Pair pair) {
    FileSpec backup = svdtest::fullSizeFile();
    if (pair == edited) {
        for (std::size_t i = 0; i + 1 < backup.tones.size(); i += 10) {
            backup.tones[i].name += " 2";
            backup.liveSets[i].layers[3] = svdtest::PartSpec::tone(static_cast<unsigned>(i + 1));
            std::swap(backup.registrations[i], backup.registrations[i + 1]);
        }
    } else if (pair == allMoved) {
        std::ranges::rotate(backup.registrations, backup.registrations.begin() + 1);
        std::ranges::rotate(backup.liveSets, backup.liveSets.begin() + 1);
        std::ranges::rotate(backup.tones, backup.tones.begin() + 1);
    }
    return svdtest::writeSVD(backup);
}

const std::vector<std::uint8_t>& earlierBytes() {
    static const std::vector<std::uint8_t> bytes = svdtest::writeSVD(svdtest::fullSizeFile());
    return bytes;
}

const std::vector<std::uint8_t>& laterBytesFor(Pair pair) {
    static const std::vector<std::uint8_t> pairs[] = {laterBytes(identical), laterBytes(edited), laterBytes(allMoved)};
    return pairs[pair];
}

// The baseline: decoding both files of a pair.
void BM_DecodeBoth(benchmark::State& state) {
    const auto& later = laterBytesFor(static_cast<Pair>(state.range(0)));
    for (auto _ : state) {
        svd::SVDFile a(earlierBytes());
        svd::SVDFile b(later);
        benchmark::DoNotOptimize(a.tones().data());
        benchmark::DoNotOptimize(b.tones().data());
    }
}
BENCHMARK(BM_DecodeBoth)->Arg(identical)->Arg(edited)->Arg(allMoved)->Unit(benchmark::kMicrosecond);

// Comparing two decoded files.
void BM_CompareDecoded(benchmark::State& state) {
    const svd::SVDFile a(earlierBytes());
    const svd::SVDFile b(laterBytesFor(static_cast<Pair>(state.range(0))));
    std::size_t listed = 0;
    for (auto _ : state) {
        const compare::BackupComparison comparison = compare::compareBackups(a, b);
        listed = comparison.registrations.size() + comparison.liveSets.size() + comparison.tones.size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listedSlots"] = static_cast<double>(listed);
}
BENCHMARK(BM_CompareDecoded)->Arg(identical)->Arg(edited)->Arg(allMoved)->Unit(benchmark::kMicrosecond);

// What `svd-tool diff` does short of reading and printing: decode both, compare.
void BM_DecodeAndCompare(benchmark::State& state) {
    const auto& later = laterBytesFor(static_cast<Pair>(state.range(0)));
    for (auto _ : state) {
        svd::SVDFile a(earlierBytes());
        svd::SVDFile b(later);
        const compare::BackupComparison comparison = compare::compareBackups(a, b);
        benchmark::DoNotOptimize(comparison.tones.data());
    }
}
BENCHMARK(BM_DecodeAndCompare)->Arg(identical)->Arg(edited)->Arg(allMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
