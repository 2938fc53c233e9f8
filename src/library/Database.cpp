/*
 * Wraps an SQLite connection so that result codes become exceptions and handles are freed by
 * destructors. A Database opens the file, sets the lock timeout and registers the `held_rows`
 * table; the statements it prepares then go through bind, step, column reads and reset. For bulk
 * inserts, bindRows passes a pointer to rows in memory, and the heldRows callbacks walk them while
 * SQLite runs the statement. Transactions are plain SQL on the same connection, ended by their
 * destructors, which ignore errors because they must not throw.
 */
#include "library/Database.h"

#include <cstdint>

#include <sqlite3.h>

namespace library {

namespace {

// The connection's message describes its latest failed call, so this must run before another call
// on `db` replaces it. The low byte of a code is its primary code: 1555, a primary key violation,
// becomes 19, SQLITE_CONSTRAINT.
[[noreturn]] void fail(sqlite3* db, int code) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw DatabaseError(message != nullptr ? message : sqlite3_errstr(code), code & 0xFF);
}

void check(sqlite3* db, int code) {
    if (code != SQLITE_OK) {
        fail(db, code);
    }
}

// How long a statement waits for another connection's lock before it fails.
constexpr int busyTimeoutMs = 10000;

// A file URI for `path`: every byte outside the unreserved characters and
// the slash is percent-encoded, so no name can pass for a URI parameter.
std::string fileUri(const std::string& path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        // Unsigned, because a byte of 0x80 or more in a signed char would give a negative index
        // into `hex`.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           byte == '/' || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            uri += c;
        } else {
            // One byte becomes three characters: '?' is 0x3F, so its halves 3 and 15 give "%3F".
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xF];
        }
    }
    return uri;
}

// The pointer type of `held_rows`' argument: only a HeldRows bound by
// Statement::bindRows is ever read (SQL cannot make such a pointer).
constexpr const char* heldRowsType = "library::HeldRows";

// `held_rows`: an eponymous, read-only virtual table over a HeldRows.
struct HeldRowsCursor {
    // Must stay the first member: SQLite holds only a pointer to `base`, and the callbacks cast it
    // back to the whole cursor.
    sqlite3_vtab_cursor base{};
    const HeldRows* rows = nullptr;
    std::size_t row = 0;
};

// The hidden column follows c0 to c7, so its index is 8; the table declared in heldRowsConnect
// must keep as many columns as maxColumns.
constexpr int sourceColumn = static_cast<int>(HeldRows::maxColumns);

// The table object carries no state of its own, as the rows arrive with each scan. It comes from
// sqlite3_malloc because heldRowsDisconnect returns it with sqlite3_free.
int heldRowsConnect(sqlite3* db, void*, int, const char* const*, sqlite3_vtab** table, char**) {
    const int code = sqlite3_declare_vtab(db, "CREATE TABLE x(c0, c1, c2, c3, c4, c5, c6, c7, source HIDDEN)");
    if (code != SQLITE_OK) return code;
    *table = static_cast<sqlite3_vtab*>(sqlite3_malloc(sizeof(sqlite3_vtab)));
    if (*table == nullptr) return SQLITE_NOMEM;
    **table = sqlite3_vtab{};
    return SQLITE_OK;
}

int heldRowsDisconnect(sqlite3_vtab* table) {
    sqlite3_free(table);
    return SQLITE_OK;
}

// Only a plan with the source given can be used.
int heldRowsBestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (constraint.iColumn == sourceColumn && constraint.op == SQLITE_INDEX_CONSTRAINT_EQ) {
            // The source is given but depends on a table not yet read in this join order;
            // SQLITE_CONSTRAINT makes the planner try another order.
            if (!constraint.usable) return SQLITE_CONSTRAINT;
            // Passes the source to heldRowsFilter as argv[0]. With `omit` SQLite is asked not to
            // test the equality again, which would fail, since heldRowsColumn answers NULL for
            // that column.
            info->aConstraintUsage[i].argvIndex = 1;
            info->aConstraintUsage[i].omit = 1;
            info->idxNum = 1;
            info->estimatedCost = 1;
            return SQLITE_OK;
        }
    }
    return SQLITE_CONSTRAINT;
}

