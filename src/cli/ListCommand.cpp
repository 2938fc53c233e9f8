/*
 * Declares the `list` subcommand and runs it once the command line is parsed. Set-up binds each
 * argument to a field of the options struct, so CLI11 fills that struct between the two public
 * calls. The run turns sort keys and order numbers into checked values, loads the file into a
 * document, and gives a record list its selection, sorting, mode and search texts. That one list
 * then feeds the JSON, CSV or table writer. Messages about bad arguments or absent records go to
 * `err`, which keeps `out` fit for piping.
 */
#include "cli/ListCommand.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "cli/TerminalText.h"
#include "cli/FileArguments.h"
#include "lists/ListExport.h"
#include "lists/RecordList.h"

namespace cli {

namespace {

// An empty result means no attribute at all: printTable then writes neither a start sequence nor a
// reset. A colour value the switch does not list ends the same way.
std::string_view ansiStart(lists::Color color) {
    switch (color) {
    case lists::Color::secondaryLabelColor: return ansi::dim;
    case lists::Color::systemPurpleColor: return ansi::purple;
    case lists::Color::systemBlueColor: return ansi::blue;
    case lists::Color::labelColor: break;
    }
    return {};
}

// The word for an empty list keeps a label such as "Used by registrations:" from standing alone. 3
// and 7 become "3, 7".
std::string joinNumbers(const std::vector<std::int64_t>& numbers) {
    if (numbers.empty()) return "none";
    std::string text;
    for (const std::int64_t number : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

// Two passes over the rows: one for the column widths, one to print; no row
// is kept, so a long list costs no memory.
void printTable(const lists::RecordList& list, std::ostream& out, bool colour, bool withUsers) {
    const auto columns = svd::fields(list.kind());
    // Without --users this span is empty, so the loops over used-by columns below do nothing and
    // need no check of their own.
    const auto usedBy = withUsers ? lists::usedByColumns(list.kind()) : std::span<const lists::UsedByColumn>();
    // The used-by columns' cells: order numbers separated by spaces.
    const auto usersCell = [&list](std::size_t row, const lists::UsedByColumn& column) {
        std::string text;
        for (const std::int64_t number : list.userOrderNrsAt(row, column.userKind)) {
            (text += text.empty() ? "" : " ") += lists::orderNrText(number);
        }
        return lists::Cell{std::move(text), lists::Color::labelColor};
    };
    // Record columns come first, then used-by columns: used-by column u sits at index
    // columns.size() + u, both here and in `cells`.
    std::vector<std::size_t> widths;
    for (const svd::FieldInfo& column : columns) widths.push_back(column.title.size());
    for (const lists::UsedByColumn& column : usedBy) widths.push_back(column.title.size());
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The escaped text is measured because that is what gets printed. Measuring the raw
            // text could give a width smaller than the printed cell, and the unsigned subtraction
            // in printRow would wrap to a huge padding.
            widths[c] = std::max(widths[c], printable(list.cell(row, columns[c].id).text).size());
        }
        for (std::size_t u = 0; u < usedBy.size(); ++u) {
            widths[columns.size() + u] = std::max(widths[columns.size() + u], usersCell(row, usedBy[u]).text.size());
        }
    }
    // One buffer serves the title row and each record row in turn; printRow captures it by
    // reference and prints whatever it holds.
    std::vector<lists::Cell> cells(columns.size() + usedBy.size());
    std::string line;
    const auto printRow = [&] {
        line.clear();
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string_view start = colour ? ansiStart(cells[c].color) : std::string_view{};
            line += start;
            line += cells[c].text;
            if (!start.empty()) line += "\x1b[0m";
            // The padding counts only the cell's text, not the colour sequences, which take no
            // room on screen. A 4-byte text in a column of width 10 gets 8 spaces: 6 to fill it
            // and 2 as the gap.
            if (c + 1 < cells.size()) line.append(widths[c] - cells[c].text.size() + 2, ' ');
        }
        // Empty cells at the end of a row leave only padding, which is cut here. On a line of
        // nothing but spaces the search returns npos, adding 1 wraps to 0, and the whole line is
        // erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    for (std::size_t c = 0; c < columns.size(); ++c) cells[c] = {std::string(columns[c].title), lists::Color::labelColor};
    for (std::size_t u = 0; u < usedBy.size(); ++u) {
        cells[columns.size() + u] = {std::string(usedBy[u].title), lists::Color::labelColor};
    }
    printRow();
    // Testing `out` ends the loop after a failed write, such as a closed pipe, instead of
    // formatting the remaining rows for nobody.
    for (std::size_t row = 0; row < list.rowCount() && out; ++row) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            cells[c] = list.cell(row, columns[c].id);
            cells[c].text = printable(cells[c].text);
        }
        for (std::size_t u = 0; u < usedBy.size(); ++u) cells[columns.size() + u] = usersCell(row, usedBy[u]);
        printRow();
    }
}

