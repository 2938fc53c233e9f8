#include "lists/TextMatching.h"

#include <QString>
#include <QStringList>

namespace lists {

struct SearchPattern::Words {
    QStringList list;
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
}

SearchPattern::~SearchPattern() = default;
SearchPattern::SearchPattern(SearchPattern&&) noexcept = default;
SearchPattern& SearchPattern::operator=(SearchPattern&&) noexcept = default;

bool SearchPattern::matches(std::string_view name) const {
    if (words_->list.isEmpty()) {
        return true;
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
