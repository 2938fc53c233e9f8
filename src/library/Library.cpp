#include "library/Library.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <type_traits>
#include <unordered_set>

#include <sys/stat.h>
#include <xxhash.h>

#include "library/Database.h"
#include "library/RecordTable.h"
#include "library/TrigramMap.h"
#include "svd/SVDFileLoader.h"
#include "svd/Values.h"

namespace library {

namespace fs = std::filesystem;

namespace {

// Each step takes the schema from one version to the next, and sets it.
void createVersion1(Database& db) {
    db.execute(R"sql(
    CREATE TABLE roots(
        path TEXT PRIMARY KEY,
        excluded INTEGER NOT NULL  -- 1: a folder or file removed from under an added folder
    ) WITHOUT ROWID;
    CREATE TABLE files(
        id INTEGER PRIMARY KEY,
        path TEXT NOT NULL UNIQUE,
        size INTEGER NOT NULL,      -- -1 when the file could not be examined
        mtime_ns INTEGER NOT NULL,
        hash BLOB,                  -- XXH3-128 of the content; null unless indexed
        problem TEXT,               -- why the file is not indexed; null when it is
        model TEXT,
        registrations INTEGER NOT NULL DEFAULT 0,
        live_sets INTEGER NOT NULL DEFAULT 0,
        tones INTEGER NOT NULL DEFAULT 0,
        truncated INTEGER NOT NULL DEFAULT 0
    );
    -- Per indexed file: its distinct names, and a table per kind with a row
    -- per record that refers to them (see RecordTable.h).
    CREATE TABLE records(
        file_id INTEGER PRIMARY KEY,
        names BLOB NOT NULL,
        registrations BLOB NOT NULL,
        live_sets BLOB NOT NULL,
        tones BLOB NOT NULL
    );
    -- The names of every file in chunks of 16, by file id * 4096 + chunk.
    CREATE VIRTUAL TABLE name_index USING fts5(
        names, tokenize = 'trigram case_sensitive 1', content = '', detail = 'none', columnsize = 0);
    PRAGMA user_version = 1;
    )sql");
}

// The tables of version 2 that hold one value per indexed file, by file id:
// each value the first of its row, so that reading part of it reads no page
// of another.
constexpr std::array<const char*, 6> valueTables{"names", "chunk_starts", "trigram_maps",
                                                 "registration_rows", "live_set_rows", "tone_rows"};
constexpr const char* tableOf(svd::RecordKind kind) { return valueTables[3 + static_cast<std::size_t>(kind)]; }

// Version 2 finds names by a trigram map per file (see TrigramMap.h) and
// reads them chunk by chunk; the full-text index holds each file's distinct
// trigrams once, which makes indexing several times faster. Existing files
// are converted from their stored names: no backup is read.
void migrateTo2(Database& db) {
    for (const char* table : valueTables) {
        db.execute(("CREATE TABLE " + std::string(table) + "(file_id INTEGER PRIMARY KEY, value BLOB NOT NULL)").c_str());
    }
    db.execute(R"sql(
    -- names: see RecordTables::encodedNames; chunk_starts: encodeChunkStarts;
    -- trigram_maps: encodeTrigramMap; the rows: RecordTables::tables.
    INSERT INTO names SELECT file_id, names FROM records;
    INSERT INTO registration_rows SELECT file_id, registrations FROM records;
    INSERT INTO live_set_rows SELECT file_id, live_sets FROM records;
    INSERT INTO tone_rows SELECT file_id, tones FROM records;
    DROP TABLE records;
    DROP TABLE name_index;
    -- The distinct trigrams of every file's names, by file id; only narrows
    -- a search, which the list rule then decides.
    CREATE VIRTUAL TABLE name_index USING fts5(
        trigrams, tokenize = 'ascii', content = '', detail = 'none', columnsize = 0);
    -- Merging 16 segments at a time rather than 4: less rewriting while indexing.
    INSERT INTO name_index(name_index, rank) VALUES('automerge', 16);
    )sql");
    std::vector<std::int64_t> ids;
    Statement select = db.prepare("SELECT file_id FROM names");
    while (select.step()) ids.push_back(select.integer(0));
    Statement read = db.prepare("SELECT value FROM names WHERE file_id = ?1");
    Statement starts = db.prepare("INSERT INTO chunk_starts(file_id, value) VALUES(?1, ?2)");
    Statement maps = db.prepare("INSERT INTO trigram_maps(file_id, value) VALUES(?1, ?2)");
    Statement index = db.prepare("INSERT INTO name_index(rowid, trigrams) VALUES(?1, ?2)");
    std::vector<std::string_view> names;
    for (const std::int64_t id : ids) {
        read.bind(1, id);
        if (!read.step()) continue;
        const std::vector<std::uint8_t> bytes(read.blob(0).begin(), read.blob(0).end());
        read.reset();
        decodeNames(bytes, names);
        const std::vector<std::uint8_t> map = encodeTrigramMap(names);
        starts.bind(1, id).bindBlob(2, encodeChunkStarts(bytes)).run();
        maps.bind(1, id).bindBlob(2, map).run();
        index.bind(1, id).bind(2, trigramTerms(map)).run();
    }
    db.execute("PRAGMA user_version = 2");
}

constexpr void (*migrations[])(Database&) = {createVersion1, migrateTo2};
static_assert(std::size(migrations) == schemaVersion);

constexpr std::string_view changedWhileRead = "it changed while it was being read";

struct FileState {
    bool ok = false;
    std::int64_t size = -1;
    std::int64_t mtimeNs = -1;
    std::string error;  // when not ok
};

FileState statFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {false, -1, -1, std::string("cannot be read: ") + std::strerror(errno)};
    }
    if (S_ISDIR(st.st_mode)) {
        return {false, -1, -1, "cannot be read: it is a folder"};
    }
    if (!S_ISREG(st.st_mode)) {
        return {false, -1, -1, "cannot be read: it is not a regular file"};
    }
    return {true, static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec, {}};
}

