#include "library/Library.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <future>
#include <map>
#include <numeric>
#include <set>
#include <system_error>
#include <unordered_map>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <xxhash.h>

#include "library/Database.h"
#include "lists/JsonWriter.h"
#include "svd/SVDFileLoader.h"
#include "svd/Values.h"

namespace library {

namespace fs = std::filesystem;

namespace {

// The tables of schema version 3.
constexpr const char* schema = R"sql(
CREATE TABLE IF NOT EXISTS roots(
    path TEXT PRIMARY KEY,
    excluded INTEGER NOT NULL  -- 1: a folder or file removed from under an added folder
) WITHOUT ROWID;
CREATE TABLE backups(
    id INTEGER PRIMARY KEY,
    path TEXT NOT NULL UNIQUE,
    size INTEGER NOT NULL,      -- -1 when the file could not be examined
    mtime_ns INTEGER NOT NULL,  -- modification time, ns since 1970
    hash BLOB,                  -- XXH3-128 of the content; null unless indexed
    model TEXT,
    registrations INTEGER NOT NULL DEFAULT 0,
    live_sets INTEGER NOT NULL DEFAULT 0,
    tones INTEGER NOT NULL DEFAULT 0,
    truncated INTEGER NOT NULL DEFAULT 0,
    problem TEXT,               -- why the file is not indexed, in English; null when it is
    indexed_at INTEGER NOT NULL, -- s since 1970
    -- The problem as a sentence to translate (added to the first libraries
    -- of this version when they are opened for writing):
    problem_template TEXT,      -- its English template ("cannot be read: %1")
    problem_facts TEXT,         -- a JSON array of the texts that fill %1 to %9; null when none
    problem_count INTEGER       -- what %n stands for; null when nothing is counted
);
CREATE INDEX backups_by_hash ON backups(hash);
-- Every distinct name of a record or a part. (Names and records are told
-- apart while indexing by hashes held in memory: an index of random keys
-- would be rewritten in the log at every commit.)
CREATE TABLE names(
    id INTEGER PRIMARY KEY,
    text TEXT NOT NULL
);
-- One row per distinct record: its kind, the hash of its bytes and part
-- names, and its name and part names (null where it has no such part).
CREATE TABLE records(
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,      -- 0 registration, 1 live set, 2 tone
    hash INTEGER NOT NULL,
    name INTEGER NOT NULL REFERENCES names(id),
    part1 INTEGER REFERENCES names(id),
    part2 INTEGER REFERENCES names(id),
    part3 INTEGER REFERENCES names(id),
    part4 INTEGER REFERENCES names(id)
);
CREATE INDEX records_by_name ON records(name);
-- Where each backup holds which record.
CREATE TABLE slots(
    backup INTEGER NOT NULL REFERENCES backups(id),
    kind INTEGER NOT NULL,
    order_nr INTEGER NOT NULL,
    record INTEGER NOT NULL REFERENCES records(id),
    in_use INTEGER,             -- null for registrations
    PRIMARY KEY(backup, kind, order_nr)
) WITHOUT ROWID;
CREATE INDEX slots_by_record ON slots(record);
-- The names' trigrams: narrows a search, which the list rule then decides.
-- Kept up to date by the statements that add and drop names (not by
-- triggers, in which each row would be written out on its own).
CREATE VIRTUAL TABLE name_index USING fts5(text, content = 'names', content_rowid = 'id', tokenize = 'trigram',
                                           detail = 'none', columnsize = 0);
PRAGMA user_version = 3;
)sql";

// The tables each version of this program made; a file without them is
// another program's.
const std::vector<std::string>& tablesOf(std::int64_t version) {
    static const std::vector<std::string> none;
    static const std::vector<std::string> early{"files", "roots"};
    static const std::vector<std::string> now{"backups", "names", "records", "roots", "slots"};
    return version == 1 || version == 2 ? early : version == schemaVersion ? now : none;
}

// The columns added to the backups table after the first libraries of
// this version were written.
constexpr const char* problemColumns[] = {"problem_template TEXT", "problem_facts TEXT", "problem_count INTEGER"};

// The problems that the library itself notes; none has facts, so the
// English text is the template.
const svd::Message waitingProblem{SVD_TRANSLATABLE("Messages", "waiting to be read again"), {}, {}};
const svd::Message changedWhileRead{SVD_TRANSLATABLE("Messages", "it changed while it was being read"), {}, {}};
const svd::Message notRegularFile{SVD_TRANSLATABLE("Messages", "cannot be read: it is not a regular file"), {}, {}};

struct FileState {
    bool ok = false;
    std::int64_t size = -1;
    std::int64_t mtimeNs = -1;
    svd::Message error;  // when not ok
};

FileState statFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return {false, -1, -1, svd::cannotBeRead(std::strerror(errno))};
    }
    if (S_ISDIR(st.st_mode)) {
        return {false, -1, -1, svd::isAFolder()};
    }
    if (!S_ISREG(st.st_mode)) {
        return {false, -1, -1, notRegularFile};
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

// Whether a folder is on a file system the kernel makes up (processes,
// devices, settings), which holds no backup and may not end: never entered,
// even through a link to "/".
bool isPseudoFileSystem(const std::string& folder, dev_t device) {
    struct statfs fs {};
    if (::statfs(folder.c_str(), &fs) != 0) return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case PROC_SUPER_MAGIC: case SYSFS_MAGIC: case DEVPTS_SUPER_MAGIC: case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC: case DEBUGFS_MAGIC: case TRACEFS_MAGIC: case SECURITYFS_MAGIC:
    case PSTOREFS_MAGIC: case BPF_FS_MAGIC: case NSFS_MAGIC: case EFIVARFS_MAGIC:
    case SELINUX_MAGIC: case SMACK_MAGIC: case BINFMTFS_MAGIC: case HUGETLBFS_MAGIC:
        return true;
    default:
        break;
    }
    // /dev is a temporary file system like any other: known by its device.
    static const dev_t devices = [] {
        struct stat st {};
        return ::stat("/dev", &st) == 0 ? st.st_dev : dev_t(-1);
    }();
    return device == devices;
}

// Every backup under `folder`, following symbolic links to folders but
// entering each folder (device and inode) once, so links that loop end.
void walk(const std::string& folder, const std::vector<std::string>& excluded,
          std::set<std::pair<dev_t, ino_t>>& visited, std::map<std::string, FileState>& found) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !visited.insert({st.st_dev, st.st_ino}).second ||
        isPseudoFileSystem(folder, st.st_dev)) {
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

// One search text: the list's rule, and what narrows it in the index. Its
// runs of printable ASCII characters (lower-cased) are necessarily found,
// case ignored, in any name the text matches: every word of the list's rule
// contains them, ASCII letters lower-case alone, and no other character
// lower-cases to ASCII in a name. The index is asked for the names holding
// every trigram of those runs (it keeps no positions, so not for phrases).
class TextFilter {
public:
    explicit TextFilter(const std::string& text) : pattern_(text) {
        std::set<std::string> trigrams;
        std::string run;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
            if (byte >= 0x21 && byte <= 0x7E) {
                run += asciiLower(static_cast<char>(byte));
            } else {
                for (std::size_t at = 0; at + 3 <= run.size(); ++at) trigrams.insert(run.substr(at, 3));
                run.clear();
            }
        }
        for (const std::string& trigram : trigrams) {
            ftsQuery_ += ftsQuery_.empty() ? "\"" : " AND \"";
            for (const char c : trigram) {
                if (c == '"') ftsQuery_ += '"';
                ftsQuery_ += c;
            }
            ftsQuery_ += '"';
        }
    }

    // False when the index cannot narrow (no run of three characters).
    bool narrows() const { return !ftsQuery_.empty(); }
    const std::string& ftsQuery() const { return ftsQuery_; }
    bool matches(std::string_view name) const { return pattern_.matches(name); }

private:
    TextPattern pattern_;
    std::string ftsQuery_;
};

