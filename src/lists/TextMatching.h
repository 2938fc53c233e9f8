// Search matching: a field's text, lower-cased with the full Unicode mapping,
// is split into words at every Unicode space or line break; a name matches
// when its lower-cased form contains every word. Empty words are dropped, so
// extra spaces change nothing and a text of spaces alone matches every name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lists {

class SearchPattern {
public:
    // `text` is UTF-8; invalid sequences are read as replacement characters.
    explicit SearchPattern(std::string_view text);

    // `name` is a record name: 7-bit text, which may hold any value 0 to 127.
    bool matches(std::string_view name) const;

private:
    // The lower-cased words, when every one is 7-bit.
    std::vector<std::string> words_;
    // A word holds a character beyond 7 bits: no lower-cased name holds it.
    bool unmatchable_ = false;
};

}  // namespace lists
