// The backup library: every backup a user has added, indexed in one SQLite
// file so that all of them can be searched at once without reading any.
//
// A Library is used from one thread; other threads and processes open their
// own (the file is in WAL mode with a busy timeout, so they can share it:
// writers take turns, readers never wait for them). Each backup is written
// in a transaction of its own: an interrupted add or scan leaves every
// backup either fully indexed or not at all, and the next scan completes
// the work.
//
// The storage is plain SQL, its cost following the distinct content: a row
// per backup, a row per distinct record (its kind, content hash, name and
// part names), a row per slot (backup, kind, order number, record, in use),
// the distinct names once, and a full-text trigram index over the names that
// narrows a search, whose every result the list rule then decides.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "library/ListAdapter.h"
#include "svd/Message.h"

namespace library {

class Database;

// A library file that cannot be used: not a SQLite database, written by a
// newer version, or a database error. what() is one line naming the file.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// $XDG_DATA_HOME/svd-browser/library.sqlite, or ~/.local/share/... when
// XDG_DATA_HOME is unset or not absolute.
std::filesystem::path defaultLibraryPath();

// The schema version this program writes. A library of an earlier version
// is rebuilt from its backups when it is opened.
inline constexpr int schemaVersion = 3;

struct Backup {
    std::string path;
    std::string model;  // "jupiter80", "jupiter50" or "unknown", as `dump` names it
    std::int64_t registrations = 0;
    std::int64_t liveSets = 0;
    std::int64_t tones = 0;
    bool truncated = false;
    std::int64_t size = 0;     // bytes
    std::int64_t mtimeNs = 0;  // the file's modification time, ns since 1970 (UTC)
    std::int64_t indexedAt = 0;  // when it was indexed, s since 1970 (UTC)
    // Backups with the same bytes form a group: the position in backups() of
    // its first member, and how many members it has (1: no other copy).
    std::size_t sameContentFirst = 0;
    std::size_t sameContentCount = 1;
};

// A file that is not indexed, and why.
struct Problem {
    std::string path;
    std::string reason;  // in English, as svd-tool prints it
    // The same reason as a sentence for the windows to translate: its
    // template and facts. The template is empty where the library holds
    // only the English text (written by an earlier version, or rewritten by
    // one since the sentence was stored).
    std::string reasonTemplate;
    std::vector<std::string> facts;
    std::optional<std::int64_t> count;

    // The sentence; the English text stands as its template where there is
    // none. It refers to this problem's own strings.
    svd::Message message() const {
        return {reasonTemplate.empty() ? std::string_view(reason) : std::string_view(reasonTemplate), facts, count};
    }
};

struct Progress {
    std::size_t done = 0;   // files handled so far, this one included
    std::size_t total = 0;  // files to handle in this run
    std::string path;       // the file just handled
};
// Called once per file that is read, before its changes are written;
// returning false cancels: that file is left out, the earlier files' changes
// are committed.
using ProgressCallback = std::function<bool(const Progress&)>;

struct UpdateReport {
    std::size_t indexed = 0;    // backups read and indexed (new or changed)
    std::size_t problems = 0;   // files read that could not be indexed
    std::size_t unchanged = 0;  // files left alone: same size and modification time
    std::size_t forgotten = 0;  // files that are gone
    std::vector<std::string> missing;  // paths given to add that do not exist
    bool cancelled = false;
};

struct SearchQuery {
    std::optional<svd::RecordKind> kind;          // every kind when absent
    std::optional<std::string> name;   // every word occurs in the record's name
    std::optional<std::string> part;   // ... in at least one of its part names
    // all, in use or not in use
    lists::DependencyMode mode = lists::DependencyMode::all;

