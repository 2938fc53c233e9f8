// The order of names in sorted lists: case-insensitive, with runs of digits
// compared by their value ("Piano 2" before "Piano 10"). Record names are
// 7-bit ASCII, so ASCII case folding is their full case folding, and the
// order is the same whatever the process locale.
#pragma once

#include <string_view>

namespace lists {

// <0, 0 or >0.
int compareNames(std::string_view a, std::string_view b);

}  // namespace lists
