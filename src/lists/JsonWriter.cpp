#include "lists/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <iterator>

#include <nlohmann/json.hpp>

namespace lists {

namespace {

constexpr std::size_t flushSize = 1 << 15;

}  // namespace

// As nlohmann's serializer writes a string, without building a JSON value
// for it: text that is not 7-bit goes through the serializer, which replaces
// invalid UTF-8.
void appendJsonString(std::string& out, std::string_view text) {
    // What each byte needs: 0 nothing, 1 an escape, 2 the serializer.
    static constexpr std::array<std::uint8_t, 256> needs = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t c = 0; c < 0x20; ++c) table[c] = 1;
        table['"'] = table['\\'] = 1;
        for (std::size_t c = 0x80; c < 0x100; ++c) table[c] = 2;
        return table;
    }();
    static constexpr char hex[] = "0123456789abcdef";
    const std::size_t start = out.size();
    const auto plainText = std::find_if(text.begin(), text.end(), [](char c) {
        return needs[static_cast<unsigned char>(c)] != 0;
    }) == text.end();
    if (plainText) {
        // The common case, in one piece.
        out.resize(start + text.size() + 2);
        char* at = out.data() + start;
        *at = '"';
        std::copy(text.begin(), text.end(), at + 1);
        at[text.size() + 1] = '"';
        return;
    }
    out += '"';
    std::size_t plain = 0;  // start of the run not yet appended
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (needs[byte] == 0) {
            continue;
        }
        if (needs[byte] == 2) {
            out.resize(start);
            out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
        }
    }
    out.append(text.substr(plain));
    out += '"';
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
