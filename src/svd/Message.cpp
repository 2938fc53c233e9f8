/*
 * Fills message templates with their facts and, for English, picks singular or plural by the
 * count.
 */
#include "svd/Message.h"

namespace svd {

std::string fillArgs(std::string_view text, std::span<const std::string> args) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            // With two facts "%3" is copied unchanged, and "%12" is the first fact followed by
            // "2".
            if (index < args.size()) {
                filled += args[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string toEnglish(const Message& message) {
    std::string text(message.text);
    if (message.count) {
        const std::string_view plural = *message.count == 1 ? "" : "s";
        // Searching resumes after each replacement. "%n byte(s)" becomes "1 byte" for 1 and "0
        // bytes" for 0.
        for (std::size_t at = text.find("(s)"); at != std::string::npos; at = text.find("(s)", at + plural.size())) {
            text.replace(at, 3, plural);
        }
        const std::string count = std::to_string(*message.count);
        for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size())) {
            text.replace(at, 2, count);
        }
    }
    // Facts go in last, so a "%n" or "(s)" inside one is left untouched.
    return fillArgs(text, message.args);
}

}  // namespace svd
