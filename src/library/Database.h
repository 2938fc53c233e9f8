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

// Rows held in memory, read in SQL as the table `held_rows(?N)` with the
// columns c0 … c7 (those a row lacks are NULL), so that one
// `INSERT … SELECT` stores them all.
class HeldRows {
public:
    static constexpr std::size_t maxColumns = 8;
    struct Value {
        enum class Type : std::uint8_t { null, integer, text } type = Type::null;
        std::int64_t integer = 0;
        std::string_view text;  // not owned: valid while the rows are read
    };

    explicit HeldRows(std::size_t columns) : columns_(columns) {}

    // Starts a row; the values that follow fill it from c0 on.
    HeldRows& row() {
        values_.resize(values_.size() + columns_);
        filled_ = 0;
        return *this;
    }
    HeldRows& add(std::int64_t value) { return put({Value::Type::integer, value, {}}); }
    HeldRows& add(std::string_view value) { return put({Value::Type::text, 0, value}); }
    HeldRows& add(std::optional<std::int64_t> value) { return value ? add(*value) : put({}); }

    std::size_t size() const { return columns_ == 0 ? 0 : values_.size() / columns_; }
    bool empty() const { return values_.empty(); }
    void clear() { values_.clear(); }
    // Null for a column past this table's own.
    const Value* at(std::size_t row, std::size_t column) const {
        return column < columns_ ? &values_[row * columns_ + column] : nullptr;
    }

private:
    HeldRows& put(const Value& value) {
        values_[values_.size() - columns_ + filled_++] = value;
        return *this;
    }
    std::size_t columns_;
    std::size_t filled_ = 0;
    std::vector<Value> values_;
};

class Database {
public:
    enum class Access {
        readOnly,   // an existing file, never written
        readWrite,  // an existing file or a new one
    };

    // Opens the file; writes nothing to it. The busy timeout is set before
    // any statement runs, so no statement fails at once on another
    // process's lock.
    explicit Database(const std::filesystem::path& file, Access access = Access::readWrite);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without parameters (schema, pragmas).
    void execute(const char* sql);
    Statement prepare(std::string_view sql);
    // Copies the log into the file and empties it, as far as no other
    // connection is reading or writing at the moment; never waits for one.
    void checkpointWithoutWaiting();
    std::int64_t lastInsertRowid() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    std::int64_t changes() const;
    sqlite3* handle() const { return db_; }

private:
    void open(const std::string& name, int flags);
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
    // For `held_rows(?index)`; the rows must outlive the run.
    Statement& bindRows(int index, const HeldRows& rows);

    // True while there is a row to read.
    bool step();
    // Steps to the end, for statements that return no rows.
    void run();
    // Ready for new bindings and a new run.
    void reset();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    std::string text(int column) const;
    // Valid until the next step or reset.
    std::string_view textView(int column) const;
    std::optional<std::string> optionalText(int column) const;
    // Valid until the next step or reset.
    std::span<const std::uint8_t> blob(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// BEGIN IMMEDIATE on construction (waiting for another writer up to the
// busy timeout); ROLLBACK on destruction unless committed.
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

// A read transaction (BEGIN, deferred): the statements within see one
// state of the file, whatever other processes commit meanwhile. Ended on
// destruction.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database& db_;
};

}  // namespace library
