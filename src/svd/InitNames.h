// The names the instrument gives the initial, empty record of each kind. A
// record so named never counts as a user of another record, and the lists
// dim it. Compared exactly, case included, after the name is trimmed.
#pragma once

#include <string_view>

namespace svd {

inline constexpr std::string_view initRegistrationName = "INIT REGIST";
inline constexpr std::string_view initLiveSetName = "INIT LIVESET";
inline constexpr std::string_view initToneName = "INIT SYNTH";

}  // namespace svd