// Whether each name (by id) matches a filter: decided once, when first met.
class NameDecisions {
public:
    static constexpr std::int8_t unknown = -1, no = 0, yes = 1;
    NameDecisions(const TextFilter& filter, std::size_t bound, std::int8_t initial)
        : filter_(filter), state_(bound, initial) {}
    void set(std::int64_t id, std::int8_t state) { at(id) = state; }
    bool decided(std::int64_t id) { return at(id) != unknown; }
    bool matches(std::int64_t id, std::string_view name) {
        std::int8_t& state = at(id);
        if (state == unknown) state = filter_.matches(name) ? yes : no;
        return state == yes;
    }

private:
    std::int8_t& at(std::int64_t id) {
        const auto index = static_cast<std::size_t>(id);
        // Ids are bounded by the largest when the search began; a guard all the same.
        if (index >= state_.size()) state_.resize(index + 1, unknown);
        return state_[index];
    }
    const TextFilter& filter_;
    std::vector<std::int8_t> state_;
};

constexpr std::int64_t nsPerSecond = 1'000'000'000;

// Binds a problem (an empty one as nulls): its English text to the
// parameter `englishAt`, its template, facts and count to `templateAt` and
// the two after it.
void bindProblem(Statement& statement, int englishAt, int templateAt, const svd::Message& problem) {
    if (problem.empty()) {
        for (const int at : {englishAt, templateAt, templateAt + 1, templateAt + 2}) statement.bindNull(at);
        return;
    }
    statement.bind(englishAt, svd::toEnglish(problem)).bind(templateAt, problem.text);
    if (problem.args.empty()) {
        statement.bindNull(templateAt + 1);
    } else {
        std::string facts = "[";
        for (const std::string& fact : problem.args) {
            if (facts.size() > 1) facts += ',';
            lists::appendJsonString(facts, fact);
        }
        statement.bind(templateAt + 1, facts + "]");
    }
    if (problem.count) {
        statement.bind(templateAt + 2, *problem.count);
    } else {
        statement.bindNull(templateAt + 2);
    }
}

std::int64_t nowSeconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

// One record of a backup as it is stored: names as positions in the
// backup's own list of distinct names.
struct PreparedRecord {
    std::uint8_t kind = 0;
    std::int64_t orderNr = 0;
    std::int64_t hash = 0;
    std::optional<bool> inUse;
    std::uint32_t name = 0;
    std::array<std::int32_t, maxPartCount> parts{};  // -1: no such part
};

// One file read and decoded into what is stored; no database work, so that
// the next files are prepared while one is written.
struct Prepared {
    bool ok = false;
    svd::Message problem;
    std::string model;
    std::int64_t registrations = 0, liveSets = 0, tones = 0;
    bool truncated = false;
    XXH128_canonical_t hash{};
    std::vector<std::string> names;  // distinct
    std::vector<PreparedRecord> records;
};

Prepared prepareFile(const std::string& path, const FileState& state) {
    Prepared result;
    result.problem = state.error;
    if (!state.ok) return result;
    svd::SVDFileLoadResult loaded = svd::loadSVDFile(path);
    const FileState after = statFile(path);
    if (!loaded.file) {
        result.problem = std::move(loaded.error);
        return result;
    }
    if (!after.ok || after.size != state.size || after.mtimeNs != state.mtimeNs ||
        static_cast<std::int64_t>(loaded.file->fileData().size()) != state.size) {
        result.problem = changedWhileRead;  // stored with the old time, so the next scan reads it again
        return result;
    }
    const svd::SVDFile& file = *loaded.file;
    result.ok = true;
    result.model = svd::caseName(file.fileFormat());
    result.registrations = static_cast<std::int64_t>(file.registrations().size());
    result.liveSets = static_cast<std::int64_t>(file.liveSets().size());
    result.tones = static_cast<std::int64_t>(file.tones().size());
    result.truncated = file.isTruncated();
    const std::span<const std::uint8_t> data = file.fileData();
    XXH128_canonicalFromHash(&result.hash, XXH3_128bits(data.data(), data.size()));

    std::unordered_map<std::string_view, std::uint32_t> positions;
    std::vector<std::string_view> names;
    const auto nameAt = [&](std::string_view name) {
        const auto [it, added] = positions.emplace(name, static_cast<std::uint32_t>(names.size()));
        if (added) names.push_back(name);
        return it->second;
    };
    std::string content;
    result.records.reserve(static_cast<std::size_t>(result.registrations + result.liveSets + result.tones));
    for (const svd::RecordKind kind : svd::allKinds) {
        forEachRecord(file, kind, [&](const RecordView& view) {
            PreparedRecord record;
            record.kind = static_cast<std::uint8_t>(kind);
            record.orderNr = view.orderNr;
            record.inUse = view.inUse;
            record.name = nameAt(view.name);
            for (std::size_t p = 0; p < partCount(kind); ++p) {
                record.parts[p] = view.parts[p] ? static_cast<std::int32_t>(nameAt(*view.parts[p])) : -1;
            }
            for (std::size_t p = partCount(kind); p < maxPartCount; ++p) record.parts[p] = -1;
            record.hash = contentHash(kind, view, content);
            result.records.push_back(record);
        });
    }
    result.names.assign(names.begin(), names.end());
    return result;
}

// How many files are read and prepared ahead while one is written: on two
// cores, preparing takes about as long as writing.
constexpr std::size_t preparedAhead = 2;

