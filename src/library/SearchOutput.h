// The results of a search leaving the program as CSV or JSON, written as they
// are found: `svd-tool library search --csv/--json` (with or without
// --group) and the library window's export write the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "library/Library.h"

namespace library {

enum class OutputFormat { csv, json };

// Every result of `query`, one per slot. Returns how many were written.
std::size_t writeResults(const Library& lib, const SearchQuery& query, OutputFormat format, std::ostream& out);

// One entry per distinct record; in JSON with the slots that hold it.
// Returns how many were written.
std::size_t writeGroups(const Library& lib, const SearchQuery& query, OutputFormat format, std::ostream& out);

// A modification time as JSON and CSV give it: UTC, to the second (ISO 8601).
std::string utcDate(std::int64_t ns);

// The decimal digits of `value`, appended.
void appendNumber(std::string& out, std::int64_t value);

}  // namespace library