// 15000 as "15,000".
std::string withThousands(std::size_t number) {
    std::string digits = std::to_string(number);
    // Works from the right, so an inserted comma never shifts a position still to be visited.
    // 1234567 becomes "1234,567" at 7, then "1,234,567" at 4, and the loop ends at 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
    return digits;
}

// The order numbers --select named that the file does not have, in one line:
// "has no tone 9", or "has no tones 3, 9-11 (4 numbers)". Runs of
// consecutive numbers become ranges, and a long list is cut short.
std::string describeMissing(const svd::KindInfo& kind, std::vector<std::int64_t> missing) {
    // Finding runs below needs ascending numbers without repeats; a number given twice to --select
    // is also counted once in the total. The caller passes a list that is not empty.
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    if (missing.size() == 1) return "has no " + std::string(kind.singular) + ' ' + std::to_string(missing.front());
    constexpr std::size_t shownRanges = 20;
    std::string ranges;
    std::size_t count = 0;
    // Each turn handles one run, from `first` to `last`. For 3, 9, 10, 11 the first turn writes
    // "3"; the second stretches `last` from index 1 to 3 and writes ", 9-11".
    for (std::size_t first = 0; first < missing.size();) {
        std::size_t last = first;
        while (last + 1 < missing.size() && missing[last + 1] == missing[last] + 1) ++last;
        // Tested once a further run is known to exist, so exactly twenty runs print in full and
        // only a twenty-first brings the dots. The total at the end still counts the numbers left
        // out.
        if (count == shownRanges) {
            ranges += ", ...";
            break;
        }
        ranges += (count == 0 ? "" : ", ") + std::to_string(missing[first]);
        if (last != first) ranges += '-' + std::to_string(missing[last]);
        ++count;
        first = last + 1;
    }
    return "has no " + std::string(kind.singular) + "s " + ranges + " (" + withThousands(missing.size()) +
           " numbers)";
}

}  // namespace

// CLI11 keeps references to the fields of `options`, so the struct has to outlive the parse. The
// KIND and --mode words are built from the same tables the rest of the program uses, which keeps
// parsing, help and completion in step.
void setUpListCommand(CLI::App& app, ListOptions& options, Completions& completions) {
    std::vector<std::pair<std::string, svd::RecordKind>> kinds;
    for (const svd::RecordKind kind : svd::allKinds) kinds.emplace_back(svd::kindInfo(kind).cliName, kind);
    std::vector<std::pair<std::string, lists::DependencyMode>> modes;
    for (const lists::DependencyMode mode : lists::allModes) modes.emplace_back(lists::modeInfo(mode).cliName, mode);
    // The sort keys of each kind, for completion; they are checked once the kind is known.
    ValueCompletion sortKeys;
    sortKeys.keyList = true;
    for (const svd::RecordKind kind : svd::allKinds) {
        std::vector<std::string> keys;
        for (const svd::FieldInfo& column : svd::fields(kind)) keys.emplace_back(column.sortKey);
        sortKeys.wordsByKey.emplace_back(svd::kindInfo(kind).cliName, std::move(keys));
    }

    CLI::App* list = app.add_subcommand("list", "Show one of the lists of a file: registrations, live sets or tones.");
    addChoice(*list, "KIND", options.kind, kinds, wordsText(wordsOf(kinds)), completions)->required();
    backups(list->add_option("FILE", options.path, "The backup file"), completions)->required();
    addChoice(*list, "--mode", options.mode, modes, wordsText(wordsOf(modes)) + " (default all)", completions);
    // Kept as strings so that runListCommand can parse the numbers and word the error itself. The
    // delimiter splits "1,2" into two items.
    list->add_option("--select", options.select, "The selected records, by order number: N[,N...]")->delimiter(',');
    list->add_option("--name", options.name, "Search the record names");
    list->add_option("--part1", options.part1, "Search the upper part, layer 1 or partial 1");
    list->add_option("--part2", options.part2, "Search the lower part, layer 2 or partial 2");
    list->add_option("--part3", options.part3, "Search the solo part, layer 3 or partial 3");
    list->add_option("--part4", options.part4, "Search the percussion part or layer 4 (no tone matches)");
    CLI::Option* sort =
        list->add_option("--sort", options.sort, "Sort keys, primary first; a leading '-' sorts descending")
            ->delimiter(',');
    // The completion words are moved away here; `sortKeys` holds nothing to rely on afterwards.
    completions.set(sort, std::move(sortKeys));
    list->add_flag("--via-live-sets", options.viaLiveSets,
                   "Tones: also list the registrations of the live sets that play the selected tones");
    list->add_flag("--users", options.users,
                   "Live sets and tones: add each record's users (order numbers) as columns");
    auto* csv = list->add_flag("--csv", options.csv, "Print CSV");
    auto* json = list->add_flag("--json", options.json, "Print JSON");
    // Giving both formats is a parse error, so the order of the format tests in runListCommand
    // never decides between them.
    csv->excludes(json);
}

