#include <gtest/gtest.h>

#include <string>

#include "lists/TextMatching.h"

namespace {

using namespace std::string_literals;

// What a search text matches among 7-bit names: the words the text falls into
// at Unicode white space, each lower-cased with the full Unicode mapping.
TEST(SearchPattern, UnicodeCasesAgainstSevenBitNames) {
    struct Case {
        std::string text;
        std::string name;
        bool matches;
    };
    const Case cases[] = {
        // Case: only A-Z fold in a name; the text folds with the full mapping.
        {"PAD", "Warm Pad 2", true},
        {"warm PAD", "WARM pad 2", true},
        {"\u212Aick", "Kick", true},            // KELVIN SIGN lower-cases to k
        {"\u212Bngel", "Angel", false},         // ANGSTROM SIGN lower-cases to a-ring, not a
        {"\u0130", "Ii", false},                // capital I with dot: i and a combining dot, not i alone
        {"\u0131", "Ii", false},                // dotless i stays dotless
        {"\u1E9E", "SS", false},                // capital sharp s lower-cases to sharp s, never ss
        {"\u00DF", "Bass", false},
        {"\uFF30\uFF21\uFF24", "Pad", false},    // fullwidth letters stay fullwidth
        {"\u00C5", "A", false},
        {"\u03A3", "Sigma", false},
        {"pad \u00C5", "Pad", false},           // every word must match: one word that cannot fails
        {"\u00C5 pad", "Pad", false},
        // White space: the separators that split words ...
        {"solo\torgan", "Organ Solo", true},
        {"solo\norgan", "Organ Solo", true},
        {"solo\vorgan", "Organ Solo", true},
        {"solo\forgan", "Organ Solo", true},
        {"solo\rorgan", "Organ Solo", true},
        {"solo\u0085organ", "Organ Solo", true},  // next line
        {"solo\u00A0organ", "Organ Solo", true},  // no-break space
        {"solo\u1680organ", "Organ Solo", true},  // ogham space mark
        {"solo\u2000organ", "Organ Solo", true},  // en quad
        {"solo\u2007organ", "Organ Solo", true},  // figure space
        {"solo\u200Aorgan", "Organ Solo", true},  // hair space
        {"solo\u2028organ", "Organ Solo", true},  // line separator
        {"solo\u2029organ", "Organ Solo", true},  // paragraph separator
        {"solo\u202Forgan", "Organ Solo", true},  // narrow no-break space
        {"solo\u205Forgan", "Organ Solo", true},  // medium mathematical space
        {"solo\u3000organ", "Organ Solo", true},  // ideographic space
        // ... and the look-alikes that do not: the text stays one word.
        {"solo\u200Borgan", "Organ Solo", false},  // zero width space
        {"solo\uFEFForgan", "Organ Solo", false},  // zero width no-break space
        {"\uFEFFkick", "Kick", true},              // but one that opens the text is a byte-order mark
        {"\uFEFF", "Kick", true},
        {"\uFEFF\uFEFFkick", "Kick", false},
        {" \uFEFFkick", "Kick", false},
        {"solo\u180Eorgan", "Organ Solo", false},  // Mongolian vowel separator
        {"solo\u2060organ", "Organ Solo", false},  // word joiner
        {"solo\x1Corgan", "Organ Solo", false},    // the information separators are controls
        {"solo\x1Forgan", "Organ Solo", false},
        {"solo\x1Corgan", "SOLO\x1CORGAN", true},  // and a name may hold them
        {"a\0b"s, "A\0B"s, true},                 // so may it hold a zero
        {"a\0b"s, "Ab"s, false},
        // Only white space, or nothing: every name.
        {"", "Pad", true},
        {" \u3000\u2028\t", "Pad", true},
        {"", "", true},
        {"a", "", false},
        // Invalid UTF-8 is read as replacement characters, which no name holds.
        {"Ki\xFF" "ck", "Kick", false},
        {"\xFF", "Kick", false},
        {"\xC3", "Kick", false},
        {"kick \xE2\x80", "Kick", false},
        // Names longer than the short buffer are matched the same way.
        {"tail END", std::string(100, 'x') + "Tail End", true},
        {"tail \u212A", std::string(100, 'x') + "Tail K", true},
        {"tail \u00C5", std::string(100, 'x') + "Tail K", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lists::SearchPattern(c.text).matches(c.name), c.matches)
            << "text \"" << c.text << "\", name \"" << c.name << '"';
    }
}

}  // namespace
