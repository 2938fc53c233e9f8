#include "lists/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include <nlohmann/json.hpp>

namespace lists {

namespace {

constexpr std::size_t flushSize = 1 << 15;

}  // namespace

void appendJsonString(std::string& buffer, std::string_view text) {
    // Plain printable ASCII needs no escaping; anything else goes through the
    // library, so the escaping rules are exactly its own.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        buffer += '"';
        buffer += text;
        buffer += '"';
    } else {
        buffer += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

JsonWriter::JsonWriter(std::ostream& out) : out_(out) { buffer_.reserve(flushSize + 4096); }

JsonWriter::~JsonWriter() { flush(); }

void JsonWriter::key(std::string_view name) {
    separate();
    appendJsonString(buffer_, name);
    buffer_ += ": ";
    afterKey_ = true;
}

void JsonWriter::value(std::string_view text) {
    separate();
    appendJsonString(buffer_, text);
}

void JsonWriter::value(std::int64_t number) {
    separate();
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    buffer_.append(digits, end);
}

void JsonWriter::boolean(bool flag) {
    separate();
    buffer_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    separate();
    buffer_ += "null";
}

void JsonWriter::newline() {
    buffer_ += '\n';
    flush();
}

void JsonWriter::flushIfFull() {
    if (buffer_.size() >= flushSize) {
        flush();
    }
}

void JsonWriter::flush() {
    if (!buffer_.empty() && !out_.fail()) {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    }
    buffer_.clear();
}

void JsonWriter::open(char bracket) {
    separate();
    buffer_ += bracket;
    counts_.push_back(0);
}

void JsonWriter::close(char bracket) {
    const bool empty = counts_.back() == 0;
    counts_.pop_back();
    if (!empty) {
        buffer_ += '\n';
        indent();
    }
    buffer_ += bracket;
}

// Before a member or element: the comma and the new line with indentation.
void JsonWriter::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (counts_.empty()) {
        return;
    }
    buffer_ += counts_.back()++ == 0 ? "\n" : ",\n";
    indent();
}

void JsonWriter::indent() { buffer_.append(2 * counts_.size(), ' '); }

}  // namespace lists
