// Backup files described in JSON, for the demo file and hand-made examples:
//
//   {"model": "JPTR" | "JP50" | any 4 characters,
//    "headerEntries": ["VCL", "SYS", "RBN"],
//    "tones": [{"name": "...", "partials": ["saw", "superSaw", {"pcm": "Sine"}]}],
//    "liveSets": [{"name": "...", "layers": [{"tone": 1}, {"acoustic": "Strings"}, ...]}],
//    "registrations": [{"name": "...", "upper": 1, "lower": 2,
//                       "solo": {"tone": 3}, "perc": {"drumKit": "Standard 1"}}]}
//
// Records are referred to by order number (from 1). A part is {"tone": n},
// {"piano": name}, {"acoustic": name}, {"drumKit": name} or {"none": true};
// preset and PCM wave names are looked up in the instrument's tables.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "SVDWriter.h"

namespace svdtest {

// Throws std::invalid_argument naming what is wrong in the description.
FileSpec fileSpecFromJson(const nlohmann::json& description);

}  // namespace svdtest
