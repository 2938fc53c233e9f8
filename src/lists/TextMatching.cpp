#include "lists/TextMatching.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace lists {

namespace {

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("Unicode conversion failed: ") + u_errorName(status));
}

// UTF-8 to UTF-16, each invalid sequence read as U+FFFD. No text grows in
// UTF-16 code units, so its byte count is room enough.
std::u16string toUtf16(std::string_view text) {
    std::u16string result(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), static_cast<int32_t>(result.size()), &length, text.data(),
                         static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    check(status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

// The full Unicode lower-case mapping of the root locale, which may change
// the length ("İ" becomes "i" and a combining dot).
std::u16string toLower(const std::u16string& text) {
    const auto lower = [&](std::u16string& into, UErrorCode& status) {
        return u_strToLower(into.data(), static_cast<int32_t>(into.size()), text.data(),
                            static_cast<int32_t>(text.size()), "", &status);
    };
    std::u16string result(text.size(), u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = lower(result, status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(static_cast<std::size_t>(length));
        status = U_ZERO_ERROR;
        length = lower(result, status);
    }
    check(status);
    result.resize(static_cast<std::size_t>(length));
    return result;
}

}  // namespace

SearchPattern::SearchPattern(std::string_view text) {
    // A byte-order mark that opens the text is not part of it.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    const std::u16string lower = toLower(toUtf16(text));
    // Words end at the Unicode White_Space characters: tab, line feed,
    // vertical tab, form feed, carriage return, next line, the space
    // separators and the line and paragraph separators.
    const auto addWord = [&](std::size_t from, std::size_t to) {
        if (to == from) return;
        std::string word(to - from, '\0');
        for (std::size_t i = from; i < to; ++i) {
            if (lower[i] >= 0x80) unmatchable_ = true;
            word[i - from] = static_cast<char>(lower[i]);
        }
        // A word given twice asks nothing more the second time.
        if (std::find(words_.begin(), words_.end(), word) == words_.end()) words_.push_back(std::move(word));
    };
    std::size_t start = 0;
    for (std::size_t i = 0; i < lower.size();) {
        const std::size_t at = i;
        UChar32 c = 0;
        U16_NEXT(lower.data(), i, lower.size(), c);
        if (u_isUWhiteSpace(c)) {
            addWord(start, at);
            start = i;
        }
    }
    addWord(start, lower.size());
    if (unmatchable_) words_.clear();
}

bool SearchPattern::matches(std::string_view name) const {
    if (unmatchable_) return false;
    if (words_.empty()) return true;
    // A 7-bit name lower-cases by mapping A-Z alone.
    std::array<char, 64> buffer{};
    std::string longName;
    char* lower = buffer.data();
    if (name.size() > buffer.size()) {
        longName.resize(name.size());
        lower = longName.data();
    }
    std::transform(name.begin(), name.end(), lower,
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const std::string_view lowerName(lower, name.size());
    return std::all_of(words_.begin(), words_.end(),
                       [&](const std::string& word) { return lowerName.find(word) != std::string_view::npos; });
}

}  // namespace lists
