#include "lists/NameOrder.h"

#include <cstddef>

namespace lists {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
char foldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string nameSortKey(std::string_view name) {
    std::string key;
    key.reserve(name.size() + 2);
    std::size_t i = 0;
    while (i < name.size()) {
        if (!isDigit(name[i])) {
            key += foldCase(name[i++]);
            continue;
        }
        while (i < name.size() && name[i] == '0') ++i;
        const std::size_t start = i;
        while (i < name.size() && isDigit(name[i])) ++i;
        // Every digit sorts alike against other characters, so '0' stands for
        // the run; runs are compared by length, then digit by digit.
        key += '0';
        key += static_cast<char>(i - start);
        key.append(name.substr(start, i - start));
    }
    return key;
}

int compareNames(std::string_view a, std::string_view b) {
    const int order = nameSortKey(a).compare(nameSortKey(b));
    return order == 0 ? 0 : (order < 0 ? -1 : 1);
}

}  // namespace lists