// A preparation on another thread, or on this one when no thread can be
// started; its exceptions come out of get().
std::future<Prepared> prepareAsync(const std::string& path, const FileState& state) {
    try {
        return std::async(std::launch::async, prepareFile, path, state);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, prepareFile, path, state);
    }
}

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
    Impl(const fs::path& file, Database::Access access) : db(std::make_unique<Database>(file, access)) {}

    std::unique_ptr<Database> db;
    // Whether the backups table holds the problems' templates and facts.
    bool problemSentences = true;
    // slotsOf's statement, prepared once: it is asked once per group of a
    // search, hundreds of thousands of times.
    std::optional<Statement> slotsOfRecord;

    struct Known {
        std::int64_t size;
        std::int64_t mtimeNs;
        std::optional<std::string> problem;
    };

    std::map<std::string, Known> knownFiles() {
        std::map<std::string, Known> known;
        Statement select = db->prepare("SELECT path, size, mtime_ns, problem FROM backups");
        while (select.step()) {
            known.emplace(select.text(0), Known{select.integer(1), select.integer(2), select.optionalText(3)});
        }
        return known;
    }

    // Included folders, and the exclusions under each.
    std::vector<std::pair<std::string, std::vector<std::string>>> rootFolders() {
        std::vector<std::string> included;
        std::vector<std::string> excluded;
        Statement select = db->prepare("SELECT path, excluded FROM roots ORDER BY path");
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

    // Whether records were dropped since the names were last tidied.
    bool recordsDropped = false;

    // The ids of the names (by a hash of their text) and of the records (by
    // their content hash), read once and kept up to date while indexing.
    // Read again after another connection has written (or a transaction of
    // this one was not committed).
    std::unordered_map<std::uint64_t, std::int64_t> nameIds;
    std::unordered_map<std::int64_t, std::int64_t> recordIds;
    bool idsKnown = false;
    std::int64_t dataVersion = -1;
    // The ids the next new name and record get.
    std::int64_t nextNameId = 1;
    std::int64_t nextRecordId = 1;

    static std::uint64_t nameHash(std::string_view text) { return XXH3_64bits(text.data(), text.size()); }

    // Changes when another connection commits.
    std::int64_t currentDataVersion() {
        Statement pragma = db->prepare("PRAGMA data_version");
        return pragma.step() ? pragma.integer(0) : -1;
    }

    // Within a write transaction.
    void knowIds() {
        const std::int64_t version = currentDataVersion();
        if (idsKnown && version == dataVersion) return;
        nameIds.clear();
        recordIds.clear();
        nextNameId = 1;
        nextRecordId = 1;
        Statement names = db->prepare("SELECT id, text FROM names");
        while (names.step()) {
            nameIds.emplace(nameHash(names.textView(1)), names.integer(0));
            nextNameId = std::max(nextNameId, names.integer(0) + 1);
        }
        Statement records = db->prepare("SELECT id, hash FROM records");
        while (records.step()) {
            recordIds.emplace(records.integer(1), records.integer(0));
            nextRecordId = std::max(nextRecordId, records.integer(0) + 1);
        }
        idsKnown = true;
        dataVersion = version;
    }

    // Drops a backup's slots, and the records no other backup holds.
    void clearSlots(std::int64_t backup) {
        std::vector<std::int64_t> records;
        Statement drop = db->prepare("DELETE FROM slots WHERE backup = ?1 RETURNING record");
        drop.bind(1, backup);
        while (drop.step()) records.push_back(drop.integer(0));
        drop.reset();
        std::sort(records.begin(), records.end());
        records.erase(std::unique(records.begin(), records.end()), records.end());
        Statement orphan = db->prepare(
            "DELETE FROM records WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM slots WHERE record = ?1) RETURNING hash");
        for (const std::int64_t record : records) {
            orphan.bind(1, record);
            while (orphan.step()) {
                recordIds.erase(orphan.integer(0));
                recordsDropped = true;
            }
            orphan.reset();
        }
    }

    void deleteBackup(std::int64_t backup) {
        clearSlots(backup);
        db->prepare("DELETE FROM backups WHERE id = ?1").bind(1, backup).run();
    }

    // Drops the names no record uses any more (with their index entries).
    void tidyNames() {
        if (!recordsDropped) return;
        Transaction transaction(*db);
        db->execute(R"sql(
        CREATE TEMP TABLE unused AS SELECT id, text FROM names WHERE id NOT IN (
            SELECT name FROM records UNION ALL SELECT part1 FROM records WHERE part1 IS NOT NULL
            UNION ALL SELECT part2 FROM records WHERE part2 IS NOT NULL
            UNION ALL SELECT part3 FROM records WHERE part3 IS NOT NULL
            UNION ALL SELECT part4 FROM records WHERE part4 IS NOT NULL);
        INSERT INTO name_index(name_index, rowid, text) SELECT 'delete', id, text FROM temp.unused;
        DELETE FROM names WHERE id IN (SELECT id FROM temp.unused);
        DROP TABLE temp.unused;
        )sql");
        transaction.commit();
        idsKnown = false;
        recordsDropped = false;
    }

    // Writes the file anew when a sixteenth of it or more is room that rows
    // added out of order, or dropped, have left in its pages: a B-tree
    // filled in the order of a random key keeps about a third of each page
    // free, and SQLite gives room back only when it writes a file anew.
    void compact() {
        std::int64_t room = 0;
        std::int64_t size = 0;
        try {
            Statement measure = db->prepare(
                "SELECT (SELECT coalesce(sum(unused), 0) FROM dbstat WHERE aggregate = 1)"
                " + f.freelist_count * p.page_size, c.page_count * p.page_size"
                " FROM pragma_freelist_count f, pragma_page_count c, pragma_page_size p");
            if (!measure.step()) return;
            room = measure.integer(0);
            size = measure.integer(1);
        } catch (const DatabaseError&) {
            return;  // an SQLite without the dbstat table: left as it is
        }
        if (room * 16 < size) return;
        db->execute("VACUUM");
        // The log holds a copy of every page now: written back and emptied,
        // unless a search is reading (then when the last connection closes).
        db->checkpointWithoutWaiting();
    }

    // The write transaction that gathers the backups stored since the last
    // commit. A backup is committed within `batchTime` of being stored: one
    // transaction per backup would rewrite every page of the record index
    // (keyed by record, so that a backup's entries spread over all of it)
    // for each backup.
    static constexpr std::chrono::milliseconds batchTime{250};
    std::optional<Transaction> batch;
    std::chrono::steady_clock::time_point batchStart;

    void beginBatch() {
        batch.emplace(*db);
        batchStart = std::chrono::steady_clock::now();
        knowIds();
        // Until the commit, the ids held may name rows that are rolled back.
        idsKnown = false;
    }

    void commitBatch() {
        batch->commit();
        batch.reset();
        idsKnown = true;
    }

    // Stores one prepared file within the batch. False when cancelled: that
    // file is left out, the ones before it are committed. (The callback is
    // asked before the file's rows are written: a savepoint per file to
    // drop them would copy each page it changes once more.)
    bool store(const std::string& path, const FileState& state, const Prepared& prepared, const Progress& progress,
               const ProgressCallback& callback, UpdateReport& report) {
        if (callback && !callback(progress)) {
            report.cancelled = true;
            if (batch) commitBatch();
            return false;
        }
        if (!batch) beginBatch();
        // Looked up inside the transaction: another process may have
        // indexed the same path since this run began.
        std::optional<std::int64_t> id;
        {
            Statement select = db->prepare("SELECT id FROM backups WHERE path = ?1");
            select.bind(1, path);
            if (select.step()) id = select.integer(0);
        }
        if (id) clearSlots(*id);
        Statement upsert = db->prepare(
            "INSERT INTO backups(path, size, mtime_ns, hash, problem, model, registrations, live_sets, tones, "
            "truncated, indexed_at, problem_template, problem_facts, problem_count) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14) "
            "ON CONFLICT(path) DO UPDATE SET size = excluded.size, mtime_ns = excluded.mtime_ns, "
            "hash = excluded.hash, problem = excluded.problem, model = excluded.model, "
            "registrations = excluded.registrations, live_sets = excluded.live_sets, tones = excluded.tones, "
            "truncated = excluded.truncated, indexed_at = excluded.indexed_at, "
            "problem_template = excluded.problem_template, problem_facts = excluded.problem_facts, "
            "problem_count = excluded.problem_count RETURNING id");
        upsert.bind(1, path).bind(2, state.size).bind(3, state.mtimeNs).bind(11, nowSeconds());
        bindProblem(upsert, 5, 12, prepared.ok ? svd::Message{} : prepared.problem);
        if (prepared.ok) {
            upsert.bindBlob(4, std::span<const std::uint8_t>(prepared.hash.digest, sizeof prepared.hash.digest))
                .bind(6, prepared.model)
                .bind(7, prepared.registrations)
                .bind(8, prepared.liveSets)
                .bind(9, prepared.tones)
                .bind(10, std::int64_t{prepared.truncated ? 1 : 0});
        } else {
            upsert.bindNull(4).bindNull(6);
            upsert.bind(7, std::int64_t{0}).bind(8, std::int64_t{0}).bind(9, std::int64_t{0}).bind(10, std::int64_t{0});
        }
        if (!upsert.step()) throw DatabaseError("no backup row", 1);
        const std::int64_t backup = upsert.integer(0);
        upsert.reset();
        if (prepared.ok) storeRecords(backup, prepared);
        ++(prepared.ok ? report.indexed : report.problems);
        // The first backup at once, so that it can be searched while the
        // others are read.
        if (progress.done == 1 || std::chrono::steady_clock::now() - batchStart >= batchTime) commitBatch();
        return true;
    }

    // Stores a backup's rows with one statement per table: new names and
    // records are given their ids here, following the largest ids held.
    void storeRecords(std::int64_t backup, const Prepared& prepared) {
        HeldRows newNames(2);    // id, text
        HeldRows newRecords(8);  // id, kind, hash, name, part1 … part4
        HeldRows slots(4);       // kind, order number, record, in use
        // The ids of the file's names, looked up when a new record needs them.
        std::vector<std::int64_t> fileNameIds(prepared.names.size(), 0);
        const auto nameId = [&](std::uint32_t position) {
            std::int64_t& id = fileNameIds[position];
            if (id != 0) return id;
            const std::string& text = prepared.names[position];
            const auto [known, added] = nameIds.emplace(nameHash(text), 0);
            if (added) {
                known->second = nextNameId++;
                newNames.row().add(known->second).add(std::string_view(text));
            }
            id = known->second;
            return id;
        };
        for (const PreparedRecord& record : prepared.records) {
            std::int64_t recordId = 0;
            if (const auto known = recordIds.find(record.hash); known != recordIds.end()) {
                recordId = known->second;
            } else {
                recordId = nextRecordId++;
                newRecords.row().add(recordId).add(std::int64_t{record.kind}).add(record.hash).add(nameId(record.name));
                for (const std::int32_t part : record.parts) {
                    newRecords.add(part >= 0 ? std::optional<std::int64_t>(nameId(static_cast<std::uint32_t>(part)))
                                             : std::nullopt);
                }
                recordIds.emplace(record.hash, recordId);
            }
            slots.row().add(std::int64_t{record.kind}).add(record.orderNr).add(recordId);
            slots.add(record.inUse ? std::optional<std::int64_t>(*record.inUse ? 1 : 0) : std::nullopt);
        }
        // OR FAIL: a failing statement leaves its rows to the rollback of the
        // whole transaction, so SQLite keeps no statement journal (which
        // copied every page the batch had already changed, once more).
        if (!newNames.empty()) {
            db->prepare("INSERT OR FAIL INTO names(id, text) SELECT c0, c1 FROM held_rows(?1)")
                .bindRows(1, newNames)
                .run();
            // The full-text index builds the entries of many names at once
            // (row by row, they were kept pending and merged at the commit).
            db->prepare("INSERT INTO name_index(rowid, text) SELECT c0, c1 FROM held_rows(?1)")
                .bindRows(1, newNames)
                .run();
        }
        if (!newRecords.empty()) {
            db->prepare("INSERT OR FAIL INTO records(id, kind, hash, name, part1, part2, part3, part4) "
                        "SELECT c0, c1, c2, c3, c4, c5, c6, c7 FROM held_rows(?1)")
                .bindRows(1, newRecords)
                .run();
        }
        db->prepare("INSERT OR FAIL INTO slots(backup, kind, order_nr, record, in_use) SELECT ?2, c0, c1, c2, c3 "
                    "FROM held_rows(?1)")
            .bindRows(1, slots)
            .bind(2, backup)
            .run();
    }

    // Brings every candidate up to date: unchanged ones are left alone,
    // the others read (or their problem stored) one transaction each.
    void updateAll(const std::map<std::string, FileState>& candidates, const ProgressCallback& callback,
                   UpdateReport& report) {
        const std::map<std::string, Known> known = knownFiles();
        const std::string changed = svd::toEnglish(changedWhileRead);
        std::vector<std::pair<const std::string*, const FileState*>> work;
        for (const auto& [path, state] : candidates) {
            const auto found = known.find(path);
            if (found != known.end()) {
                const Known& k = found->second;
                const bool sameFile = state.ok && k.size == state.size && k.mtimeNs == state.mtimeNs &&
                                      (!k.problem || *k.problem != changed);
                const bool sameProblem = !state.ok && k.size == -1 && k.problem == svd::toEnglish(state.error);
                if (sameFile || sameProblem) {
                    ++report.unchanged;
                    continue;
                }
            }
            work.emplace_back(&path, &state);
        }
        Progress progress;
        progress.total = work.size();
        std::deque<std::future<Prepared>> next;
        // A failure rolls back the backups not yet committed.
        struct BatchEnd {
            Impl& impl;
            ~BatchEnd() {
                if (impl.batch) {
                    impl.batch.reset();
                    impl.idsKnown = false;
                }
            }
        } batchEnd{*this};
        for (std::size_t i = 0; i < work.size(); ++i) {
            while (next.size() < preparedAhead && i + next.size() < work.size()) {
                const auto& [path, state] = work[i + next.size()];
                next.push_back(prepareAsync(*path, *state));
            }
            Prepared prepared;
            try {
                prepared = next.front().get();
            } catch (const std::exception& e) {
                // Not enough memory for this file, or the like: noted, and the next one tried.
                prepared.problem = svd::cannotBeRead(e.what());
            }
            next.pop_front();
            const std::string& path = *work[i].first;
            ++progress.done;
            progress.path = path;
            if (!store(path, *work[i].second, prepared, progress, callback, report)) {
                break;  // the files being prepared are waited for and dropped
            }
        }
        if (batch) commitBatch();
        tidyNames();
        if (!report.cancelled && report.indexed + report.problems + report.forgotten != 0) compact();
    }
};