// Returns exitUsage for a bad argument and exitInvalidFile when no file could be loaded. Order
// numbers the file does not have are only reported: the listing still follows and the status stays
// 0.
int runListCommand(const ListOptions& options, std::ostream& out, std::ostream& err, bool colour, bool terminal) {
    const svd::KindInfo& kind = svd::kindInfo(options.kind);
    // Everything the command line can get wrong is checked before the file is read.
    lists::SortKeys sortKeys;
    for (const std::string& item : options.sort) {
        // The emptiness test comes first because front() may not be called on an empty string.
        // "-x" is looked up as "x", descending.
        const bool descending = !item.empty() && item.front() == '-';
        const std::string key = descending ? item.substr(1) : item;
        const svd::FieldInfo* column = svd::findFieldBySortKey(options.kind, key);
        if (column == nullptr) {
            std::string known;
            for (const svd::FieldInfo& each : svd::fields(options.kind)) {
                known += (known.empty() ? "" : ", ") + std::string(each.sortKey);
            }
            err << "svd-tool: unknown sort key \"" << printable(key) << "\" for " << kind.cliName << " (keys: " << known << ")\n";
            return exitUsage;
        }
        // The flag stored is true for ascending, hence the negation. Keys are appended in the
        // order given, which keeps the primary one first.
        sortKeys.push_back({column->id, !descending});
    }
    std::vector<std::int64_t> wanted;
    for (const std::string& item : options.select) {
        const std::optional<std::int64_t> number = lists::parseOrderNumber(item);
        if (!number) {
            err << "svd-tool: --select takes order numbers, not \"" << printable(item) << "\"\n";
            return exitUsage;
        }
        wanted.push_back(*number);
    }
    if (options.viaLiveSets && options.kind != svd::RecordKind::tone) {
        err << "svd-tool: --via-live-sets applies to tones only\n";
        return exitUsage;
    }

    std::unique_ptr<const svd::SVDFile> file = loadOrReport(options.path, err);
    if (!file) {
        return exitInvalidFile;
    }
    auto model = std::make_shared<document::Document>();
    model->fileName = std::filesystem::path(options.path).filename().string();
    // The document takes over the file; `file` is null from here on, and the list reaches the
    // records through the shared model.
    model->openedSVDFile = std::move(file);
    const std::unique_ptr<lists::RecordList> list = lists::makeRecordList(options.kind);
    list->setDocument(model);

    // The selection, as if the rows were picked in the freshly loaded list.
    if (!wanted.empty()) {
        // selectOrderNrs hands back the numbers it could not find, and those it did find stay
        // selected.
        if (std::vector<std::int64_t> missing = list->selectOrderNrs(wanted); !missing.empty()) {
            err << "svd-tool: " << printable(options.path) << ' ' << describeMissing(kind, std::move(missing)) << '\n';
        }
    }
    list->setSortKeys(sortKeys);
    list->setMode(options.mode);
    // The order is fixed: the name first, then parts 1 to 4. An option that was not given becomes
    // an empty text.
    list->setSearchTexts({options.name.value_or(""), options.part1.value_or(""), options.part2.value_or(""),
                          options.part3.value_or(""), options.part4.value_or("")});
    // Worked out after the list is fully set up. The JSON writer and the lines below the table use
    // it; the CSV branch does not.
    const lists::Users users = list->users(options.viaLiveSets);

    if (options.json) {
        lists::writeJson(*list, users, out, options.users);
    } else if (options.csv) {
        if (terminal) {
            // Line by line, the line ends kept: nothing in a name acts on the terminal.
            lists::writeCsv(*list, [&](std::string_view line) { out << printable(line) << "\r\n"; }, options.users);
        } else {
            lists::writeCsv(*list, out, options.users);
        }
    } else {
        printTable(*list, out, colour, options.users);
        const document::Document& document = *list->document();
        // With nothing selected the used-by lines are left out altogether, so a "none" there means
        // that the selected records have no such users.
        if (!document.selectedRegistrations.empty() || !document.selectedLiveSets.empty() ||
            !document.selectedTones.empty()) {
            if (options.kind != svd::RecordKind::registration) {
                out << "\nUsed by registrations: " << joinNumbers(lists::orderNrsOf(users.registrations)) << '\n';
            }
            // Only tones get this second line; a live set list shows registrations alone, and a
            // registration list shows neither.
            if (options.kind == svd::RecordKind::tone) {
                out << "Used by live sets:     " << joinNumbers(lists::orderNrsOf(users.liveSets)) << '\n';
            }
        }
    }
    return 0;
}

}  // namespace cli
