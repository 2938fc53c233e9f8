/*
 * Escapes text for display in one pass from left to right, and wraps text in colour sequences.
 * ASCII bytes are decided one at a time, while higher bytes are kept only as part of a whole
 * sequence that utf8Length accepts. Escape first and colour second: the other order would escape
 * the colour sequences too.
 */
#include "cli/TerminalText.h"

namespace cli {

namespace {

// The length of the valid UTF-8 sequence starting at `text[at]`, or 0.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    // The smallest code point that needs this length; anything below it is an overlong form and is
    // rejected.
    unsigned lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and the loop
    // gives (3 << 6) | 0x29 = 0xE9.
    unsigned codePoint = lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0U) != 0x80U) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    // The C1 controls are as dangerous as the C0 ones on many terminals.
    if (codePoint >= 0x80 && codePoint <= 0x9F) {
        return 0;
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    static constexpr char hex[] = "0123456789abcdef";
    out += {'\\', 'x', hex[byte >> 4], hex[byte & 0xFU]};
}

}  // namespace

std::string printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            result += "\\\\";
            ++i;
        } else if (byte < 0x20 || byte == 0x7F) {
            appendEscaped(result, byte);
            ++i;
        } else if (byte < 0x80) {
            result += static_cast<char>(byte);
            ++i;
        } else if (const std::size_t length = utf8Length(text, i); length != 0) {
            result.append(text.substr(i, length));
            i += length;
        } else {
            // Only one byte is consumed, so a valid character right after a broken one is still
            // recognised.
            appendEscaped(result, byte);
            ++i;
        }
    }
    return result;
}

std::string coloured(std::string_view text, std::string_view start, bool colour) {
    if (!colour || start.empty()) {
        return std::string(text);
    }
    return std::string(start) + std::string(text) + std::string(ansi::reset);
}

}  // namespace cli
