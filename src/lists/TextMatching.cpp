#include "lists/TextMatching.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

namespace lists {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

struct SearchPattern::Words {
    QStringList list;
    // The same words as bytes, when every one is 7-bit: a 7-bit name, whose
    // lower-casing only maps A-Z, is then matched without converting it.
    std::optional<std::vector<std::string>> ascii;
};

SearchPattern::SearchPattern(std::string_view text) : words_(std::make_unique<Words>()) {
    const QString lower = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower();
    // QChar::isSpace covers the Unicode space separators, tab, line feed,
    // vertical tab, form feed, carriage return, next line and the line and
    // paragraph separators.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const bool boundary = i == lower.size() || lower.at(i).isSpace();
        if (boundary && start >= 0) {
            words_->list.push_back(lower.mid(start, i - start));
            start = -1;
        } else if (!boundary && start < 0) {
            start = i;
        }
    }
    std::vector<std::string> ascii;
    for (const QString& word : words_->list) {
        std::string bytes = word.toStdString();
        if (!isAscii(bytes)) return;
        ascii.push_back(std::move(bytes));
    }
    words_->ascii = std::move(ascii);
}

SearchPattern::~SearchPattern() = default;
SearchPattern::SearchPattern(SearchPattern&&) noexcept = default;
SearchPattern& SearchPattern::operator=(SearchPattern&&) noexcept = default;

bool SearchPattern::matches(std::string_view name) const {
    if (words_->list.isEmpty()) {
        return true;
    }
    if (words_->ascii && name.size() <= 64 && isAscii(name)) {
        std::array<char, 64> buffer{};
        std::transform(name.begin(), name.end(), buffer.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        const std::string_view lower(buffer.data(), name.size());
        return std::all_of(words_->ascii->begin(), words_->ascii->end(),
                           [&](const std::string& word) { return lower.find(word) != std::string_view::npos; });
    }
    // Names are 7-bit, so Latin-1 reads them exactly.
    const QString lower = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())).toLower();
    for (const QString& word : words_->list) {
        if (!lower.contains(word)) {
            return false;
        }
    }
    return true;
}

}  // namespace lists
