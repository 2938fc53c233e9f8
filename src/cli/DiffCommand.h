// `svd-tool diff [--json] A B`: what changed between two backups, slot by slot.
#pragma once

#include <ostream>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/Completion.h"
#include "svd/SVDFile.h"

namespace cli {

// The records differ (0 means they are identical, as with cmp and diff; 1 is
// taken by a file that cannot be read).
inline constexpr int exitDiffer = 3;

struct DiffOptions {
    std::string pathA;
    std::string pathB;
    bool json = false;
    bool csv = false;
};

enum class DiffFormat { text, json, csv };

void setUpDiffCommand(CLI::App& app, DiffOptions& options, Completions& completions);

// The comparison of two decoded backups as diff prints it, text, JSON or CSV;
// `nameA` and `nameB` are the files' names. Answers whether they differ.
bool writeDiff(const svd::SVDFile& a, const std::string& nameA, const svd::SVDFile& b, const std::string& nameB,
               DiffFormat format, std::ostream& out, bool colour);

// `colour`: mark the changes with ANSI colours (for a terminal).
int runDiffCommand(const DiffOptions& options, std::ostream& out, std::ostream& err, bool colour);

}  // namespace cli