    friend bool operator==(const SearchQuery&, const SearchQuery&) = default;
};

struct SearchResult {
    std::int64_t record = 0;  // the distinct record (see RecordGroup)
    std::string file;
    std::string model;
    svd::RecordKind kind = svd::RecordKind::registration;
    std::int64_t orderNr = 0;
    std::string name;
    // partCount(kind) entries; absent where the record has no such part.
    std::vector<std::optional<std::string>> parts;
};

// A result as the search finds it, without copies: the views are valid
// during the call that hands it out.
struct SearchResultView {
    std::int64_t record = 0;
    std::string_view file;
    std::string_view model;
    svd::RecordKind kind = svd::RecordKind::registration;
    std::int64_t orderNr = 0;
    std::string_view name;
    std::span<const std::optional<std::string_view>> parts;  // as in SearchResult
};

// One distinct record (same kind, same bytes, same part names) with the
// backups that hold it among the results of a search.
struct RecordGroup {
    std::int64_t record = 0;
    svd::RecordKind kind = svd::RecordKind::registration;
    std::string name;
    std::vector<std::optional<std::string>> parts;  // as in SearchResult
    std::size_t backups = 0;         // distinct backups holding it
    std::size_t results = 0;         // its results (a backup may hold it twice)
    std::int64_t earliestNs = 0;     // the earliest and latest modification
    std::int64_t latestNs = 0;       // time of those backups
};

// Where a record is held: one result of a search.
struct RecordSlot {
    std::string file;
    std::string model;
    std::int64_t orderNr = 0;
    std::int64_t mtimeNs = 0;
};

// Checked between results: true stops the search (a newer query has come).
using StopCheck = std::function<bool()>;

class Library {
public:
    enum class Access {
        // Searching and listing: the file must exist and is opened read-only,
        // so a library that cannot be written can still be read.
        read,
        // Adding, scanning and removing too: created (with its folder) if missing.
        write,
    };

    // Opens the library at `file`. An earlier version's library is rebuilt
    // from its backups (which are read again, with `rebuildProgress` called
    // per backup). Throws LibraryError, leaving a file it cannot use
    // untouched.
    explicit Library(const std::filesystem::path& file, Access access = Access::write,
                     const ProgressCallback& rebuildProgress = {});
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Indexes files, and every backup (".svd" in any case) under folders,
    // which are remembered for later scans.
    UpdateReport add(const std::vector<std::filesystem::path>& paths, const ProgressCallback& progress = {});

    // Re-indexes changed files, adds new backups under the added folders and
    // forgets files that are gone. Reads only files whose size or
    // modification time changed.
    UpdateReport scan(const ProgressCallback& progress = {});

    // Forgets files, or every file under a folder; a later scan does not
    // bring them back. Returns how many files were forgotten.
    std::size_t remove(const std::vector<std::filesystem::path>& paths);

    // Ordered by path (bytes).
    std::vector<Backup> backups() const;
    std::vector<Problem> problems() const;
    // A number that changes when another connection to the file (another
    // Library, thread or process) commits a change: whether what was read
    // before may be out of date.
    std::int64_t dataVersion() const;

    // Ordered by file path (bytes), kind, order number.
    std::vector<SearchResult> search(const SearchQuery& query) const;
    // The same results, one at a time as they are found, without holding
    // them all; stops when `stop` says so. Returns the number handed out:
    // the total unless stopped.
    std::size_t search(const SearchQuery& query, const std::function<void(const SearchResult&)>& each,
                       const StopCheck& stop = {}) const;
    // The same, without copying a name: for many results.
    std::size_t searchViews(const SearchQuery& query, const std::function<void(const SearchResultView&)>& each,
                            const StopCheck& stop = {}) const;

    // The same results, one group per distinct record, ordered by kind, name
    // (bytes) and record. Returns the number of groups handed out.
    std::size_t searchGroups(const SearchQuery& query, const std::function<void(const RecordGroup&)>& each,
                             const StopCheck& stop = {}) const;
    // Where a group's record is held among the results of `query`, ordered
    // by file path and order number.
    std::vector<RecordSlot> slotsOf(std::int64_t record, const SearchQuery& query) const;

    // The distinct record of `kind` named `name` whose content hashes to
    // `hash` (contentHash), as a group over every indexed backup that holds
    // it, whichever backup it was found in; none when no indexed backup does.
    std::optional<RecordGroup> recordWithContent(svd::RecordKind kind, const std::string& name, std::int64_t hash) const;

private:
    struct Impl;
    struct Search;
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace library
