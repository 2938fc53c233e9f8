// The backup library at full scale: 100 full-size backups (2560 records of
// each kind, every name distinct), indexed against decoding the same files,
// and whole svd-tool processes for scan and search against `svd-tool --help`.
// The library file's size is reported beside the size of the names it holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unordered_set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "SVDWriter.h"
#include "library/Database.h"
#include "library/Library.h"
#include "svd/SVDFileLoader.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr unsigned fileCount = 100;

// Pronounceable names without "q": a rare "Q" is put in one name in a
// thousand, so that a one-letter search has a realistic, small answer.
class NameMaker {
public:
    std::string make(std::size_t length, bool withQ) {
        static constexpr std::string_view consonants = "bcdfghjklmnprstvwz";
        static constexpr std::string_view vowels = "aeiou";
        for (;;) {
            std::string name;
            for (std::size_t i = 0; name.size() < length; ++i) {
                if (i % 6 == 5) {
                    name += ' ';
                    continue;
                }
                const bool consonant = i % 6 % 2 == 0;
                const std::string_view letters = consonant ? consonants : vowels;
                char c = letters[random_() % letters.size()];
                if (i % 6 == 0) c = static_cast<char>(c - 32);
                name += c;
            }
            while (name.back() == ' ') name.pop_back();
            if (withQ) name[name.size() > 6 ? 6 : 0] = 'Q';
            if (used_.insert(name).second) return name;
        }
    }

private:
    std::mt19937 random_{20240611};
    std::unordered_set<std::string> used_;
};

struct Archive {
    fs::path dir;
    std::uint64_t recordNameBytes = 0;  // the names of the 768,000 records
    std::uint64_t partNameBytes = 0;    // the names of their parts, as the lists show them

