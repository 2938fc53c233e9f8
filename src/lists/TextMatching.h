// Search matching: a field's text, lower-cased with the full Unicode mapping,
// is split into words at every Unicode space or line break; a name matches
// when its lower-cased form contains every word. Empty words are dropped, so
// extra spaces change nothing and a text of spaces alone matches every name.
#pragma once

#include <memory>
#include <string_view>

namespace lists {

class SearchPattern {
public:
    // `text` is UTF-8; invalid sequences are read as replacement characters.
    explicit SearchPattern(std::string_view text);
    ~SearchPattern();
    SearchPattern(SearchPattern&&) noexcept;
    SearchPattern& operator=(SearchPattern&&) noexcept;

    // `name` is a record name: 7-bit text, which may hold any value 0 to 127.
    bool matches(std::string_view name) const;

private:
    struct Words;
    std::unique_ptr<Words> words_;
};

}  // namespace lists
