// Text for a terminal: names made safe to print, and the ANSI attributes the
// commands colour their output with.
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

// Control characters would reach the terminal raw; shows them as \xNN.
std::string printable(std::string_view text);

// `text` between `start` and a reset when `colour` is on and `start` is not
// empty; `text` alone otherwise.
std::string coloured(std::string_view text, std::string_view start, bool colour);

}  // namespace cli