std::string normalize(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) {
        absolute = path;
    }
    std::string text = absolute.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// The half-open range of paths strictly under `folder`, in byte order.
std::pair<std::string, std::string> childRange(const std::string& folder) {
    std::string low = folder == "/" ? "/" : folder + "/";
    std::string high = low;
    high.back() = static_cast<char>('/' + 1);
    return {low, high};
}

bool isUnder(const std::string& path, const std::string& folder) {
    const auto [low, high] = childRange(folder);
    return path == folder || (path >= low && path < high);
}

bool hasBackupSuffix(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    const std::string_view tail = std::string_view(name).substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] | 0x20) == 's' && (tail[2] | 0x20) == 'v' && (tail[3] | 0x20) == 'd';
}

// Every backup under `folder`, following symbolic links to folders but
// entering each folder (device and inode) once, so links that loop end.
void walk(const std::string& folder, const std::vector<std::string>& excluded,
          std::set<std::pair<dev_t, ino_t>>& visited, std::map<std::string, FileState>& found) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !visited.insert({st.st_dev, st.st_ino}).second) {
        return;
    }
    // In name order, so that a folder reached along two paths is always
    // indexed along the same one.
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> folders;
    for (const fs::path& entryPath : entries) {
        const std::string path = entryPath.string();
        if (std::any_of(excluded.begin(), excluded.end(), [&](const std::string& e) { return isUnder(path, e); })) {
            continue;
        }
        struct stat entry {};
        if (::stat(path.c_str(), &entry) == 0 && S_ISDIR(entry.st_mode)) {
            folders.push_back(path);
        } else if (hasBackupSuffix(entryPath.filename().string())) {
            found[path] = statFile(path);  // a dangling link is remembered with its reason
        }
    }
    for (const std::string& child : folders) {
        walk(child, excluded, visited, found);
    }
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// One search text. Its runs of printable ASCII characters (lower-cased) are
// necessarily found, case ignored, in any name the text matches: every word
// of the list's rule contains them, ASCII letters lower-case alone, and no
// other character lower-cases to ASCII in a name. So the runs narrow
// cheaply; the list's own rule decides.
class TextFilter {
public:
    explicit TextFilter(const std::string& text) : pattern_(text) {
        std::string run;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            if (byte >= 0x21 && byte <= 0x7E) {
                run += asciiLower(static_cast<char>(byte));
            } else if (!run.empty()) {
                runs_.push_back(std::move(run));
                run.clear();
            }
        }
        std::set<Trigram> trigrams;
        forEachTrigram(text, [&trigrams](const Trigram& trigram) { trigrams.insert(trigram); });
        trigrams_.assign(trigrams.begin(), trigrams.end());
        for (const Trigram& trigram : trigrams_) {
            ftsQuery_ += ftsQuery_.empty() ? "\"" : " AND \"";
            ftsQuery_ += trigramTerm(trigram) + '"';
        }
    }

    // False when the index cannot narrow (no run of three characters).
    bool narrows() const { return !trigrams_.empty(); }
    const std::vector<Trigram>& trigrams() const { return trigrams_; }
    const std::string& ftsQuery() const { return ftsQuery_; }

    bool matches(std::string_view name) const {
        for (const std::string& r : runs_) {
            if (!holds(name, r)) return false;
        }
        return pattern_.matches(name);
    }

private:
    // Whether `name` holds `run` (lower-case), case ignored: only where its
    // first character is, in either case, found a block at a time.
    static bool holds(std::string_view name, std::string_view run) {
        const char first = run[0];
        const char firstUpper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 32) : first;
        const char* const end = name.data() + name.size();
        for (const char c : {first, firstUpper}) {
            for (const char* at = name.data();; ++at) {
                at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
                if (at == nullptr || static_cast<std::size_t>(end - at) < run.size()) break;
                std::size_t j = 1;
                while (j < run.size() && asciiLower(at[j]) == run[j]) ++j;
                if (j == run.size()) return true;
            }
            if (firstUpper == first) break;
        }
        return false;
    }

    TextPattern pattern_;
    std::vector<std::string> runs_;
    std::vector<Trigram> trigrams_;
    std::string ftsQuery_;
};

// A thread that runs the jobs handed to it one at a time, in order, and
// finishes them before it is destroyed.
class Worker {
public:
    Worker() : thread_([this] { serve(); }) {}
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Job>
    std::future<std::invoke_result_t<Job>> run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        auto result = task->get_future();
        {
            const std::lock_guard lock(mutex_);
            jobs_.emplace_back([task] { (*task)(); });
        }
        wake_.notify_one();
        return result;
    }

