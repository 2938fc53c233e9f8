#include "lists/RecordList.h"

namespace lists {

bool RecordList::setMode(DependencyMode mode) {
    if (mode == mode_) return false;
    mode_ = mode;
    return recompute();
}

bool RecordList::setSearchText(SearchField field, std::string_view text) {
    std::string& current = searchTexts_[static_cast<std::size_t>(field)];
    if (current == text) return false;
    current = text;
    return recompute();
}

bool RecordList::setSearchTexts(const SearchTexts& texts) {
    if (texts == searchTexts_) return false;
    searchTexts_ = texts;
    return recompute();
}

std::optional<std::vector<std::size_t>> RecordList::setSortKeys(const SortKeys& keys) {
    if (keys == sortKeys_) return std::nullopt;
    sortKeys_ = keys;
    return sortRows();
}

}  // namespace lists
