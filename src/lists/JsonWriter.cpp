#include "lists/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <iterator>

namespace lists {

namespace {

constexpr std::size_t flushSize = 1 << 15;

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// How many bytes of `text` from `at` (a byte of 0x80 or more) form one valid
// UTF-8 character. When they do not, the negative count of the bytes that
// begin one and are replaced together: the lead byte and the continuation
// bytes that still fit, at least one.
int utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        const std::size_t next = at + static_cast<std::size_t>(i);
        if (next >= text.size()) {
            return -i;
        }
        const auto byte = static_cast<unsigned char>(text[next]);
        if (byte < low || byte > high) {
            return -i;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

}  // namespace

// Control characters, quotes and backslashes are escaped (the short escapes
// where JSON has them, else \u00xx); other 7-bit bytes and valid UTF-8 are
// copied. Each invalid UTF-8 sequence, as far as it goes before a byte that
// cannot continue it, becomes one U+FFFD; that byte then starts afresh.
void appendJsonString(std::string& out, std::string_view text) {
    // What each byte needs: 0 nothing, 1 an escape, 2 a check as UTF-8.
    static constexpr std::array<std::uint8_t, 256> needs = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t c = 0; c < 0x20; ++c) table[c] = 1;
        table['"'] = table['\\'] = 1;
        for (std::size_t c = 0x80; c < 0x100; ++c) table[c] = 2;
        return table;
    }();
    static constexpr char hex[] = "0123456789abcdef";
    const auto plainText = std::find_if(text.begin(), text.end(), [](char c) {
        return needs[static_cast<unsigned char>(c)] != 0;
    }) == text.end();
    if (plainText) {
        // The common case, in one piece.
        const std::size_t start = out.size();
        out.resize(start + text.size() + 2);
        char* at = out.data() + start;
        *at = '"';
        std::copy(text.begin(), text.end(), at + 1);
        at[text.size() + 1] = '"';
        return;
    }
    out += '"';
    std::size_t plain = 0;  // start of the run not yet appended
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (needs[byte] == 0) {
            ++i;
            continue;
        }
        if (needs[byte] == 2) {
            const int length = utf8Length(text, i);
            if (length > 0) {
                i += static_cast<std::size_t>(length);
                continue;
            }
            out.append(text.substr(plain, i - plain));
            out += replacementCharacter;
            i += static_cast<std::size_t>(-length);
            plain = i;
            continue;
        }
        out.append(text.substr(plain, i - plain));
        plain = ++i;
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
