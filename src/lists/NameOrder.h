// The order of names in sorted lists: case-insensitive, with runs of digits
// compared by their value ("Piano 2" before "Piano 10"). Record names are
// 7-bit ASCII, so ASCII case folding is their full case folding, and the
// order is the same whatever the process locale.
#pragma once

#include <string>
#include <string_view>

namespace lists {

// The name's key in that order: byte-wise comparison of two keys orders
// their names. Letters are folded to lower case; a run of digits becomes
// '0', the length of the run without its leading zeros, then those digits,
// so that a run compares with another by its value and with any other
// character as a digit does.
std::string nameSortKey(std::string_view name);

// <0, 0 or >0.
int compareNames(std::string_view a, std::string_view b);

}  // namespace lists