// A new cursor has no rows, so it counts as at its end until heldRowsFilter gives it some.
int heldRowsOpen(sqlite3_vtab*, sqlite3_vtab_cursor** cursor) {
    auto* held = static_cast<HeldRowsCursor*>(sqlite3_malloc(sizeof(HeldRowsCursor)));
    if (held == nullptr) return SQLITE_NOMEM;
    *held = HeldRowsCursor{};
    *cursor = &held->base;
    return SQLITE_OK;
}

int heldRowsClose(sqlite3_vtab_cursor* cursor) {
    sqlite3_free(cursor);
    return SQLITE_OK;
}

// Starts a scan, possibly again on a cursor already used, hence the return to row 0. A value that
// was not bound as a pointer of this type yields null, and the table then reads as empty.
int heldRowsFilter(sqlite3_vtab_cursor* cursor, int idxNum, const char*, int argc, sqlite3_value** argv) {
    auto* held = reinterpret_cast<HeldRowsCursor*>(cursor);
    held->rows = idxNum == 1 && argc == 1 ? static_cast<const HeldRows*>(sqlite3_value_pointer(argv[0], heldRowsType))
                                          : nullptr;
    held->row = 0;
    return SQLITE_OK;
}

int heldRowsNext(sqlite3_vtab_cursor* cursor) {
    ++reinterpret_cast<HeldRowsCursor*>(cursor)->row;
    return SQLITE_OK;
}

int heldRowsEof(sqlite3_vtab_cursor* cursor) {
    const auto* held = reinterpret_cast<HeldRowsCursor*>(cursor);
    return held->rows == nullptr || held->row >= held->rows->size();
}

// SQLite asks for columns only while heldRowsEof is false, so `rows` is not null here. With three
// columns held, c3 to c7 get null from at() and read as NULL.
int heldRowsColumn(sqlite3_vtab_cursor* cursor, sqlite3_context* context, int column) {
    const auto* held = reinterpret_cast<HeldRowsCursor*>(cursor);
    const HeldRows::Value* value =
        column >= 0 && column < sourceColumn ? held->rows->at(held->row, static_cast<std::size_t>(column)) : nullptr;
    if (value == nullptr || value->type == HeldRows::Value::Type::null) {
        sqlite3_result_null(context);
    } else if (value->type == HeldRows::Value::Type::integer) {
        sqlite3_result_int64(context, value->integer);
    } else {
        // SQLITE_STATIC hands the text over without a copy, so the characters behind the view must
        // stay in place until the statement has finished with them.
        sqlite3_result_text64(context, value->text.data(), value->text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return SQLITE_OK;
}

int heldRowsRowid(sqlite3_vtab_cursor* cursor, sqlite3_int64* rowid) {
    *rowid = static_cast<sqlite3_int64>(reinterpret_cast<HeldRowsCursor*>(cursor)->row);
    return SQLITE_OK;
}

sqlite3_module heldRowsModuleDefinition() {
    sqlite3_module module{};  // version 0; no xCreate: eponymous only
    module.xConnect = heldRowsConnect;
    module.xBestIndex = heldRowsBestIndex;
    module.xDisconnect = heldRowsDisconnect;
    module.xOpen = heldRowsOpen;
    module.xClose = heldRowsClose;
    module.xFilter = heldRowsFilter;
    module.xNext = heldRowsNext;
    module.xEof = heldRowsEof;
    module.xColumn = heldRowsColumn;
    module.xRowid = heldRowsRowid;
    return module;
}

// SQLite keeps the address of the module, not a copy, so it has to outlive every connection that
// registered it.
const sqlite3_module heldRowsModule = heldRowsModuleDefinition();

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
    const std::string name = file.string();
    if (access == Access::readWrite) {
        open(name, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        return;
    }
    open(name, SQLITE_OPEN_READONLY);
    // A file in WAL mode is read through its shared-memory file, which a
    // read-only connection cannot create where the folder cannot be written:
    // then, with no writer possible there, the file is read as it stands.
    const int code = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    // Only these two codes lead to the second attempt; any other result of the probe is dropped
    // here without an exception.
    if ((code & 0xFF) == SQLITE_CANTOPEN || (code & 0xFF) == SQLITE_READONLY) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        // `immutable=1` makes SQLite skip locks and the search for a log. The parameter needs a
        // URI, so the name is encoded first.
        open(fileUri(name) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
}

void Database::open(const std::string& name, int flags) {
    // NOMUTEX drops the connection's own lock: two threads must not use this connection, or its
    // statements, at the same time.
    const int code = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. Its message is copied before
        // the close frees it, and the close happens here because a constructor that throws never
        // reaches the destructor.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError(message, code & 0xFF);
    }
    // With extended codes off, calls return primary codes, so comparisons such as the one with
    // SQLITE_BUSY in checkpointWithoutWaiting match directly.
    sqlite3_extended_result_codes(db_, 0);
    // First, before any statement can meet another process's lock.
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    check(db_, sqlite3_create_module(db_, "held_rows", &heldRowsModule, nullptr));
}

// The v2 close tolerates statements that are still alive: the connection is then freed when the
// last of them is finalized.
Database::~Database() { sqlite3_close_v2(db_); }

void Database::execute(const char* sql) { check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

Statement Database::prepare(std::string_view sql) { return Statement(db_, sql); }

void Database::checkpointWithoutWaiting() {
    // A timeout of zero makes a held lock answer SQLITE_BUSY at once. The normal timeout returns
    // before check can throw, and SQLITE_BUSY itself counts as an ordinary outcome.
    sqlite3_busy_timeout(db_, 0);
    const int code = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    if (code != SQLITE_BUSY) check(db_, code);
}

std::int64_t Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }

std::int64_t Database::changes() const { return sqlite3_changes64(db_); }

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // PERSISTENT tells SQLite that the statement will be kept and run many times. Only the first
    // statement in `sql` is compiled; text after it is ignored.
    check(db_, sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                                  nullptr));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The source gives up its handle, so only one destructor finalizes it; finalizing null does
// nothing.
Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }

