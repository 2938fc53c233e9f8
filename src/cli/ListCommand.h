// `svd-tool list KIND FILE`: one of the window's lists on the command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Completion.h"
#include "lists/Vocabulary.h"

namespace cli {

struct ListOptions {
    svd::RecordKind kind = svd::RecordKind::registration;
    std::string path;
    lists::DependencyMode mode = lists::DependencyMode::all;
    std::vector<std::string> select;
    std::optional<std::string> name;
    std::optional<std::string> part1;
    std::optional<std::string> part2;
    std::optional<std::string> part3;
    std::optional<std::string> part4;
    std::vector<std::string> sort;
    bool viaLiveSets = false;
    bool users = false;
    bool csv = false;
    bool json = false;
};

void setUpListCommand(CLI::App& app, ListOptions& options, Completions& completions);

// `colour`: mark the cell colours with ANSI attributes (for a terminal).
// `terminal`: CSV going to a terminal has its control characters escaped, as
// the table has; to a file or a pipe it keeps the data exact.
int runListCommand(const ListOptions& options, std::ostream& out, std::ostream& err, bool colour, bool terminal = false);

}  // namespace cli
