// The comparison of two backups taken out of the program: the JSON that
// `svd-tool diff --json` prints (a contract other programs read) and the CSV
// of `svd-tool diff --csv`; the compare window's Export writes the same bytes.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "compare/BackupComparison.h"
#include "svd/SVDFile.h"

namespace lists {

// The name of the file at `path`, as the outputs name A and B.
std::string diffFileName(const std::string& path);

// Every slot that differs, kind by kind, with both records as `dump --json`
// writes them (without used-by lists); keys sorted, a final newline. A slot
// past the end of a file that ends early stays "removed" (or "added"): each
// side's "truncated" says why.
void writeDiffJson(const svd::SVDFile& a, const std::string& pathA, const svd::SVDFile& b, const std::string& pathB,
                   const compare::BackupComparison& comparison, std::ostream& out);

// One line per slot that differs: kind, order number, change (as the window
// words it), names before and after, moved from, the changed parts; a header
// line of keys first and CRLF line ends.
void writeDiffCsv(const compare::BackupComparison& comparison, std::ostream& out);

// What changed in a slot beyond its name: "upper: “Grand” → “Strings”; …",
// each side's type in brackets after its name where the types differ
// ("partial 2: “Ac. Gtr ff” (pcm) → “Saw” (saw)"), or "other settings differ
// (N bytes)"; empty for the other slots. A part the file does not have reads
// NOT USED.
template <typename Record>
std::string describeParts(const compare::SlotComparison<Record>& slot);

// "other settings differ (N bytes)".
std::string otherSettingsText(std::size_t bytes);

}  // namespace lists