namespace {

std::string versionText(std::int64_t version) { return std::to_string(version); }

}  // namespace

Library::Library(const fs::path& file, Access access, const ProgressCallback& rebuildProgress) : file_(file) {
    const std::string name = file.string();
    std::error_code error;
    if (access == Access::read) {
        if (!fs::exists(file, error)) {
            throw LibraryError(name + ": no library there (add backups to make one)");
        }
    } else if (file.has_parent_path() && !fs::exists(file.parent_path(), error)) {
        fs::create_directories(file.parent_path(), error);
        if (error) {
            throw LibraryError(name + ": cannot create its folder: " + error.message());
        }
    }
    if (fs::is_directory(file, error)) {
        throw LibraryError(name + ": is a folder, not a library file");
    }
    const auto dbAccess = access == Access::read ? Database::Access::readOnly : Database::Access::readWrite;
    try {
        impl_ = std::make_unique<Impl>(file, dbAccess);
        // What the file is, read before anything is written: a file that is
        // not ours, or is a newer one, stays untouched.
        const auto version = [this] {
            Statement pragma = impl_->db->prepare("PRAGMA user_version");
            return pragma.step() ? pragma.integer(0) : 0;
        };
        const auto tables = [this] {
            std::set<std::string> names;
            Statement select = impl_->db->prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
            while (select.step()) names.insert(select.text(0));
            return names;
        };
        const auto check = [&] {
            const std::int64_t current = version();
            if (current > schemaVersion) {
                throw LibraryError(name + ": written by a newer version of this program (library format " +
                                   versionText(current) + ", this version reads up to " +
                                   versionText(schemaVersion) + ")");
            }
            const std::set<std::string> present = tables();
            const std::vector<std::string>& expected = tablesOf(current);
            const bool ours = current == 0 ? present.empty()
                                           : current > 0 && !expected.empty() &&
                                                 std::includes(present.begin(), present.end(), expected.begin(),
                                                               expected.end());
            if (!ours) {
                throw LibraryError(name + ": is a SQLite database, but not a backup library");
            }
            return current;
        };
        std::int64_t current = check();
        if (current < schemaVersion) {
            if (access == Access::read) {
                // An earlier library is rebuilt by whoever opens it first.
                impl_ = std::make_unique<Impl>(file, Database::Access::readWrite);
            }
            Database& db = *impl_->db;
            db.execute("PRAGMA journal_mode = WAL");
            {
                Transaction transaction(db);
                current = check();  // another process may have just done it
                if (current < schemaVersion) {
                    if (current > 0) {
                        // The remembered folders stay; the backups wait to be read again.
                        db.execute("ALTER TABLE files RENAME TO old_files");
                        for (const char* old : {"records", "names", "chunk_starts", "trigram_maps", "registration_rows",
                                                "live_set_rows", "tone_rows", "name_index"}) {
                            db.execute(("DROP TABLE IF EXISTS " + std::string(old)).c_str());
                        }
                    }
                    db.execute(schema);
                    if (current > 0) {
                        Statement copy = db.prepare(
                            "INSERT INTO backups(path, size, mtime_ns, problem, indexed_at, problem_template, "
                            "problem_facts, problem_count) SELECT path, -1, -1, ?1, 0, ?2, ?3, ?4 FROM old_files");
                        bindProblem(copy, 1, 2, waitingProblem);
                        copy.run();
                        db.execute("DROP TABLE old_files");
                    }
                }
                transaction.commit();
            }
            std::map<std::string, FileState> waiting;
            {
                Statement select = db.prepare("SELECT path FROM backups WHERE problem = ?1");
                select.bind(1, svd::toEnglish(waitingProblem));
                while (select.step()) waiting.emplace(select.text(0), FileState{});
            }
            for (auto& [path, state] : waiting) state = statFile(path);
            UpdateReport report;
            impl_->updateAll(waiting, rebuildProgress, report);
            if (access == Access::read) {
                impl_ = std::make_unique<Impl>(file, dbAccess);
                check();
            }
        }
        // The first libraries of this version lack the columns of the
        // problems' sentences: they are added when the library is opened for
        // writing; read-only, the problems' English texts serve.
        const auto hasProblemSentences = [this] {
            Statement select = impl_->db->prepare(
                "SELECT count(*) FROM pragma_table_info('backups') WHERE name = 'problem_template'");
            return select.step() && select.integer(0) != 0;
        };
        impl_->problemSentences = hasProblemSentences();
        if (!impl_->problemSentences && access == Access::write) {
            Database& db = *impl_->db;
            Transaction transaction(db);
            if (!hasProblemSentences()) {  // another process may have just added them
                for (const char* column : problemColumns) {
                    db.execute(("ALTER TABLE backups ADD COLUMN " + std::string(column)).c_str());
                }
            }
            transaction.commit();
            impl_->problemSentences = true;
        }
        // Indexing touches pages all over the indexes of hashes and names,
        // and a search reads many: up to 64 MB of them are kept.
        impl_->db->execute("PRAGMA cache_size = -65536");
        if (access == Access::write) {
            Database& db = *impl_->db;
            // With WAL, a commit survives a crash of the program without a
            // sync of its own; the file is synced at each checkpoint.
            db.execute("PRAGMA synchronous = NORMAL");
            // Indexing writes tens of megabytes: checkpoint (and sync) now and then, not every 4 MB.
            db.execute("PRAGMA wal_autocheckpoint = 16384");
        }
    } catch (const DatabaseError& e) {
        impl_.reset();
        if (e.code() == 26 /* SQLITE_NOTADB */) {
            throw LibraryError(name + ": is not a backup library (not a SQLite database)");
        }
        throw LibraryError(name + ": " + e.what());
    } catch (const LibraryError&) {
        impl_.reset();
        throw;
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
                Transaction transaction(*impl_->db);
                const auto [low, high] = childRange(path);
                Statement clear = impl_->db->prepare(
                    folder ? "DELETE FROM roots WHERE path = ?1 OR (path >= ?2 AND path < ?3)"
                           : "DELETE FROM roots WHERE path = ?1");
                clear.bind(1, path);
                if (folder) clear.bind(2, low).bind(3, high);
                clear.run();
                if (folder) {
                    impl_->db->prepare("INSERT INTO roots(path, excluded) VALUES(?1, 0)").bind(1, path).run();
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
                Transaction transaction(*impl_->db);
                Statement select = impl_->db->prepare("SELECT id FROM backups WHERE path = ?1");
                select.bind(1, path);
                if (select.step()) impl_->deleteBackup(select.integer(0));
                select.reset();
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
            Transaction transaction(*impl_->db);
            std::vector<std::int64_t> ids;
            Statement select =
                impl_->db->prepare("SELECT id FROM backups WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
            select.bind(1, path).bind(2, low).bind(3, high);
            while (select.step()) {
                ids.push_back(select.integer(0));
            }
            select.reset();
            for (const std::int64_t id : ids) {
                impl_->deleteBackup(id);
            }
            forgotten += ids.size();
            impl_->db->prepare("DELETE FROM roots WHERE path = ?1 OR (path >= ?2 AND path < ?3)")
                .bind(1, path)
                .bind(2, low)
                .bind(3, high)
                .run();
            if (underRoot) {
                impl_->db->prepare("INSERT INTO roots(path, excluded) VALUES(?1, 1)").bind(1, path).run();
            }
            transaction.commit();
        }
        impl_->tidyNames();
        if (forgotten != 0) impl_->compact();
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return forgotten;
}


namespace {

// A record's name and part names as a search hands them out.
struct RecordText {
    svd::RecordKind kind = svd::RecordKind::registration;
    std::string name;
    std::array<std::optional<std::string>, maxPartCount> parts;
};

// The columns of a record with its names, from the `records` table `r`.
constexpr const char* recordColumns =
    "r.kind, r.name, n.text, r.part1, p1.text, r.part2, p2.text, r.part3, p3.text, r.part4, p4.text";
constexpr const char* recordJoins =
    " JOIN names n ON n.id = r.name LEFT JOIN names p1 ON p1.id = r.part1 LEFT JOIN names p2 ON p2.id = r.part2"
    " LEFT JOIN names p3 ON p3.id = r.part3 LEFT JOIN names p4 ON p4.id = r.part4";

// Names by id with their texts, added in ascending id order.
class NameTexts {
public:
    // Without `withTexts`, the ids alone.
    explicit NameTexts(bool withTexts = true) : withTexts_(withTexts) {}
    void add(std::int64_t id, std::string_view text) {
        ids_.push_back(id);
        if (!withTexts_) return;
        bytes_.append(text);
        ends_.push_back(bytes_.size());
    }
    const std::vector<std::int64_t>& ids() const { return ids_; }
    std::size_t size() const { return ids_.size(); }
    // The id and the text of the `at`th name added.
    std::int64_t idAt(std::size_t at) const { return ids_[at]; }
    std::string_view textAt(std::size_t at) const {
        const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
        return std::string_view(bytes_).substr(begin, ends_[at] - begin);
    }

private:
    bool withTexts_;
    std::vector<std::int64_t> ids_;
    std::vector<std::size_t> ends_;
    std::string bytes_;
};

// Puts a vector in order a part at a time, each twice the one before, so
// that the first items are in their places without all being sorted first.
template <typename T, typename Less>
class InOrderByParts {
public:
    InOrderByParts(std::vector<T>& items, Less less) : items_(items), less_(less) {}
    // The items before this one are in their places.
    std::size_t sorted() const { return sorted_; }
    // Puts the item at `at` in its place, if it is the first not yet there.
    void reach(std::size_t at) {
        if (at != sorted_ || at >= items_.size()) return;
        const auto from = items_.begin() + static_cast<std::ptrdiff_t>(sorted_);
        const auto to = items_.begin() + static_cast<std::ptrdiff_t>(std::min(items_.size(), sorted_ + part_));
        std::nth_element(from, to - 1, items_.end(), less_);
        std::sort(from, to, less_);
        sorted_ = static_cast<std::size_t>(to - items_.begin());
        part_ *= 2;
    }

private:
    std::vector<T>& items_;
    Less less_;
    std::size_t sorted_ = 0;
    std::size_t part_ = 256;
};

struct BackupRow {
    std::int64_t id;
    std::string path;
    std::string model;
    std::int64_t mtimeNs;
};

}  // namespace

// The matching of one search, shared by the plain and the grouped one.
struct Library::Search {
    const SearchQuery& query;
    Database& db;
    std::unique_ptr<TextFilter> nameFilter;
    std::unique_ptr<TextFilter> partFilter;
    std::optional<NameDecisions> nameDecisions;
    std::optional<NameDecisions> partDecisions;
    std::vector<BackupRow> backups;  // indexed ones, by path

    // With `nameTexts`, the texts of the names that match are kept too.
    Search(const SearchQuery& q, Database& database, bool nameTexts = false) : query(q), db(database) {
        names = NameTexts(nameTexts);
        const auto filterFor = [](const std::optional<std::string>& text) {
            return text && isAppliedSearchText(*text) ? std::make_unique<TextFilter>(*text) : nullptr;
        };
        nameFilter = filterFor(query.name);
        partFilter = filterFor(query.part);
        Statement select =
            db.prepare("SELECT id, path, model, mtime_ns FROM backups WHERE problem IS NULL ORDER BY path");
        while (select.step()) {
            backups.push_back({select.integer(0), select.text(1), select.text(2), select.integer(3)});
        }
        Statement last = db.prepare("SELECT coalesce(max(id), 0) + 1 FROM names");
        const auto bound = static_cast<std::size_t>(last.step() ? last.integer(0) : 1);
        const auto decisions = [&](const std::unique_ptr<TextFilter>& filter, std::optional<NameDecisions>& out) {
            if (!filter) return;
            out.emplace(*filter, bound, filter->narrows() ? NameDecisions::no : NameDecisions::unknown);
            if (!filter->narrows()) return;
            Statement found = db.prepare("SELECT rowid FROM name_index WHERE name_index MATCH ?1");
            found.bind(1, filter->ftsQuery());
            while (found.step()) out->set(found.integer(0), NameDecisions::unknown);
        };
        decisions(nameFilter, nameDecisions);
        decisions(partFilter, partDecisions);
        if (nameFilter && nameFilter->narrows()) {
            Statement found = db.prepare("SELECT rowid, text FROM name_index WHERE name_index MATCH ?1");
            found.bind(1, nameFilter->ftsQuery());
            while (found.step()) {
                if (nameDecisions->matches(found.integer(0), found.textView(1))) names.add(found.integer(0), found.textView(1));
            }
            narrowed = true;
        } else if (nameFilter) {
            // Every name decided at once, a row each: when few match, their
            // records are found by name rather than every slot read.
            Statement all = db.prepare("SELECT id, text FROM names");
            while (all.step()) {
                if (nameDecisions->matches(all.integer(0), all.textView(1))) names.add(all.integer(0), all.textView(1));
            }
            narrowed = names.size() * 20 < bound;
        }
    }

    NameTexts names{false};  // the names that match, when there is a name to match
    bool narrowed = false;

    bool wantsKind(std::int64_t kind) const {
        return !query.kind || static_cast<std::int64_t>(*query.kind) == kind;
    }
    bool wantsUse(const Statement& row, int column) const {
        if (query.mode == lists::DependencyMode::all) return true;
        return !row.isNull(column) && (row.integer(column) != 0) == (query.mode == lists::DependencyMode::inUse);
    }
    // Whether a record's names match; `row` holds recordColumns from `first`.
    bool namesMatch(const Statement& row, int first) {
        if (nameDecisions && !nameDecisions->matches(row.integer(first + 1), row.textView(first + 2))) return false;
        if (!partDecisions) return true;
        const auto kind = static_cast<svd::RecordKind>(row.integer(first));
        for (std::size_t p = 0; p < partCount(kind); ++p) {
            const int column = first + 3 + 2 * static_cast<int>(p);
            if (!row.isNull(column) && partDecisions->matches(row.integer(column), row.textView(column + 1))) return true;
        }
        return false;
    }

    // Calls `each` with every result in order, the row of the record's
    // columns from `first`; false from `each` stops. Returns the results.
    template <typename Each>
    std::size_t run(const StopCheck& stop, Each&& each) {
        std::size_t count = 0;
        if (narrowed) {
            return runNarrowed(stop, each);
        }
        // Backup by backup, in order, every slot with its record: the first
        // results come at once.
        Statement slots = db.prepare(std::string("SELECT s.order_nr, s.in_use, s.record, ") + recordColumns +
                                     " FROM slots s JOIN records r ON r.id = s.record" + recordJoins +
                                     " WHERE s.backup = ?1 AND s.kind BETWEEN ?2 AND ?3 ORDER BY s.kind, s.order_nr");
        const std::int64_t low = query.kind ? static_cast<std::int64_t>(*query.kind) : 0;
        const std::int64_t high = query.kind ? low : static_cast<std::int64_t>(svd::allKinds.size()) - 1;
        std::size_t rows = 0;
        for (const BackupRow& backup : backups) {
            slots.bind(1, backup.id).bind(2, low).bind(3, high);
            while (slots.step()) {
                if (++rows % 1024 == 0 && stop && stop()) {
                    slots.reset();
                    return count;
                }
                if (!wantsUse(slots, 1) || !namesMatch(slots, 3)) continue;
                ++count;
                if (!each(backup, slots.integer(0), slots.integer(2), slots, 3) || (stop && stop())) {
                    slots.reset();
                    return count;
                }
            }
            slots.reset();
        }
        return count;
    }

    // With a name few names match: the records of those names, then their
    // slots, put in order.
    template <typename Each>
    std::size_t runNarrowed(const StopCheck& stop, Each&& each) {
        std::unordered_map<std::int64_t, std::size_t> rank;
        for (std::size_t i = 0; i < backups.size(); ++i) rank.emplace(backups[i].id, i);
        struct Hit {
            std::size_t backup;
            std::int64_t kind;
            std::int64_t orderNr;
            std::int64_t record;
        };
        std::vector<Hit> hits;
        Statement records = db.prepare(std::string("SELECT r.id, ") + recordColumns + " FROM records r" + recordJoins +
                                       " WHERE r.name = ?1");
        Statement slots = db.prepare("SELECT backup, order_nr, in_use FROM slots WHERE record = ?1");
        std::size_t rows = 0;
        for (const std::int64_t name : names.ids()) {
            records.bind(1, name);
            while (records.step()) {
                if (++rows % 256 == 0 && stop && stop()) return 0;
                if (!wantsKind(records.integer(1)) || !namesMatch(records, 1)) continue;
                const std::int64_t record = records.integer(0);
                slots.bind(1, record);
                while (slots.step()) {
                    const auto found = rank.find(slots.integer(0));
                    if (found == rank.end() || !wantsUse(slots, 2)) continue;
                    hits.push_back({found->second, records.integer(1), slots.integer(1), record});
                }
                slots.reset();
            }
            records.reset();
        }
        std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
            return std::tie(a.backup, a.kind, a.orderNr) < std::tie(b.backup, b.kind, b.orderNr);
        });
        Statement record = db.prepare(std::string("SELECT ") + recordColumns + " FROM records r" + recordJoins +
                                      " WHERE r.id = ?1");
        std::size_t count = 0;
        for (const Hit& hit : hits) {
            if (stop && stop()) break;
            record.bind(1, hit.record);
            if (record.step()) {
                ++count;
                if (!each(backups[hit.backup], hit.orderNr, hit.record, record, 0)) {
                    record.reset();
                    break;
                }
            }
            record.reset();
        }
        return count;
    }
};