    // SVD_BENCH_DIR keeps the backups (and the library) for later runs.
    Archive() {
        const char* keep = std::getenv("SVD_BENCH_DIR");
        kept = keep != nullptr && *keep != '\0';
        dir = kept ? fs::path(keep) : fs::temp_directory_path() / ("svd-library-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "backups");
        NameMaker names;
        std::size_t counter = 0;
        for (unsigned f = 0; f < fileCount; ++f) {
            svdtest::FileSpec backup = svdtest::fullSizeFile();
            for (auto& tone : backup.tones) tone.name = names.make(12, ++counter % 1000 == 0);
            for (auto& liveSet : backup.liveSets) liveSet.name = names.make(16, ++counter % 1000 == 0);
            for (auto& reg : backup.registrations) reg.name = names.make(16, ++counter % 1000 == 0);
            const std::vector<std::uint8_t> data = svdtest::writeSVD(backup);
            const fs::path path = dir / "backups" / ("backup-" + std::to_string(f) + ".svd");
            if (kept && fs::exists(path)) continue;
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        // The sizes of the names, from the decoded files as the lists show them.
        for (const auto& entry : fs::directory_iterator(dir / "backups")) {
            const auto file = svd::loadSVDFile(entry.path()).file;
            for (const svd::RecordKind kind : svd::allKinds) {
                library::forEachRecord(*file, kind, [&](const library::RecordView& record) {
                    recordNameBytes += record.name.size();
                    for (const auto& part : record.parts) partNameBytes += part ? part->size() : 0;
                });
            }
        }
    }
    ~Archive() {
        if (!kept) fs::remove_all(dir);
    }

    bool kept = false;

    fs::path library() const { return dir / "library.sqlite"; }
    fs::path similarLibrary() const { return dir / "similar.sqlite"; }

    // 100 backups that each differ from one first backup in 5% of their
    // records (names changed), made on first use.
    fs::path similar() {
        const fs::path folder = dir / "similar";
        if (fs::exists(folder / ("backup-" + std::to_string(fileCount - 1) + ".svd"))) return folder;
        fs::create_directories(folder);
        NameMaker names;
        svdtest::FileSpec base = svdtest::fullSizeFile();
        for (auto& tone : base.tones) tone.name = names.make(12, false);
        for (auto& liveSet : base.liveSets) liveSet.name = names.make(16, false);
        for (auto& reg : base.registrations) reg.name = names.make(16, false);
        std::mt19937 random(7);
        for (unsigned f = 0; f < fileCount; ++f) {
            svdtest::FileSpec backup = base;
            for (std::size_t i = 0; i < 2560 / 20; ++i) {
                backup.tones[random() % 2560].name = names.make(12, false);
                backup.liveSets[random() % 2560].name = names.make(16, false);
                backup.registrations[random() % 2560].name = names.make(16, false);
            }
            const std::vector<std::uint8_t> data = svdtest::writeSVD(backup);
            std::ofstream(folder / ("backup-" + std::to_string(f) + ".svd"), std::ios::binary)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        }
        return folder;
    }
};

Archive& archive() {
    static Archive instance;
    return instance;
}

void removeLibrary() {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(archive().library().string() + suffix);
}

// A whole svd-tool process with its output thrown away; adds the CPU time
// it used (user and system, in milliseconds) to `cpuMs`.
int runTool(const std::vector<std::string>& args, double& cpuMs) {
    std::vector<std::string> all{SVD_TOOL_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        struct rusage usage {};
        wait4(pid, &status, 0, &usage);
        const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
        cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// This process's CPU time (every thread, user and system) in milliseconds:
// unlike the wall time, other processes on the machine hardly change it.
double processCpuMs() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The baseline of indexing: reading and decoding every backup.
void BM_DecodeAllBackups(benchmark::State& state) {
    const fs::path folder = archive().dir / "backups";
    const double cpuStart = processCpuMs();
    for (auto _ : state) {
        std::size_t records = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const auto file = svd::loadSVDFile(entry.path()).file;
            records += file->registrations().size() + file->liveSets().size() + file->tones().size();
        }
        if (records != fileCount * 3 * 2560) state.SkipWithError("the backups did not decode whole");
    }
    state.counters["processCpuMs"] = benchmark::Counter(processCpuMs() - cpuStart, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeAllBackups)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IndexAllBackups(benchmark::State& state) {
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        removeLibrary();
        state.ResumeTiming();
        const double cpuStart = processCpuMs();
        library::Library lib(archive().library());
        const library::UpdateReport report = lib.add({archive().dir / "backups"});
        if (report.indexed != fileCount) state.SkipWithError("not every backup was indexed");
        cpuMs += processCpuMs() - cpuStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    const auto bytes = static_cast<double>(fs::file_size(archive().library()));
    state.counters["libraryMB"] = bytes / 1e6;
    state.counters["recordNamesMB"] = static_cast<double>(archive().recordNameBytes) / 1e6;
    state.counters["partNamesMB"] = static_cast<double>(archive().partNameBytes) / 1e6;
    state.counters["libraryPerRecordNames"] = bytes / static_cast<double>(archive().recordNameBytes);
    state.counters["libraryPerAllNames"] =
        bytes / static_cast<double>(archive().recordNameBytes + archive().partNameBytes);
    // The bytes of the distinct names it holds, and of its slots counted as
    // 12 bytes each (backup 4, kind 1, order number 2, record 4, in use 1).
    library::Database db(archive().library(), library::Database::Access::readOnly);
    library::Statement names = db.prepare("SELECT sum(length(text)), (SELECT count(*) FROM slots) FROM names");
    if (names.step()) {
        const auto distinct = static_cast<double>(names.integer(0));
        const auto slots = static_cast<double>(names.integer(1)) * 12;
        state.counters["distinctNamesMB"] = distinct / 1e6;
        state.counters["libraryPerNamesAndSlots"] = bytes / (distinct + slots);
    }
}
BENCHMARK(BM_IndexAllBackups)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// 100 backups that differ from each other in 5% of their records: the cost
// follows the distinct records.
void BM_IndexSimilarBackups(benchmark::State& state) {
    const fs::path folder = archive().similar();
    const fs::path file = archive().similarLibrary();
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
        state.ResumeTiming();
        const double cpuStart = processCpuMs();
        library::Library lib(file);
        if (lib.add({folder}).indexed != fileCount) state.SkipWithError("not every backup was indexed");
        cpuMs += processCpuMs() - cpuStart;
    }
    state.counters["processCpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["libraryMB"] = static_cast<double>(fs::file_size(file)) / 1e6;
}
BENCHMARK(BM_IndexSimilarBackups)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// In-process: the first 100 results of a search, as a window would show them.
// The first 100 results, or with `grouped` the first 100 groups of identical
// records, as the window lists them first.
void BM_SearchFirst100(benchmark::State& state, const std::string& name, bool grouped) {
    if (!fs::exists(archive().library())) {
        library::Library(archive().library()).add({archive().dir / "backups"});
    }
    const library::Library lib(archive().library(), library::Library::Access::read);
    library::SearchQuery query;
    query.name = name;
    std::size_t found = 0;
    const library::StopCheck enough = [&found] { return found >= 100; };
    for (auto _ : state) {
        found = 0;
        if (grouped) {
            lib.searchGroups(query, [&found](const library::RecordGroup&) { ++found; }, enough);
        } else {
            lib.searchViews(query, [&found](const library::SearchResultView&) { ++found; }, enough);
        }
    }
    state.counters["results"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(BM_SearchFirst100, threeLetters, std::string("kol"), false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SearchFirst100, oneRareLetter, std::string("q"), false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SearchFirst100, oneCommonLetter, std::string("z"), false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SearchFirst100, threeLettersGrouped, std::string("kol"), true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SearchFirst100, oneCommonLetterGrouped, std::string("z"), true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

// Whole processes; the library made by the benchmark above.
void toolBenchmark(benchmark::State& state, const std::vector<std::string>& args) {
    if (!fs::exists(archive().library())) {
        library::Library(archive().library()).add({archive().dir / "backups"});
    }
    double cpuMs = 0;
    for (auto _ : state) {
        if (runTool(args, cpuMs) != 0) state.SkipWithError("svd-tool failed");
    }
    // The process's own CPU time, which the load of other processes on the
    // machine does not inflate as it does the wall time.
    state.counters["processCpuMs"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void BM_ToolHelp(benchmark::State& state) { toolBenchmark(state, {"--help"}); }
BENCHMARK(BM_ToolHelp)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ToolScanUnchanged(benchmark::State& state) {
    toolBenchmark(state, {"library", "scan", "--db", archive().library().string()});
}
BENCHMARK(BM_ToolScanUnchanged)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ToolSearch(benchmark::State& state, const std::string& name) {
    const std::string db = archive().library().string();
    library::SearchQuery query;
    query.name = name;
    state.counters["results"] = static_cast<double>(library::Library(db).search(query).size());
    toolBenchmark(state, {"library", "search", "--json", "--name", name, "--db", db});
}
BENCHMARK_CAPTURE(BM_ToolSearch, threeLetters, std::string("kol"))->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_ToolSearch, twoWords, std::string("bado ki"))->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_ToolSearch, oneRareLetter, std::string("q"))->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_CAPTURE(BM_ToolSearch, oneCommonLetter, std::string("z"))->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