private:
    void serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is ready
};

// The names of one file that a text may match: all of them, or only those
// in the chunks the index found. Each name is decided once.
class NameMatches {
public:
    NameMatches(const TextFilter& filter, std::size_t count, const std::vector<std::uint16_t>* chunks)
        : filter_(filter), state_(count, chunks ? no : unknown) {
        if (chunks) {
            for (const std::uint16_t chunk : *chunks) {
                const std::size_t first = chunk * namesPerChunk;
                for (std::size_t p = first; p < first + namesPerChunk && p < count; ++p) state_[p] = unknown;
            }
        }
    }
    // Every name already decided, one state per position.
    NameMatches(const TextFilter& filter, std::vector<std::int8_t> decided)
        : filter_(filter), state_(std::move(decided)) {}

    // Whether each of `names` matches: 1 or 0.
    static std::vector<std::int8_t> decide(const TextFilter& filter, std::span<const std::string_view> names) {
        std::vector<std::int8_t> states(names.size());
        for (std::size_t p = 0; p < names.size(); ++p) states[p] = filter.matches(names[p]) ? yes : no;
        return states;
    }

    bool matches(std::size_t position, std::string_view name) {
        if (position >= state_.size()) return false;
        if (state_[position] == unknown) {
            state_[position] = filter_.matches(name) ? yes : no;
        }
        return state_[position] == yes;
    }

private:
    static constexpr std::int8_t unknown = -1, no = 0, yes = 1;
    const TextFilter& filter_;
    std::vector<std::int8_t> state_;
};

std::size_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::size_t>(bytes[at]) | static_cast<std::size_t>(bytes[at + 1]) << 8 |
           static_cast<std::size_t>(bytes[at + 2]) << 16 | static_cast<std::size_t>(bytes[at + 3]) << 24;
}

// One file's names, read whole or chunk by chunk as they are asked for.
class NameList {
public:
    explicit NameList(Database& db) : names_(db, "names", "value"), starts_(db, "chunk_starts", "value") {}

    // False when the file has no names stored. The names handed out stay
    // valid until the next open.
    bool open(std::int64_t id, bool whole) {
        whole_ = whole;
        all_.clear();
        if (whole) {
            if (!names_.read(id, bytes_)) return false;
            decodeNames(bytes_, all_);
            return true;
        }
        if (!names_.open(id) || !starts_.read(id, chunkStarts_)) return false;
        chunks_ = chunkStarts_.size() >= 4 ? chunkStarts_.size() / 4 - 1 : 0;
        // Room for every byte of the file's names: the chunks read go one
        // after the other and never move.
        loaded_.clear();
        loaded_.reserve(names_.size());
        slots_.assign(chunks_, Slot{});
        chunkNames_.clear();
        return true;
    }

    // Every name, when read whole.
    const std::vector<std::string_view>& all() const { return all_; }

    // More than the last position.
    std::size_t bound() const { return whole_ ? all_.size() : chunks_ * namesPerChunk; }

    std::optional<std::string_view> at(std::size_t position) {
        if (whole_) {
            return position < all_.size() ? std::optional<std::string_view>(all_[position]) : std::nullopt;
        }
        return fromChunk(position);
    }

private:
    std::optional<std::string_view> fromChunk(std::size_t position) {
        const std::size_t chunk = position / namesPerChunk;
        if (chunk >= chunks_) return std::nullopt;
        if (slots_[chunk].count == Slot::unread) load(chunk);
        const Slot& slot = slots_[chunk];
        const std::size_t index = position % namesPerChunk;
        return index < slot.count ? std::optional<std::string_view>(chunkNames_[slot.first + index]) : std::nullopt;
    }

    void load(std::size_t chunk) {
        Slot& slot = slots_[chunk];
        slot = {static_cast<std::uint32_t>(chunkNames_.size()), 0};
        const std::size_t start = getU32(chunkStarts_, 4 * chunk);
        const std::size_t end = getU32(chunkStarts_, 4 * chunk + 4);
        const std::size_t at = loaded_.size();
        // Damaged starts that would overrun the room read nothing.
        if (start > end || end - start > loaded_.capacity() - at) return;
        loaded_.resize(at + (end - start));
        const std::span<std::uint8_t> bytes = std::span(loaded_).subspan(at);
        if (!names_.readAt(start, bytes)) {
            loaded_.resize(at);
            return;
        }
        decodeNames(bytes, decoded_);
        chunkNames_.insert(chunkNames_.end(), decoded_.begin(), decoded_.end());
        slot.count = static_cast<std::uint32_t>(decoded_.size());
    }

    // Where a chunk's names are in chunkNames_.
    struct Slot {
        static constexpr std::uint32_t unread = 0xFFFFFFFF;
        std::uint32_t first = 0;
        std::uint32_t count = unread;
    };
    BlobReader names_;
    BlobReader starts_;
    bool whole_ = true;
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string_view> all_;  // into bytes_
    std::vector<std::uint8_t> chunkStarts_;
    std::size_t chunks_ = 0;
    std::vector<std::uint8_t> loaded_;           // the chunks read, reserved whole
    std::vector<Slot> slots_;                    // by chunk
    std::vector<std::string_view> chunkNames_;   // into loaded_
    std::vector<std::string_view> decoded_;
};