std::vector<SearchResult> Library::search(const SearchQuery& query) const {
    std::vector<SearchResult> results;
    search(query, [&results](const SearchResult& result) { results.push_back(result); });
    return results;
}

std::size_t Library::search(const SearchQuery& query, const std::function<void(const SearchResult&)>& each,
                            const StopCheck& stop) const {
    SearchResult result;  // reused, so its strings keep their storage
    return searchViews(
        query,
        [&](const SearchResultView& view) {
            result.record = view.record;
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
        },
        stop);
}

std::size_t Library::searchViews(const SearchQuery& query, const std::function<void(const SearchResultView&)>& each,
                                 const StopCheck& stop) const {
    try {
        Database& db = *impl_->db;
        const ReadTransaction snapshot(db);
        Search search(query, db);
        SearchResultView result;
        std::array<std::optional<std::string_view>, maxPartCount> parts;
        return search.run(stop, [&](const BackupRow& backup, std::int64_t orderNr, std::int64_t record,
                                    const Statement& row, int first) {
            result.record = record;
            result.file = backup.path;
            result.model = backup.model;
            result.kind = static_cast<svd::RecordKind>(row.integer(first));
            result.orderNr = orderNr;
            result.name = row.textView(first + 2);
            const std::size_t count = partCount(result.kind);
            for (std::size_t p = 0; p < count; ++p) {
                const int column = first + 4 + 2 * static_cast<int>(p);
                parts[p] = row.isNull(column) ? std::nullopt : std::optional<std::string_view>(row.textView(column));
            }
            result.parts = std::span(parts).first(count);
            each(result);
            return true;
        });
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
}

std::size_t Library::searchGroups(const SearchQuery& query, const std::function<void(const RecordGroup&)>& each,
                                  const StopCheck& stop) const {
    const auto stopped = [&stop] { return stop && stop(); };
    try {
        Database& db = *impl_->db;
        const ReadTransaction snapshot(db);
        Search search(query, db, true);
        // The names the groups are ordered by: those that match, else all.
        NameTexts everyName;
        if (!search.nameFilter) {
            Statement all = db.prepare("SELECT id, text FROM names");
            while (all.step()) everyName.add(all.integer(0), all.textView(1));
        }
        const NameTexts& texts = search.nameFilter ? search.names : everyName;
        Statement nameText = db.prepare("SELECT text FROM names WHERE id = ?1");
        // Whether a name matches, its text read only when it is not decided yet.
        const auto matches = [&](NameDecisions& decisions, std::int64_t id) {
            if (decisions.decided(id)) return decisions.matches(id, {});
            nameText.bind(1, id);
            const bool found = nameText.step() && decisions.matches(id, nameText.textView(0));
            nameText.reset();
            return found;
        };

        // A record whose names match, its slots not read yet.
        struct Candidate {
            std::int64_t kind;
            std::string_view name;
            std::int64_t record;
            std::array<std::int64_t, maxPartCount> parts;  // name ids; -1: none
        };
        std::unordered_map<std::int64_t, const BackupRow*> backupOf;
        for (const BackupRow& backup : search.backups) backupOf.emplace(backup.id, &backup);
        Statement slots = db.prepare("SELECT backup, in_use FROM slots WHERE record = ?1");
        // The part names, read once each (up to a bound on those kept).
        std::unordered_map<std::int64_t, std::optional<std::string>> partNames;
        const auto partName = [&](std::int64_t id) -> const std::optional<std::string>& {
            if (partNames.size() >= 65536 && !partNames.contains(id)) partNames.clear();
            const auto [at, added] = partNames.try_emplace(id);
            if (added) {
                nameText.bind(1, id);
                if (nameText.step()) at->second = nameText.text(0);
                nameText.reset();
            }
            return at->second;
        };
        std::vector<std::int64_t> holders;
        std::size_t count = 0;
        // Hands out the group of a candidate, unless none of its slots is wanted.
        const auto give = [&](const Candidate& candidate) {
            RecordGroup group;
            group.record = candidate.record;
            holders.clear();
            slots.bind(1, candidate.record);
            while (slots.step()) {
                const auto found = backupOf.find(slots.integer(0));
                if (found == backupOf.end() || !search.wantsUse(slots, 1)) continue;
                const std::int64_t mtime = found->second->mtimeNs;
                group.earliestNs = group.results == 0 ? mtime : std::min(group.earliestNs, mtime);
                group.latestNs = group.results == 0 ? mtime : std::max(group.latestNs, mtime);
                ++group.results;
                holders.push_back(found->first);
            }
            slots.reset();
            if (group.results == 0) return;
            std::sort(holders.begin(), holders.end());
            group.backups = static_cast<std::size_t>(std::unique(holders.begin(), holders.end()) - holders.begin());
            group.kind = static_cast<svd::RecordKind>(candidate.kind);
            group.name = candidate.name;
            for (std::size_t p = 0; p < partCount(group.kind); ++p) {
                group.parts.push_back(candidate.parts[p] < 0 ? std::nullopt : partName(candidate.parts[p]));
            }
            each(group);
            ++count;
        };

        // Groups come in the order of kind, name and record. The first names
        // are taken in text order (put in order a part at a time, each twice
        // the one before), their records read by name: the first groups come
        // without every name sorted or every record read. The records of the
        // first kind wanted are handed out as their names come; those of the
        // later kinds wait, in order. Past a bound, where reading record by
        // record would cost more than one pass over them all, the records of
        // the names left are read in one pass, and put in order as they are
        // handed out.
        std::vector<std::size_t> order(texts.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto byText = [&texts](std::size_t a, std::size_t b) { return texts.textAt(a) < texts.textAt(b); };
        const std::int64_t firstKind = query.kind ? static_cast<std::int64_t>(*query.kind) : 0;
        std::array<std::vector<Candidate>, svd::allKinds.size()> later;
        Statement last = db.prepare("SELECT coalesce(max(id), 0) FROM records");
        const auto lookupBound = static_cast<std::size_t>(last.step() ? last.integer(0) : 0) / 128;
        // A candidate of the record in `row` (its id, kind, and part names' ids from column `firstPart`).
        const auto candidateOf = [&](const Statement& row, std::string_view name, int firstPart) -> std::optional<Candidate> {
            const std::int64_t kind = row.integer(1);
            if (!search.wantsKind(kind)) return std::nullopt;
            const std::size_t parts = partCount(static_cast<svd::RecordKind>(kind));
            if (search.partDecisions) {
                bool any = false;
                for (int p = 0; p < static_cast<int>(parts) && !any; ++p) {
                    any = !row.isNull(firstPart + p) && matches(*search.partDecisions, row.integer(firstPart + p));
                }
                if (!any) return std::nullopt;
            }
            Candidate candidate{kind, name, row.integer(0), {}};
            for (std::size_t p = 0; p < maxPartCount; ++p) {
                const int column = firstPart + static_cast<int>(p);
                candidate.parts[p] = p < parts && !row.isNull(column) ? row.integer(column) : -1;
            }
            return candidate;
        };
        Statement records =
            db.prepare("SELECT id, kind, part1, part2, part3, part4 FROM records WHERE name = ?1 ORDER BY id");
        InOrderByParts namesInOrder(order, byText);
        std::size_t at = 0;
        for (; at < order.size(); ++at) {
            if (stopped()) return count;
            if (at == namesInOrder.sorted() && at >= lookupBound && at != 0) break;
            namesInOrder.reach(at);
            records.bind(1, texts.idAt(order[at]));
            while (records.step()) {
                const std::optional<Candidate> candidate = candidateOf(records, texts.textAt(order[at]), 2);
                if (!candidate) continue;
                if (candidate->kind == firstKind) {
                    give(*candidate);
                } else {
                    later[static_cast<std::size_t>(candidate->kind)].push_back(*candidate);
                }
            }
            records.reset();
        }

        // The records of the names left, in one pass.
        std::vector<Candidate> rest;
        if (at < order.size()) {
            std::vector<std::size_t> left;  // by name id: 1 + its place among the texts; 0: not left
            for (std::size_t i = at; i < order.size(); ++i) {
                const auto id = static_cast<std::size_t>(texts.idAt(order[i]));
                if (id >= left.size()) left.resize(id + 1, 0);
                left[id] = order[i] + 1;
            }
            Statement all = db.prepare("SELECT id, kind, part1, part2, part3, part4, name FROM records");
            std::size_t rows = 0;
            while (all.step()) {
                if (++rows % 4096 == 0 && stopped()) return count;
                const auto name = static_cast<std::size_t>(all.integer(6));
                if (name >= left.size() || left[name] == 0) continue;
                if (std::optional<Candidate> candidate = candidateOf(all, texts.textAt(left[name] - 1), 2)) {
                    rest.push_back(*candidate);
                }
            }
        }
        // Handed out in order a part at a time, each twice the one before,
        // after the waiting records of the kinds before theirs (whose names
        // come first).
        const auto before = [](const Candidate& a, const Candidate& b) {
            return std::tie(a.kind, a.name, a.record) < std::tie(b.kind, b.name, b.record);
        };
        std::size_t next = 0;  // the kind whose waiting records are not handed out yet
        const auto giveWaiting = [&](std::size_t upTo) {
            for (; next <= upTo && next < later.size(); ++next) {
                for (const Candidate& candidate : later[next]) {
                    if (stopped()) return false;
                    give(candidate);
                }
            }
            return true;
        };
        InOrderByParts restInOrder(rest, before);
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (stopped()) return count;
            restInOrder.reach(i);
            if (!giveWaiting(static_cast<std::size_t>(rest[i].kind))) return count;
            give(rest[i]);
        }
        giveWaiting(later.size());
        return count;
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
}

std::vector<RecordSlot> Library::slotsOf(std::int64_t record, const SearchQuery& query) const {
    std::vector<RecordSlot> slots;
    try {
        std::optional<Statement>& statement = impl_->slotsOfRecord;
        if (!statement) {
            statement.emplace(impl_->db->prepare(
                "SELECT b.path, b.model, s.order_nr, b.mtime_ns, s.in_use FROM slots s JOIN backups b ON b.id = s.backup "
                "WHERE s.record = ?1 ORDER BY b.path, s.kind, s.order_nr"));
        }
        // Done with when this call is, however it ends.
        struct Done {
            Statement& statement;
            ~Done() { statement.reset(); }
        } done{*statement};
        Statement& select = *statement;
        select.bind(1, record);
        while (select.step()) {
            if (query.mode != lists::DependencyMode::all &&
                (select.isNull(4) || (select.integer(4) != 0) != (query.mode == lists::DependencyMode::inUse))) {
                continue;
            }
            slots.push_back({select.text(0), select.text(1), select.integer(2), select.integer(3)});
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return slots;
}

std::vector<Backup> Library::backups() const {
    std::vector<Backup> result;
    try {
        std::unordered_map<std::string, std::size_t> firstOf;
        Statement select = impl_->db->prepare(
            "SELECT path, model, registrations, live_sets, tones, truncated, hash, size, mtime_ns, indexed_at "
            "FROM backups WHERE problem IS NULL ORDER BY path");
        while (select.step()) {
            Backup backup{select.text(0), select.text(1), select.integer(2), select.integer(3), select.integer(4),
                          select.integer(5) != 0, select.integer(7), select.integer(8), select.integer(9)};
            const auto hash = select.blob(6);
            const auto [at, added] = firstOf.emplace(std::string(hash.begin(), hash.end()), result.size());
            backup.sameContentFirst = at->second;
            result.push_back(std::move(backup));
            if (!added) ++result[at->second].sameContentCount;
        }
        for (Backup& backup : result) backup.sameContentCount = result[backup.sameContentFirst].sameContentCount;
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return result;
}

std::vector<Problem> Library::problems() const {
    std::vector<Problem> result;
    try {
        Database& db = *impl_->db;
        const ReadTransaction snapshot(db);
        Statement select = db.prepare(
            impl_->problemSentences
                ? "SELECT path, problem, problem_template, problem_facts, problem_count FROM backups "
                  "WHERE problem IS NOT NULL ORDER BY path"
                : "SELECT path, problem, NULL, NULL, NULL FROM backups WHERE problem IS NOT NULL ORDER BY path");
        Statement facts = db.prepare("SELECT value FROM json_each(?1) ORDER BY key");
        while (select.step()) {
            Problem& problem = result.emplace_back(Problem{select.text(0), select.text(1), {}, {}, {}});
            if (select.isNull(2)) continue;
            problem.reasonTemplate = select.text(2);
            if (!select.isNull(3)) {
                facts.bind(1, select.textView(3));
                while (facts.step()) problem.facts.push_back(facts.text(0));
                facts.reset();
            }
            if (!select.isNull(4)) problem.count = select.integer(4);
            // A sentence that does not give the English text (which an
            // earlier version wrote since) is not used.
            if (svd::toEnglish(problem.message()) != problem.reason) {
                problem = Problem{std::move(problem.path), std::move(problem.reason), {}, {}, {}};
            }
        }
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
    return result;
}

std::int64_t Library::dataVersion() const {
    try {
        return impl_->currentDataVersion();
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
}

std::optional<RecordGroup> Library::recordWithContent(svd::RecordKind kind, const std::string& name,
                                                      std::int64_t hash) const {
    try {
        Database& db = *impl_->db;
        const ReadTransaction snapshot(db);
        // The name's id: through the index where it can narrow.
        const TextFilter filter(name);
        Statement names = db.prepare(filter.narrows() ? "SELECT names.id FROM name_index JOIN names ON names.id = "
                                                        "name_index.rowid WHERE name_index MATCH ?1 AND names.text = ?2"
                                                      : "SELECT id FROM names WHERE text = ?2");
        names.bind(1, filter.ftsQuery()).bind(2, name);
        Statement select = db.prepare(std::string("SELECT r.id, ") + recordColumns + " FROM records r" + recordJoins +
                                      " WHERE r.name = ?1 AND r.kind = ?2 AND r.hash = ?3");
        RecordGroup group;
        while (group.record == 0 && names.step()) {
            select.bind(1, names.integer(0)).bind(2, static_cast<std::int64_t>(kind)).bind(3, hash);
            if (select.step()) {
                group.record = select.integer(0);
                group.kind = kind;
                group.name = select.text(3);
                for (std::size_t p = 0; p < partCount(kind); ++p) {
                    group.parts.push_back(select.optionalText(5 + 2 * static_cast<int>(p)));
                }
            }
            select.reset();
        }
        if (group.record == 0) return std::nullopt;
        Statement holders = db.prepare(
            "SELECT count(DISTINCT s.backup), count(*), min(b.mtime_ns), max(b.mtime_ns) FROM slots s "
            "JOIN backups b ON b.id = s.backup WHERE s.record = ?1 AND b.problem IS NULL");
        holders.bind(1, group.record);
        if (!holders.step() || holders.integer(0) == 0) return std::nullopt;
        group.backups = static_cast<std::size_t>(holders.integer(0));
        group.results = static_cast<std::size_t>(holders.integer(1));
        group.earliestNs = holders.integer(2);
        group.latestNs = holders.integer(3);
        return group;
    } catch (const DatabaseError& e) {
        throw LibraryError(file_.string() + ": " + e.what());
    }
}

}  // namespace library
