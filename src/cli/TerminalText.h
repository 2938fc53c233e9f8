// Text for a terminal: text from a file (record names, file names) made safe
// to print for people, so that nothing in it can move the cursor, change
// colours or split a line; and the ANSI attributes the commands colour their
// output with.
#pragma once

#include <string>
#include <string_view>

namespace cli {

namespace ansi {
inline constexpr std::string_view dim = "\x1b[2m";
inline constexpr std::string_view red = "\x1b[31m";
inline constexpr std::string_view green = "\x1b[32m";
inline constexpr std::string_view yellow = "\x1b[33m";
inline constexpr std::string_view blue = "\x1b[34m";
inline constexpr std::string_view purple = "\x1b[35m";
inline constexpr std::string_view cyan = "\x1b[36m";
inline constexpr std::string_view reset = "\x1b[0m";
}  // namespace ansi

// Control characters (C0, DEL and the C1 range U+0080 to U+009F) and bytes
// that are not valid UTF-8 become \xNN, and a backslash becomes \\, so that
// an escaped byte and the same characters typed in a name stay apart. Valid
// UTF-8 text is otherwise kept as it is.
std::string printable(std::string_view text);

// `text` between `start` and a reset when `colour` is on and `start` is not
// empty; `text` alone otherwise.
std::string coloured(std::string_view text, std::string_view start, bool colour);

}  // namespace cli