// One file's record table of one kind, read whole or row by row.
class TableRows {
public:
    TableRows(Database& db, svd::RecordKind kind) : reader_(db, tableOf(kind), "value") {}

    void open(std::int64_t id, svd::RecordKind kind, std::uint32_t firstName, bool whole) {
        kind_ = kind;
        firstName_ = firstName;
        whole_ = whole;
        rows_ = 0;
        inUse_.clear();
        if (whole) {
            reader_.read(id, bytes_);
            view_.emplace(bytes_, kind, firstName);
            rows_ = view_->size();
            return;
        }
        std::array<std::uint8_t, RecordTableView::headerBytes> header{};
        if (!reader_.open(id) || !reader_.readAt(0, header)) return;
        const std::size_t announced = RecordTableView::announcedRows(header);
        // A damaged table shows no rows rather than reading past its end.
        if (RecordTableView::inUseOffset(kind, announced, announced + 3) <= reader_.size()) rows_ = announced;
    }

    std::size_t size() const { return rows_; }

    RecordRow row(std::size_t index) {
        if (whole_) return view_->row(index);
        std::array<std::uint8_t, 2 * maxPartCount> bytes{};
        const auto rowBytes = std::span(bytes).first(RecordTableView::rowBytes(kind_));
        reader_.readAt(RecordTableView::rowOffset(kind_, index), rowBytes);
        // The in-use bits of every row, read with the first row asked for.
        if (inUse_.empty()) {
            inUse_.resize((rows_ + 3) / 4);
            reader_.readAt(RecordTableView::inUseOffset(kind_, rows_, 0), inUse_);
        }
        return RecordTableView::row(kind_, rowBytes, inUse_[index / 4], index, firstName_);
    }

private:
    BlobReader reader_;
    svd::RecordKind kind_ = svd::RecordKind::registration;
    std::uint32_t firstName_ = 0;
    bool whole_ = true;
    std::size_t rows_ = 0;
    std::vector<std::uint8_t> bytes_;
    std::optional<RecordTableView> view_;  // of bytes_, when read whole
    std::vector<std::uint8_t> inUse_;
};

}  // namespace

fs::path defaultLibraryPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (dataHome != nullptr && *dataHome != '\0' && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home != nullptr ? home : ".") / ".local" / "share";
    }
    return base / "svd-browser" / "library.sqlite";
}

struct Library::Impl {
    explicit Impl(const fs::path& file) : db(file) {}

    Database db;

    struct Known {
        std::int64_t id;
        std::int64_t size;
        std::int64_t mtimeNs;
        std::optional<std::string> problem;
    };

    std::map<std::string, Known> knownFiles() {
        std::map<std::string, Known> known;
        Statement select = db.prepare("SELECT id, path, size, mtime_ns, problem FROM files");
        while (select.step()) {
            known.emplace(select.text(1),
                          Known{select.integer(0), select.integer(2), select.integer(3), select.optionalText(4)});
        }
        return known;
    }

    // Included folders, and the exclusions under each.
    std::vector<std::pair<std::string, std::vector<std::string>>> rootFolders() {
        std::vector<std::string> included;
        std::vector<std::string> excluded;
        Statement select = db.prepare("SELECT path, excluded FROM roots ORDER BY path");
        while (select.step()) {
            (select.integer(1) != 0 ? excluded : included).push_back(select.text(0));
        }
        std::vector<std::pair<std::string, std::vector<std::string>>> roots;
        for (const std::string& root : included) {
            std::vector<std::string> under;
            for (const std::string& e : excluded) {
                if (e != root && isUnder(e, root)) under.push_back(e);
            }
            roots.emplace_back(root, std::move(under));
        }
        return roots;
    }

    void deleteFile(std::int64_t id) {
        Statement trigrams = db.prepare("SELECT value FROM trigram_maps WHERE file_id = ?1");
        trigrams.bind(1, id);
        if (trigrams.step()) {
            db.prepare("INSERT INTO name_index(name_index, rowid, trigrams) VALUES('delete', ?1, ?2)")
                .bind(1, id)
                .bind(2, trigramTerms(trigrams.blob(0)))
                .run();
        }
        trigrams.reset();
        for (const char* table : valueTables) {
            db.prepare("DELETE FROM " + std::string(table) + " WHERE file_id = ?1").bind(1, id).run();
        }
        db.prepare("DELETE FROM files WHERE id = ?1").bind(1, id).run();
    }

    // One file read, decoded and put in the library's form; no database work,
    // so the next file is prepared while the last one is written.
    struct Prepared {
        std::unique_ptr<const svd::SVDFile> file;
        std::string problem;
        std::optional<RecordTables> tables;
        std::vector<std::uint8_t> names;        // encoded
        std::vector<std::uint8_t> chunkStarts;  // of the encoded names
        std::vector<std::uint8_t> trigrams;     // the trigram map
        std::string terms;                      // for the full-text index
        XXH128_canonical_t hash{};
    };

