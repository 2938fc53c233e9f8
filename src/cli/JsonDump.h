// The JSON form of a decoded file that `svd-tool dump --json` prints; other
// programs read it, so its keys and values are a contract. Keys are written
// in sorted order with two-space indentation, and strings are escaped as
// nlohmann-json escapes them (control characters as \uXXXX, invalid UTF-8
// replaced), so the output is the same as that library's serialisation.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "svd/SVDFile.h"

namespace cli {

// Writes the document and a final newline to `out` as the records are
// visited, through a small buffer; stops early once `out` fails.
void writeDumpJson(const svd::SVDFile& file, std::string_view fileName, std::ostream& out);

// One record as the dump lists it, as a document; `format` is the model of
// its file. Written by the same code as the dump.
nlohmann::json registrationJson(const svd::SVDRegistration& reg, svd::SVDFileFormat format);
nlohmann::json liveSetJson(const svd::SVDLiveSet& liveSet);
nlohmann::json toneJson(const svd::SVDTone& tone);

// A document built whole, as text with the same escaping: names may hold any
// 7-bit value, file names any bytes; invalid UTF-8 is replaced rather than
// refused.
std::string serialize(const nlohmann::json& json, int indent);

}  // namespace cli
