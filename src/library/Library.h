// The backup library: every backup a user has added, indexed in one SQLite
// file so that all of them can be searched at once without reading any.
//
// A Library is used from one thread; other threads and processes open their
// own (the file is in WAL mode with a busy timeout, so they can share it).
// Each backup is written in a transaction of its own: an interrupted add or
// scan leaves every backup either fully indexed or not at all, and the next
// scan completes the work.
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

// The schema version this program writes.
inline constexpr int schemaVersion = 2;

struct Backup {
    std::string path;
    std::string model;  // "jupiter80", "jupiter50" or "unknown", as `dump` names it
    std::int64_t registrations = 0;
    std::int64_t liveSets = 0;
    std::int64_t tones = 0;
    bool truncated = false;
    std::vector<std::string> sameContentAs;  // other indexed paths with the same bytes
};

struct Problem {
    std::string path;
    std::string reason;
};

struct Progress {
    std::size_t done = 0;   // files handled so far, this one included
    std::size_t total = 0;  // files to handle in this run
    std::string path;       // the file just handled
};
// Called once per file that is read, while its changes are not yet
// committed; returning false cancels: that file's changes are dropped, the
// earlier files' stay.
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
};

struct SearchResult {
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
    std::string_view file;
    std::string_view model;
    svd::RecordKind kind = svd::RecordKind::registration;
    std::int64_t orderNr = 0;
    std::string_view name;
    std::span<const std::optional<std::string_view>> parts;  // as in SearchResult
};

class Library {
public:
    // Opens the library at `file`, creating it (and its folder) if missing.
    // Throws LibraryError, leaving a file it cannot use untouched.
    explicit Library(const std::filesystem::path& file);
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

    std::vector<Backup> backups() const;
    std::vector<Problem> problems() const;

    // Ordered by file path (bytes), kind, order number.
    std::vector<SearchResult> search(const SearchQuery& query) const;
    // The same results, one at a time, without holding them all.
    void search(const SearchQuery& query, const std::function<void(const SearchResult&)>& each) const;
    // The same, without copying a name: for many results.
    void searchViews(const SearchQuery& query, const std::function<void(const SearchResultView&)>& each) const;

private:
    struct Impl;
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace library
