// Text from a file (record names, file names) made safe to print for
// people: nothing in it can move the cursor, change colours or split a line.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// Control characters (C0, DEL and the C1 range U+0080 to U+009F) and bytes
// that are not valid UTF-8 become \xNN, and a backslash becomes \\, so that
// an escaped byte and the same characters typed in a name stay apart. Valid
// UTF-8 text is otherwise kept as it is.
std::string printable(std::string_view text);

}  // namespace cli