    static Prepared prepare(const std::string& path, const FileState& state) {
        Prepared result;
        result.problem = state.error;
        if (!state.ok) {
            return result;
        }
        svd::SVDFileLoadResult loaded = svd::loadSVDFile(path);
        const FileState after = statFile(path);
        if (!loaded.file) {
            result.problem = loaded.error;
            return result;
        }
        if (!after.ok || after.size != state.size || after.mtimeNs != state.mtimeNs ||
            static_cast<std::int64_t>(loaded.file->fileData().size()) != state.size) {
            result.problem = changedWhileRead;  // stored with the old time, so the next scan reads it again
            return result;
        }
        try {
            result.tables = RecordTables::fromFile(*loaded.file);
        } catch (const std::length_error& e) {
            result.problem = e.what();
            return result;
        }
        result.names = result.tables->encodedNames();
        result.chunkStarts = encodeChunkStarts(result.names);
        result.trigrams = encodeTrigramMap(result.tables->names);
        result.terms = trigramTerms(result.trigrams);
        const std::span<const std::uint8_t> data = loaded.file->fileData();
        XXH128_canonicalFromHash(&result.hash, XXH3_128bits(data.data(), data.size()));
        result.file = std::move(loaded.file);
        return result;
    }

    // Stores one prepared file in one transaction. False when cancelled.
    bool store(const std::string& path, const FileState& state, const std::optional<Known>& known,
               const Prepared& prepared, const Progress& progress, const ProgressCallback& callback,
               UpdateReport& report) {
        const svd::SVDFile* file = prepared.file.get();
        Transaction transaction(db);
        if (known) {
            deleteFile(known->id);
        }
        Statement insert = db.prepare(
            "INSERT INTO files(path, size, mtime_ns, hash, problem, model, registrations, live_sets, tones, "
            "truncated) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        insert.bind(1, path).bind(2, state.size).bind(3, state.mtimeNs);
        if (file) {
            insert.bindBlob(4, std::span<const std::uint8_t>(prepared.hash.digest, sizeof prepared.hash.digest))
                .bindNull(5);
            insert.bind(6, svd::caseName(file->fileFormat()))
                .bind(7, static_cast<std::int64_t>(file->registrations().size()))
                .bind(8, static_cast<std::int64_t>(file->liveSets().size()))
                .bind(9, static_cast<std::int64_t>(file->tones().size()))
                .bind(10, std::int64_t{file->isTruncated() ? 1 : 0});
        } else {
            insert.bindNull(4).bind(5, prepared.problem).bindNull(6).bind(7, std::int64_t{0}).bind(8, std::int64_t{0});
            insert.bind(9, std::int64_t{0}).bind(10, std::int64_t{0});
        }
        insert.run();
        const std::int64_t id = db.lastInsertRowid();
        if (file) {
            const RecordTables& tables = *prepared.tables;
            const std::array<std::span<const std::uint8_t>, 6> values{
                prepared.names, prepared.chunkStarts, prepared.trigrams, tables.tables[0], tables.tables[1],
                tables.tables[2]};
            for (std::size_t i = 0; i < valueTables.size(); ++i) {
                db.prepare("INSERT INTO " + std::string(valueTables[i]) + "(file_id, value) VALUES(?1, ?2)")
                    .bind(1, id)
                    .bindBlob(2, values[i])
                    .run();
            }
            db.prepare("INSERT INTO name_index(rowid, trigrams) VALUES(?1, ?2)").bind(1, id).bind(2, prepared.terms).run();
        }
        if (callback && !callback(progress)) {
            report.cancelled = true;
            return false;  // the transaction rolls back
        }
        transaction.commit();
        ++(file ? report.indexed : report.problems);
        return true;
    }

    // Brings every candidate up to date: unchanged ones are left alone,
    // the others read (or their problem stored) one transaction each.
    void updateAll(const std::map<std::string, FileState>& candidates, const ProgressCallback& callback,
                   UpdateReport& report) {
        const std::map<std::string, Known> known = knownFiles();
        std::vector<std::pair<const std::string*, const FileState*>> work;
        for (const auto& [path, state] : candidates) {
            const auto found = known.find(path);
            if (found != known.end()) {
                const Known& k = found->second;
                const bool sameFile = state.ok && k.size == state.size && k.mtimeNs == state.mtimeNs &&
                                      (!k.problem || *k.problem != changedWhileRead);
                const bool sameProblem = !state.ok && k.size == -1 && k.problem == state.error;
                if (sameFile || sameProblem) {
                    ++report.unchanged;
                    continue;
                }
            }
            work.emplace_back(&path, &state);
        }
        const auto prepareAt = [&work](std::size_t i) {
            return std::async(std::launch::async, &Impl::prepare, *work[i].first, *work[i].second);
        };
        Progress progress;
        progress.total = work.size();
        // Two files are read and prepared ahead while one is written: on two
        // cores, preparing takes longer than writing.
        constexpr std::size_t ahead = 2;
        std::deque<std::future<Prepared>> next;
        for (std::size_t i = 0; i < work.size(); ++i) {
            while (next.size() < ahead && i + next.size() < work.size()) {
                next.push_back(prepareAt(i + next.size()));
            }
            const Prepared prepared = next.front().get();
            next.pop_front();
            const std::string& path = *work[i].first;
            ++progress.done;
            progress.path = path;
            const auto found = known.find(path);
            const std::optional<Known> old =
                found != known.end() ? std::optional<Known>(found->second) : std::nullopt;
            if (!store(path, *work[i].second, old, prepared, progress, callback, report)) {
                return;  // the files being prepared are waited for and dropped
            }
        }
    }

    // The files whose names hold every trigram of a query.
    std::unordered_set<std::int64_t> filesWith(const std::string& ftsQuery) {
        std::unordered_set<std::int64_t> result;
        Statement select = db.prepare("SELECT rowid FROM name_index WHERE name_index MATCH ?1");
        select.bind(1, ftsQuery);
        while (select.step()) result.insert(select.integer(0));
        return result;
    }
};

Library::Library(const fs::path& file) : file_(file) {
    const std::string name = file.string();
    std::error_code error;
    if (file.has_parent_path() && !fs::exists(file.parent_path(), error)) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            throw LibraryError(name + ": cannot create its folder: " + error.message());
        }
    }
    if (fs::is_directory(file, error)) {
        throw LibraryError(name + ": is a folder, not a library file");
    }
    try {
        impl_ = std::make_unique<Impl>(file);
        Database& db = impl_->db;
        db.execute("PRAGMA busy_timeout = 5000");
        // Read before anything is written, so a file that is not ours stays untouched.
        const auto version = [&db] {
            Statement pragma = db.prepare("PRAGMA user_version");
            return pragma.step() ? pragma.integer(0) : 0;
        };
        std::int64_t current = version();
        if (current > schemaVersion) {
            throw LibraryError(name + ": written by a newer version of this program (library format " +
                               std::to_string(current) + ", this version reads up to " +
                               std::to_string(schemaVersion) + ")");
        }
        if (current == 0) {
            Statement objects = db.prepare("SELECT count(*) FROM sqlite_schema");
            if (objects.step() && objects.integer(0) > 0) {
                throw LibraryError(name + ": is a SQLite database, but not a backup library");
            }
        }
        if (current < schemaVersion) {
            // A new file's pages: 16 KB rather than 4 KB makes a search read
            // fewer, larger pages (it takes effect only while the file is
            // empty, so never on an existing library).
            if (current == 0) db.execute("PRAGMA page_size = 16384");
            db.execute("PRAGMA journal_mode = WAL");
            Transaction transaction(db);
            current = version();  // another process may have just done it
            for (; current < schemaVersion; ++current) {
                migrations[current](db);
            }
            transaction.commit();
        }
        // With WAL, a commit survives a crash of the program without a sync
        // of its own; the file is synced at each checkpoint.
        db.execute("PRAGMA synchronous = NORMAL");
        // Indexing writes tens of megabytes: checkpoint (and sync) now and then, not every 4 MB.
        db.execute("PRAGMA wal_autocheckpoint = 16384");
    } catch (const DatabaseError& e) {
        impl_.reset();
        if (e.code() == 26 /* SQLITE_NOTADB */) {
            throw LibraryError(name + ": is not a backup library (not a SQLite database)");
        }
        throw LibraryError(name + ": " + e.what());
    }
}

