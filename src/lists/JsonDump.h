// The JSON form of a decoded file that `svd-tool dump --json` prints; other
// programs read it, so its keys and values are a contract. Keys are written
// in sorted order with two-space indentation; strings are escaped as
// JsonWriter escapes them (control characters as \uXXXX, invalid
// UTF-8 replaced).
#pragma once

#include <ostream>
#include <string_view>

#include "lists/JsonWriter.h"
#include "svd/SVDFile.h"

namespace lists {

// Writes the document and a final newline to `out` as the records are
// visited, through a small buffer; stops early once `out` fails.
void writeDumpJson(const svd::SVDFile& file, std::string_view fileName, std::ostream& out);

// Whether a record's JSON lists the records that use it (a live set's
// registrations, a tone's registrations and live sets).
enum class RecordUsers { listed, leftOut };

// One record as the dump lists it, written to `json`; `format` is the model
// of its file. The same code writes the dump.
void writeRecordJson(JsonWriter& json, const svd::SVDRegistration& reg, svd::SVDFileFormat format);
void writeRecordJson(JsonWriter& json, const svd::SVDLiveSet& liveSet, RecordUsers users);
void writeRecordJson(JsonWriter& json, const svd::SVDTone& tone, RecordUsers users);

}  // namespace lists
