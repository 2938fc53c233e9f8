#include "library/Database.h"

#include <sqlite3.h>

namespace library {

namespace {

[[noreturn]] void fail(sqlite3* db, int code) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw DatabaseError(message != nullptr ? message : sqlite3_errstr(code), code & 0xFF);
}

void check(sqlite3* db, int code) {
    if (code != SQLITE_OK) {
        fail(db, code);
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    const int code =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(message, code & 0xFF);
    }
    sqlite3_extended_result_codes(db_, 0);
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::execute(const char* sql) { check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

Statement Database::prepare(std::string_view sql) { return Statement(db_, sql); }

std::int64_t Database::lastInsertRowid() const { return sqlite3_last_insert_rowid(db_); }

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    check(db_, sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                                  nullptr));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept : db_(other.db_), stmt_(other.stmt_) { other.stmt_ = nullptr; }

Statement& Statement::bind(int index, std::int64_t value) {
    check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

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

bool Statement::step() {
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(stmt_);
    fail(db_, code);
}

void Statement::run() {
    while (step()) {
    }
    reset();
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::text(int column) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::optional<std::string> Statement::optionalText(int column) const {
    return isNull(column) ? std::nullopt : std::optional<std::string>(text(column));
}

std::span<const std::uint8_t> Statement::blob(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, column));
    const int size = sqlite3_column_bytes(stmt_, column);
    return data != nullptr ? std::span<const std::uint8_t>(data, static_cast<std::size_t>(size))
                           : std::span<const std::uint8_t>();
}

BlobReader::BlobReader(Database& db, const char* table, const char* column)
    : db_(db), table_(table), column_(column) {}

BlobReader::~BlobReader() { sqlite3_blob_close(blob_); }

bool BlobReader::open(std::int64_t rowid) {
    const int code = blob_ == nullptr ? sqlite3_blob_open(db_.handle(), "main", table_, column_, rowid, 0, &blob_)
                                      : sqlite3_blob_reopen(blob_, rowid);
    if (code != SQLITE_OK) {
        // A missing row: the handle is spent, the next read opens a new one.
        sqlite3_blob_close(blob_);
        blob_ = nullptr;
        size_ = 0;
        return false;
    }
    size_ = static_cast<std::size_t>(sqlite3_blob_bytes(blob_));
    return true;
}

bool BlobReader::readAt(std::size_t offset, std::span<std::uint8_t> out) {
    if (blob_ == nullptr || offset > size_ || out.size() > size_ - offset) {
        return false;
    }
    if (!out.empty()) {
        check(db_.handle(),
              sqlite3_blob_read(blob_, out.data(), static_cast<int>(out.size()), static_cast<int>(offset)));
    }
    return true;
}

bool BlobReader::read(std::int64_t rowid, std::vector<std::uint8_t>& out) {
    if (!open(rowid)) {
        out.clear();
        return false;
    }
    out.resize(size_);
    return readAt(0, out);
}

Transaction::Transaction(Database& db) : db_(db) { db_.execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (open_) {
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    db_.execute("COMMIT");
    open_ = false;
}

}  // namespace library
