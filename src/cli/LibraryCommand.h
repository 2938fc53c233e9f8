// `svd-tool library ...`: the backup library on the command line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Completion.h"

namespace cli {

struct LibraryOptions {
    std::string db;  // empty: the default library
    std::vector<std::string> paths;
    std::optional<std::string> kind;
    std::optional<std::string> name;
    std::optional<std::string> part;
    std::string mode = "all";
    bool json = false;
    bool csv = false;
    bool group = false;  // search: one entry per distinct record
    // The subcommands, to tell which one ran.
    CLI::App* add = nullptr;
    CLI::App* scan = nullptr;
    CLI::App* remove = nullptr;
    CLI::App* list = nullptr;
    CLI::App* search = nullptr;
};

void setUpLibraryCommand(CLI::App& app, LibraryOptions& options, Completions& completions);

int runLibraryCommand(const LibraryOptions& options, std::ostream& out, std::ostream& err);

}  // namespace cli