Library::~Library() = default;

UpdateReport Library::add(const std::vector<fs::path>& paths, const ProgressCallback& progress) {
    UpdateReport report;
    std::map<std::string, FileState> candidates;
    try {
        for (const fs::path& given : paths) {
            const std::string path = normalize(given);
            struct stat st {};
            struct stat link {};
            if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &link) != 0) {
                report.missing.push_back(given.string());
                continue;
            }
            const bool folder = S_ISDIR(st.st_mode);
            {
                Transaction transaction(impl_->db);
                const auto [low, high] = childRange(path);
                Statement clear = impl_->db.prepare(
                    folder ? "DELETE FROM roots WHERE path = ?1 OR (path >= ?2 AND path < ?3)"
                           : "DELETE FROM roots WHERE path = ?1");
                clear.bind(1, path);
                if (folder) clear.bind(2, low).bind(3, high);
                clear.run();
                if (folder) {
                    impl_->db.prepare("INSERT INTO roots(path, excluded) VALUES(?1, 0)").bind(1, path).run();
                }
                transaction.commit();
            }
            if (folder) {
                for (const auto& [root, excluded] : impl_->rootFolders()) {
                    if (root == path) {
                        std::set<std::pair<dev_t, ino_t>> visited;
                        walk(path, excluded, visited, candidates);
                    }
                }
            } else {
                candidates[path] = statFile(path);
            }
        }
        impl_->updateAll(candidates, progress, report);
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return report;
}

