// A thin RAII layer over SQLite's C API: one connection, prepared statements
// with bound parameters, transactions that roll back unless committed.
// Every failure throws DatabaseError with SQLite's own message.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_blob;

namespace library {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    // SQLite's primary result code (SQLITE_NOTADB, SQLITE_BUSY, ...).
    int code() const { return code_; }

private:
    int code_;
};

class Statement;

class Database {
public:
    // Opens an existing file or creates a new one; never writes to it.
    // Pages are read, not mapped, into a cache that the connections of the
    // process share, set up by the first one (see Database.cpp).
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without parameters (schema, pragmas).
    void execute(const char* sql);
    Statement prepare(std::string_view sql);
    std::int64_t lastInsertRowid() const;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;

    // Parameters are numbered from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, std::string_view text);
    Statement& bindBlob(int index, std::span<const std::uint8_t> bytes);
    Statement& bindNull(int index);

    // True while there is a row to read.
    bool step();
    // Steps to the end, for statements that return no rows.
    void run();
    // Ready for new bindings and a new run.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::optional<std::string> optionalText(int column) const;
    // Valid until the next step or reset.
    std::span<const std::uint8_t> blob(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Reads values of one blob column, whole or in pieces, into the caller's
// buffers (no copy held by SQLite).
class BlobReader {
public:
    BlobReader(Database& db, const char* table, const char* column);
    ~BlobReader();
    BlobReader(const BlobReader&) = delete;
    BlobReader& operator=(const BlobReader&) = delete;
    // Opens the value of one row; false when the row does not exist.
    bool open(std::int64_t rowid);
    // The size of the open value.
    std::size_t size() const { return size_; }
    // Reads out.size() bytes of the open value from `offset`; false (and
    // nothing read) when the value is shorter.
    bool readAt(std::size_t offset, std::span<std::uint8_t> out);
    // The whole value of one row; false when the row does not exist.
    bool read(std::int64_t rowid, std::vector<std::uint8_t>& out);

private:
    Database& db_;
    const char* table_;
    const char* column_;
    struct sqlite3_blob* blob_ = nullptr;
    std::size_t size_ = 0;
};

// BEGIN IMMEDIATE on construction; ROLLBACK on destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace library
