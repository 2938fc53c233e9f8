#include "cli/TerminalText.h"

namespace cli {

std::string printable(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char hex[] = "0123456789abcdef";
            result += {'\\', 'x', hex[byte >> 4], hex[byte & 0xF]};
        } else {
            result += c;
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