UpdateReport Library::scan(const ProgressCallback& progress) {
    UpdateReport report;
    try {
        std::map<std::string, FileState> candidates;
        std::set<std::pair<dev_t, ino_t>> visited;
        for (const auto& [root, excluded] : impl_->rootFolders()) {
            walk(root, excluded, visited, candidates);
        }
        for (const auto& [path, known] : impl_->knownFiles()) {
            if (candidates.count(path) != 0) {
                continue;
            }
            FileState state = statFile(path);
            struct stat link {};
            const bool gone = !state.ok && ::lstat(path.c_str(), &link) != 0 && (errno == ENOENT || errno == ENOTDIR);
            if (gone) {
                Transaction transaction(impl_->db);
                impl_->deleteFile(known.id);
                transaction.commit();
                ++report.forgotten;
            } else {
                candidates[path] = std::move(state);
            }
        }
        impl_->updateAll(candidates, progress, report);
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return report;
}

std::size_t Library::remove(const std::vector<fs::path>& paths) {
    std::size_t forgotten = 0;
    try {
        for (const fs::path& given : paths) {
            const std::string path = normalize(given);
            const auto [low, high] = childRange(path);
            bool underRoot = false;
            for (const auto& [root, excluded] : impl_->rootFolders()) {
                underRoot = underRoot || (root != path && isUnder(path, root));
            }
            Transaction transaction(impl_->db);
            std::vector<std::int64_t> ids;
            Statement select =
                impl_->db.prepare("SELECT id FROM files WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
            select.bind(1, path).bind(2, low).bind(3, high);
            while (select.step()) {
                ids.push_back(select.integer(0));
            }
            select.reset();
            for (const std::int64_t id : ids) {
                impl_->deleteFile(id);
            }
            forgotten += ids.size();
            impl_->db.prepare("DELETE FROM roots WHERE path = ?1 OR (path >= ?2 AND path < ?3)")
                .bind(1, path)
                .bind(2, low)
                .bind(3, high)
                .run();
            if (underRoot) {
                impl_->db.prepare("INSERT INTO roots(path, excluded) VALUES(?1, 1)").bind(1, path).run();
            }
            transaction.commit();
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return forgotten;
}

std::vector<Backup> Library::backups() const {
    std::vector<Backup> result;
    try {
        std::map<std::string, std::vector<std::size_t>> byHash;
        Statement select = impl_->db.prepare(
            "SELECT path, model, registrations, live_sets, tones, truncated, hash FROM files "
            "WHERE problem IS NULL ORDER BY path");
        while (select.step()) {
            result.push_back({select.text(0), select.text(1), select.integer(2), select.integer(3),
                              select.integer(4), select.integer(5) != 0, {}});
            const auto hash = select.blob(6);
            byHash[std::string(hash.begin(), hash.end())].push_back(result.size() - 1);
        }
        for (const auto& [hash, positions] : byHash) {
            for (const std::size_t a : positions) {
                for (const std::size_t b : positions) {
                    if (a != b) result[a].sameContentAs.push_back(result[b].path);
                }
            }
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return result;
}

std::vector<Problem> Library::problems() const {
    std::vector<Problem> result;
    try {
        Statement select =
            impl_->db.prepare("SELECT path, problem FROM files WHERE problem IS NOT NULL ORDER BY path");
        while (select.step()) {
            result.push_back({select.text(0), select.text(1)});
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return result;
}

std::vector<SearchResult> Library::search(const SearchQuery& query) const {
    std::vector<SearchResult> results;
    search(query, [&results](const SearchResult& result) { results.push_back(result); });
    return results;
}

void Library::search(const SearchQuery& query, const std::function<void(const SearchResult&)>& each) const {
    SearchResult result;  // reused, so its strings keep their storage
    searchViews(query, [&](const SearchResultView& view) {
        if (result.file != view.file) result.file.assign(view.file);
        if (result.model != view.model) result.model.assign(view.model);
        result.kind = view.kind;
        result.orderNr = view.orderNr;
        result.name.assign(view.name);
        result.parts.resize(view.parts.size());
        for (std::size_t p = 0; p < view.parts.size(); ++p) {
            if (!view.parts[p]) {
                result.parts[p].reset();
            } else if (result.parts[p]) {
                result.parts[p]->assign(*view.parts[p]);  // keeps its storage
            } else {
                result.parts[p].emplace(*view.parts[p]);
            }
        }
        each(result);
    });
}

void Library::searchViews(const SearchQuery& query,
                          const std::function<void(const SearchResultView&)>& each) const {
    const auto filterFor = [](const std::optional<std::string>& text) {
        return text && isAppliedSearchText(*text) ? std::make_unique<TextFilter>(*text) : nullptr;
    };
    const std::unique_ptr<TextFilter> nameFilter = filterFor(query.name);
    const std::unique_ptr<TextFilter> partFilter = filterFor(query.part);
    const bool nameNarrows = nameFilter && nameFilter->narrows();
    const bool partNarrows = partFilter && partFilter->narrows();
    try {
        Database& db = impl_->db;
        std::optional<std::unordered_set<std::int64_t>> nameFiles;
        std::optional<std::unordered_set<std::int64_t>> partFiles;
        if (nameNarrows) nameFiles = impl_->filesWith(nameFilter->ftsQuery());
        if (partNarrows) partFiles = impl_->filesWith(partFilter->ftsQuery());

        Statement files = db.prepare("SELECT id, path, model FROM files WHERE problem IS NULL ORDER BY path");
        // With the name narrowed, only the names of the chunks the index
        // finds, and the rows of the records they name, are read; otherwise
        // whole values, into buffers reused from file to file.
        BlobReader trigrams(db, "trigram_maps", "value");
        std::array<TableRows, 3> tables{TableRows(db, svd::RecordKind::registration), TableRows(db, svd::RecordKind::liveSet),
                                        TableRows(db, svd::RecordKind::tone)};
        struct FileRow {
            std::int64_t id;
            std::string path;
            std::string model;
        };
        std::vector<FileRow> rows;
        while (files.step()) {
            const std::int64_t id = files.integer(0);
            if ((nameFiles && nameFiles->count(id) == 0) || (partFiles && partFiles->count(id) == 0)) {
                continue;
            }
            rows.push_back({id, files.text(1), files.text(2)});
        }
        // With a name that the index cannot narrow, every name is decided:
        // a second thread decides the next file's names while this one's
        // results are handed out. Each list of names is used by one thread
        // at a time.
        const bool decideAhead = nameFilter && !nameNarrows;
        std::array<NameList, 2> lists{NameList(db), NameList(db)};
        std::array<bool, 2> opened{};
        std::future<std::vector<std::int8_t>> decided;
        // One thread decides the names of every file; it finishes its job
        // before the lists go.
        std::optional<Worker> worker;
        if (decideAhead) worker.emplace();
        const auto decideFile = [&](std::size_t k) {
            NameList& list = lists[k % 2];
            opened[k % 2] = list.open(rows[k].id, true);
            decided = worker->run([&filter = *nameFilter, names = std::span<const std::string_view>(list.all())] {
                return NameMatches::decide(filter, names);
            });
        };
        if (decideAhead && !rows.empty()) decideFile(0);

        std::vector<std::size_t> indexes;
        SearchResultView result;
        std::array<std::optional<std::string_view>, maxPartCount> partNames;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::int64_t id = rows[k].id;
            NameList& names = lists[decideAhead ? k % 2 : 0];
            std::vector<std::int8_t> nameStates;
            if (decideAhead) {
                nameStates = decided.get();
                if (k + 1 < rows.size()) decideFile(k + 1);
            }
            std::optional<std::vector<std::uint16_t>> nameChunks;
            std::optional<std::vector<std::uint16_t>> partChunks;
            if (nameNarrows || partNarrows) {
                if (!trigrams.open(id)) continue;
                TrigramLookup lookup(trigrams);
                if (nameNarrows) nameChunks = lookup.chunksWithAll(nameFilter->trigrams());
                if (partNarrows) partChunks = lookup.chunksWithAll(partFilter->trigrams());
                if ((nameChunks && nameChunks->empty()) || (partChunks && partChunks->empty())) continue;
            }
            if (decideAhead ? !opened[k % 2] : !names.open(id, !nameChunks)) {
                continue;
            }
            std::optional<NameMatches> nameMatches;
            std::optional<NameMatches> partMatches;
            if (decideAhead) {
                nameMatches.emplace(*nameFilter, std::move(nameStates));
            } else if (nameFilter) {
                nameMatches.emplace(*nameFilter, names.bound(), nameChunks ? &*nameChunks : nullptr);
            }
            if (partFilter) partMatches.emplace(*partFilter, names.bound(), partChunks ? &*partChunks : nullptr);
            std::uint32_t firstName = 0;
            for (const svd::RecordKind kind : svd::allKinds) {
                TableRows& table = tables[static_cast<std::size_t>(kind)];
                // Every kind's size is needed for the positions of the next.
                table.open(id, kind, firstName, !nameChunks);
                firstName += static_cast<std::uint32_t>(table.size());
                if (query.kind && *query.kind != kind) {
                    continue;
                }
                // With the name narrowed, only the rows the found chunks
                // name: a record's name position is its row's.
                const std::uint32_t first = firstName - static_cast<std::uint32_t>(table.size());
                indexes.clear();
                if (nameChunks) {
                    for (const std::uint16_t chunk : *nameChunks) {
                        for (std::size_t p = chunk * namesPerChunk; p < (chunk + 1) * namesPerChunk; ++p) {
                            if (p >= first && p < firstName) indexes.push_back(p - first);
                        }
                    }
                }
                const std::size_t parts = partCount(kind);
                const std::size_t count = nameChunks ? indexes.size() : table.size();
                for (std::size_t j = 0; j < count; ++j) {
                    const std::size_t index = nameChunks ? indexes[j] : j;
                    const std::optional<std::string_view> name = names.at(first + index);
                    if (!name || (nameMatches && !nameMatches->matches(first + index, *name))) {
                        continue;
                    }
                    const RecordRow row = table.row(index);
                    if (query.mode != lists::DependencyMode::all && (!row.inUse || *row.inUse != (query.mode == lists::DependencyMode::inUse))) {
                        continue;
                    }
                    if (partMatches) {
                        bool any = false;
                        for (std::size_t p = 0; p < parts && !any; ++p) {
                            const auto& part = row.parts[p];
                            const std::optional<std::string_view> partName =
                                part ? names.at(*part) : std::optional<std::string_view>();
                            any = partName && partMatches->matches(*part, *partName);
                        }
                        if (!any) continue;
                    }
                    result.file = rows[k].path;
                    result.model = rows[k].model;
                    result.kind = kind;
                    result.orderNr = row.orderNr;
                    result.name = *name;
                    for (std::size_t p = 0; p < parts; ++p) {
                        const auto& part = row.parts[p];
                        partNames[p] = part ? names.at(*part) : std::nullopt;
                    }
                    result.parts = std::span(partNames).first(parts);
                    each(result);
                }
            }
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
}

}  // namespace library
