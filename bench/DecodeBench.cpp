// Loading, decoding and dumping a full-size backup, each against the cost of
// moving its bytes: the decode reads a few dozen bytes per record, so it
// should cost a small multiple of a copy.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <streambuf>

#include <fcntl.h>
#include <unistd.h>

#include "BenchFiles.h"
#include "lists/JsonDump.h"
#include "svd/SVDFile.h"
#include "svd/SVDFileLoader.h"

namespace svdbench {

const std::string& fullSizePath() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / ("svd-bench-" + std::to_string(::getpid()) + ".svd");
        const auto& bytes = fullSizeBytes();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::atexit([] { std::filesystem::remove(fullSizePath()); });
        return file.string();
    }();
    return path;
}

}  // namespace svdbench

namespace {

using svdbench::fullSizeBytes;

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fullSizeBytes().size()));
}

// The baseline: the same bytes copied into a fresh buffer of the same size.
void BM_CopyBytes(benchmark::State& state) {
    const auto& bytes = fullSizeBytes();
    for (auto _ : state) {
        auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.get());
        benchmark::ClobberMemory();
    }
    setBytes(state);
}
BENCHMARK(BM_CopyBytes)->Unit(benchmark::kMicrosecond);

// Copy (as above), validate, decode every record and link them all.
void BM_DecodeFullFile(benchmark::State& state) {
    const auto& bytes = fullSizeBytes();
    for (auto _ : state) {
        const svd::SVDFile file(bytes);
        benchmark::DoNotOptimize(file.tones().data());
        if (file.registrations().size() != 2560 || file.liveSets().size() != 2560 || file.tones().size() != 2560) {
            state.SkipWithError("the full-size file did not decode whole");
        }
    }
    setBytes(state);
}
BENCHMARK(BM_DecodeFullFile)->Unit(benchmark::kMicrosecond);

// The baseline for loading: open the file and read it with one read into a
// buffer allocated beforehand (the page cache is warm).
void BM_ReadIntoPreallocatedBuffer(benchmark::State& state) {
    const std::string& path = svdbench::fullSizePath();
    const std::size_t size = fullSizeBytes().size();
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY);
        const ssize_t n = ::read(fd, buffer.get(), size);
        ::close(fd);
        if (n != static_cast<ssize_t>(size)) {
            state.SkipWithError("short read");
        }
        benchmark::DoNotOptimize(buffer.get());
    }
    setBytes(state);
}
BENCHMARK(BM_ReadIntoPreallocatedBuffer)->Unit(benchmark::kMicrosecond);

// What svd-tool and the app do: open, check, read, decode and link.
void BM_LoadSVDFile(benchmark::State& state) {
    const std::string& path = svdbench::fullSizePath();
    for (auto _ : state) {
        const svd::SVDFileLoadResult loaded = svd::loadSVDFile(path);
        if (!loaded.file) {
            state.SkipWithError(svd::toEnglish(loaded.error).c_str());
        }
        benchmark::DoNotOptimize(loaded.file.get());
    }
    setBytes(state);
}
BENCHMARK(BM_LoadSVDFile)->Unit(benchmark::kMicrosecond);

// Output that goes nowhere, as `> /dev/null` but without the system calls.
class DiscardingBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int overflow(int c) override { return c; }
};

// `svd-tool dump --json` of a decoded file into a discarding stream.
void BM_DumpJson(benchmark::State& state) {
    const svd::SVDFile file(fullSizeBytes());
    DiscardingBuffer discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        lists::writeDumpJson(file, "full.svd", out);
    }
    setBytes(state);
}
BENCHMARK(BM_DumpJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