Statement& Statement::bind(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller may free it right after the call.
// Binding to a statement that has been stepped but not reset fails and throws.
Statement& Statement::bind(int index, std::string_view text) {
    check(db_, sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindBlob(int index, std::span<const std::uint8_t> bytes) {
    // A zero-length blob, not NULL, for an empty span.
    static const std::uint8_t none = 0;
    check(db_, sqlite3_bind_blob64(stmt_, index, bytes.empty() ? &none : bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindNull(int index) {
    check(db_, sqlite3_bind_null(stmt_, index));
    return *this;
}

// The type name must be the one heldRowsFilter asks for. No destructor is passed, so the rows stay
// the caller's.
Statement& Statement::bindRows(int index, const HeldRows& rows) {
    // SQLite only reads the rows: the pointer interface takes no const.
    check(db_, sqlite3_bind_pointer(stmt_, index, const_cast<HeldRows*>(&rows), heldRowsType, nullptr));
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // Ends the failed run so that the statement can be used again; the connection keeps the error
    // for fail to read.
    sqlite3_reset(stmt_);
    fail(db_, code);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

// Clearing turns the parameters back to NULL, so no value, or pointer to held rows, carries over
// into the next run. The reset's code is ignored, as it only repeats an error step has already
// thrown.
void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// The text is fetched before its size, because fetching may convert the value and change its byte
// count. NULL gives an empty view, just like an empty string; optionalText tells them apart.
std::string_view Statement::textView(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data != nullptr ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

std::string Statement::text(int column) const { return std::string(textView(column)); }

std::optional<std::string> Statement::optionalText(int column) const {
    // The type is asked first, since it is undefined once reading the text has converted the
    // value.
    return isNull(column) ? std::nullopt : std::optional<std::string>(text(column));
}

// NULL and a zero-length blob both give an empty span.
std::span<const std::uint8_t> Statement::blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data != nullptr ? std::span<const std::uint8_t>(data, static_cast<std::size_t>(size))
                           : std::span<const std::uint8_t>();
}

// Taking the write lock here keeps later writes from meeting another writer halfway. If BEGIN
// throws, the destructor does not run and nothing is rolled back.
Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (open_) {
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failure the destructor still rolls back.
    open_ = false;
}

// BEGIN alone reads nothing: the state seen is fixed by the first read that follows.
ReadTransaction::ReadTransaction(Database& db) : db_(db) { db_.execute("BEGIN"); }

ReadTransaction::~ReadTransaction() { sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr); }

}  // namespace library
