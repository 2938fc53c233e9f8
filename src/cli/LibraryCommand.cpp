/*
 * Provides the `library` subcommand, which keeps an index of many backups and searches it.
 * setUpLibraryCommand registers add, scan, remove, list and search and stores their pointers in
 * the options; after the parse, runLibraryCommand asks those pointers which one was given, opens
 * the library for reading or writing and runs it. The parse must therefore come first, and the
 * CLI::App must still exist when the command runs. List, search and group results are printed as
 * text here or as JSON or CSV, and a LibraryError from any step ends in one message and a failure
 * status.
 */
#include "cli/LibraryCommand.h"
#include "cli/TerminalText.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/FileArguments.h"
#include "library/Library.h"
#include "library/ListAdapter.h"
#include "library/SearchOutput.h"
#include "lists/JsonWriter.h"
#include "lists/Vocabulary.h"

namespace cli {

namespace {

using library::appendNumber;
using lists::JsonWriter;

// Text output names a kind by its JSON key, so the word is the same in both forms.
std::string_view kindName(svd::RecordKind kind) { return svd::kindInfo(kind).jsonKey; }

// The words of the kinds and of the modes the library offers, as `svd-tool
// list` has them, in help order.
const std::vector<std::pair<std::string, svd::RecordKind>> kindsByOption = [] {
    // The lambda is called on the spot, so the table is built once, during static initialisation,
    // and stays constant afterwards.
    std::vector<std::pair<std::string, svd::RecordKind>> words;
    for (const svd::RecordKind kind : svd::allKinds) words.emplace_back(svd::kindInfo(kind).cliName, kind);
    return words;
}();
const std::vector<std::pair<std::string, lists::DependencyMode>> modesByOption = [] {
    std::vector<std::pair<std::string, lists::DependencyMode>> words;
    for (const lists::DependencyMode mode : lists::allModes) {
        // A mode the library does not offer stays out of the table, and so out of both the help
        // text and the words --mode accepts.
        if (library::offersMode(mode)) words.emplace_back(lists::modeInfo(mode).cliName, mode);
    }
    return words;
}();

// The value of a word the option's check admitted.
template <typename Value>
Value valueOf(const std::vector<std::pair<std::string, Value>>& table, const std::string& word) {
    // The result is dereferenced without a test for end(), so the word must be in the table. That
    // holds for a default value as well, which has not been through the option's check.
    return std::find_if(table.begin(), table.end(), [&](const auto& each) { return each.first == word; })->second;
}

// Only a count of exactly 1 takes the singular: "1 file", but "0 files".
std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

// A modification time as the list shows it: local time to the minute.
std::string localDate(std::int64_t ns) {
    // Integer division drops the fraction of a second: 1'500'000'000 ns becomes 1 s.
    const std::time_t seconds = static_cast<std::time_t>(ns / 1'000'000'000);
    std::tm parts{};
    // The question mark stays when the time cannot be converted, so the caller still has something
    // to print. With a four-digit year the pattern takes 16 characters, well within the array.
    char text[32] = "?";
    if (::localtime_r(&seconds, &parts) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

// Missing paths go to the error stream, one line each, while the totals go to the normal output; a
// script can read either without the other.
void printReport(const library::UpdateReport& report, std::ostream& out, std::ostream& err) {
    for (const std::string& path : report.missing) {
        err << "svd-tool: " << printable(path) << ": no such file or folder\n";
    }
    // With one new backup and twelve untouched files this reads "Indexed 1 backup, 12 files
    // unchanged, 0 forgotten."
    out << "Indexed " << plural(report.indexed, "backup", "backups") << ", "
        << plural(report.unchanged, "file", "files") << " unchanged, " << report.forgotten << " forgotten";
    if (report.problems != 0) {
        out << "; " << plural(report.problems, "file", "files") << " could not be indexed (see library list)";
    }
    out << ".\n";
}

int runList(library::Library& lib, bool asJson, std::ostream& out) {
    // The order of this list matters below: sameContentFirst is a position in it, so it must not
    // be sorted or filtered before use.
    const std::vector<library::Backup> backups = lib.backups();
    const std::vector<library::Problem> problems = lib.problems();
    if (asJson) {
        // The members of each group of identical backups, by its first.
        std::unordered_map<std::size_t, std::vector<std::size_t>> members;
        for (std::size_t i = 0; i < backups.size(); ++i) {
            // Backups without a twin are left out of the map. Positions are added in rising order,
            // so if 0, 2 and 5 are identical and the first is 0, the map holds 0 -> {0, 2, 5}.
            if (backups[i].sameContentCount > 1) members[backups[i].sameContentFirst].push_back(i);
        }
        // Keys in sorted order, as every JSON output has them.
        JsonWriter json(out);
        json.beginObject();
        json.key("backups");
        json.beginArray();
        for (std::size_t i = 0; i < backups.size(); ++i) {
            const library::Backup& backup = backups[i];
            json.beginObject();
            json.key("file");
            json.value(backup.path);
            json.key("liveSets");
            json.value(backup.liveSets);
            json.key("model");
            json.value(backup.model);
            json.key("registrations");
            json.value(backup.registrations);
            json.key("sameContentAs");
            json.beginArray();
            // Every other member, as published; the group itself is held once.
            if (backup.sameContentCount > 1) {
                // The entry exists already, since the loop above added this backup under the same
                // condition. In the example above, backup 2 lists the paths of 0 and 5.
                for (const std::size_t other : members[backup.sameContentFirst]) {
                    if (other != i) json.value(backups[other].path);
                }
            }
            json.endArray();
            json.key("tones");
            json.value(backup.tones);
            json.key("truncated");
            json.boolean(backup.truncated);
            json.endObject();
            // Checked after each backup, so the text held in memory does not grow with the length
            // of the list.
            json.flushIfFull();
        }
        json.endArray();
        json.key("notIndexed");
        json.beginArray();
        for (const library::Problem& problem : problems) {
            json.beginObject();
            json.key("file");
            json.value(problem.path);
            json.key("reason");
            json.value(problem.reason);
            json.endObject();
            json.flushIfFull();
        }
        json.endArray();
        json.endObject();
        json.newline();
        return 0;
    }
    for (std::size_t i = 0; i < backups.size(); ++i) {
        const library::Backup& backup = backups[i];
        out << printable(backup.path) << "\n  " << localDate(backup.mtimeNs) << ", " << backup.model << ", "
            << backup.registrations << " registrations, " << backup.liveSets << " live sets, " << backup.tones
            << " tones" << (backup.truncated ? ", truncated" : "") << '\n';
        if (backup.sameContentCount > 1) {
            // The count includes this backup itself, hence the minus one: a group of three reads
            // "2 other backups".
            out << "  same content as " << plural(backup.sameContentCount - 1, "other backup", "other backups");
            // The first of a group does not point to itself; the others name it, so that a reader
            // can find the group from any member.
            if (backup.sameContentFirst != i) out << ", the first " << printable(backups[backup.sameContentFirst].path);
            out << '\n';
        }
    }
    if (!problems.empty()) {
        // The empty line separates the two sections and is left out when no backup was printed
        // above.
        out << (backups.empty() ? "" : "\n") << "Not indexed:\n";
        for (const library::Problem& problem : problems) {
            out << "  " << printable(problem.path) << ": " << problem.reason << '\n';
        }
    }
    return 0;
}

// Declared ahead because runSearch uses it before its definition.
library::SearchQuery queryOf(const LibraryOptions& options);

int runSearch(library::Library& lib, const LibraryOptions& options, std::ostream& out) {
    const library::SearchQuery query = queryOf(options);
    // JSON and CSV are written by the library module; only the text form is made here.
    if (options.json || options.csv) {
        library::writeResults(lib, query, options.json ? library::OutputFormat::json : library::OutputFormat::csv, out);
        return 0;
    }
    // A part that is absent shows as a dash, whereas one with an empty name shows as nothing
    // between the bars.
    const auto text = [](const std::optional<std::string_view>& part) {
        return part ? printable(*part) : std::string("-");
    };
    // Results are gathered in a buffer written out in large pieces: a search
    // may have hundreds of thousands of them.
    std::string buffer;
    constexpr std::size_t bufferSize = 1 << 16;
    // The extra 4096 bytes hold the result that crosses the limit, so the buffer usually keeps its
    // first allocation.
    buffer.reserve(bufferSize + 4096);
    const auto spill = [&out, &buffer] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    // Each result is copied into the buffer as text before the callback returns, so no view into
    // it is kept. A line has the form: file, kind, number, name, then the parts as [first | - |
    // third].
    lib.searchViews(query, [&](const library::SearchResultView& result) {
        buffer += printable(result.file);
        buffer += "  ";
        buffer += kindName(result.kind);
        buffer += "  ";
        appendNumber(buffer, result.orderNr);
        buffer += "  ";
        buffer += printable(result.name);
        buffer += "  [";
        for (std::size_t p = 0; p < result.parts.size(); ++p) {
            buffer += p == 0 ? "" : " | ";
            buffer += text(result.parts[p]);
        }
        buffer += "]\n";
        if (buffer.size() >= bufferSize) spill();
    });
    // Writes what is left below the limit; a short search is printed entirely by this call.
    spill();
    return 0;
}

library::SearchQuery queryOf(const LibraryOptions& options) {
    library::SearchQuery query;
    // Without --kind the query keeps its default, which the option's help describes as all three
    // kinds.
    if (options.kind) query.kind = valueOf(kindsByOption, *options.kind);
    query.name = options.name;
    query.part = options.part;
    query.mode = valueOf(modesByOption, options.mode);
    return query;
}

// One entry per distinct record, with the backups that hold it.
int runGroups(library::Library& lib, const LibraryOptions& options, std::ostream& out) {
    const library::SearchQuery query = queryOf(options);
    if (options.json || options.csv) {
        library::writeGroups(lib, query, options.json ? library::OutputFormat::json : library::OutputFormat::csv, out);
        return 0;
    }
    std::string buffer;
    constexpr std::size_t bufferSize = 1 << 16;
    const auto spill = [&out, &buffer] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    // Each group becomes a heading with its kind, name, parts, number of backups and time span,
    // followed by an indented line per slot that holds the record.
    lib.searchGroups(query, [&](const library::RecordGroup& group) {
        buffer += kindName(group.kind);
        buffer += "  ";
        buffer += printable(group.name);
        buffer += "  [";
        for (std::size_t p = 0; p < group.parts.size(); ++p) {
            buffer += p == 0 ? "" : " | ";
            buffer += group.parts[p] ? printable(*group.parts[p]) : std::string("-");
        }
        buffer += "]  in " + plural(group.backups, "backup", "backups") + ", " + localDate(group.earliestNs);
        // A single time is printed when both ends are the same, as for a record found in one
        // backup.
        if (group.latestNs != group.earliestNs) buffer += " to " + localDate(group.latestNs);
        buffer += '\n';
        // This asks the library again while searchGroups is still running, so a change there must
        // keep such nested calls working. Passing the same query applies its conditions to the
        // slots too.
        for (const library::RecordSlot& slot : lib.slotsOf(group.record, query)) {
            buffer += "    " + printable(slot.file) + "  ";
            appendNumber(buffer, slot.orderNr);
            buffer += '\n';
        }
        // The limit is tested after a whole group, so one record held by many backups can take the
        // buffer past it.
        if (buffer.size() >= bufferSize) spill();
    });
    spill();
    return 0;
}

}  // namespace

void setUpLibraryCommand(CLI::App& app, LibraryOptions& options, Completions& completions) {
    CLI::App* library = app.add_subcommand("library", "Index many backups and search them all at once.");
    // Exactly one subcommand is demanded, which runLibraryCommand relies on when it treats its
    // last branches as search.
    library->require_subcommand(1);
    // Each subcommand gets its own --db option, but all of them write to the same field, so the
    // running code need not know which one was used.
    const auto withDb = [&options, &completions](CLI::App* command) {
        ValueCompletion file;
        file.type = ValueCompletion::Type::files;
        CLI::Option* db = command->add_option("--db", options.db,
                                              "The library file (default: $XDG_DATA_HOME/svd-browser/library.sqlite)");
        // A validator returns an empty string for success and a message for failure. An empty path
        // has to be refused because an empty `db` means the default library later on, and `--db
        // ""` would silently open that one.
        db->check(CLI::Validator(
            [](const std::string& value) { return value.empty() ? std::string("the library file must be named") : std::string(); },
            "PATH", "not empty"));
        completions.set(db, std::move(file));
        return command;
    };
    // The pointers belong to the CLI::App; the options only borrow them, to ask after the parse
    // which subcommand was given.
    options.add = withDb(library->add_subcommand("add", "Index backups; folders are searched for .svd files."));
    backups(options.add->add_option("PATH", options.paths, "Backup files or folders"), completions)->required();
    options.scan = withDb(library->add_subcommand(
        "scan", "Re-index changed backups, add new ones under the added folders, forget the gone ones."));
    options.remove = withDb(library->add_subcommand("remove", "Forget backups, or every backup under a folder."));
    // Shares `paths` with add, which cannot clash because only one subcommand is parsed. The same
    // goes for the `json` flag of list and search.
    backups(options.remove->add_option("PATH", options.paths, "Backup files or folders"), completions)->required();
    options.list = withDb(library->add_subcommand("list", "Show the indexed backups and the files not indexed."));
    options.list->add_flag("--json", options.json, "Print JSON");
    options.search = withDb(library->add_subcommand("search", "Find records in every indexed backup."));
    // The help text and the accepted words come from the same table, so they cannot drift apart.
    oneOf(options.search->add_option("--kind", options.kind,
                                     wordsText(wordsOf(kindsByOption)) + " (default: all three)"),
          wordsOf(kindsByOption), completions);
    options.search->add_option("--name", options.name, "Every word occurs in the record's name");
    options.search->add_option("--part", options.part, "Every word occurs in one of the record's part names");
    oneOf(options.search->add_option("--mode", options.mode, wordsText(wordsOf(modesByOption)) + " (default all)"),
          wordsOf(modesByOption), completions);
    // JSON and CSV exclude each other, but --group goes with either: runGroups has its own output
    // for both.
    CLI::Option* json = options.search->add_flag("--json", options.json, "Print JSON");
    options.search->add_flag("--csv", options.csv, "Print CSV")->excludes(json);
    options.search->add_flag("--group", options.group,
                             "One entry per distinct record, with the backups that hold it");
}

int runLibraryCommand(const LibraryOptions& options, std::ostream& out, std::ostream& err) {
    int status = 0;
    try {
        // Listing and searching read the library and never make one.
        const bool reads = options.list->parsed() || options.search->parsed();
        // Opened inside the try block, so a library that cannot be opened is reported like any
        // later failure. An empty `db` means the option was not given.
        library::Library lib(options.db.empty() ? library::defaultLibraryPath() : std::filesystem::path(options.db),
                             reads ? library::Library::Access::read : library::Library::Access::write);
        std::vector<std::filesystem::path> paths(options.paths.begin(), options.paths.end());
        if (options.add->parsed()) {
            const library::UpdateReport report = lib.add(paths);
            printReport(report, out, err);
            // A path that does not exist makes the command fail even though the report is printed;
            // files that were found but could not be indexed are only mentioned in it and leave
            // the status at 0.
            status = report.missing.empty() ? 0 : exitInvalidFile;
        } else if (options.scan->parsed()) {
            printReport(lib.scan(), out, err);
        } else if (options.remove->parsed()) {
            // Counted first: a failure leaves no half line on the output.
            const std::size_t forgotten = lib.remove(paths);
            out << "Forgot " << plural(forgotten, "file", "files") << ".\n";
        } else if (options.list->parsed()) {
            status = runList(lib, options.json, out);
        } else if (options.group) {
            status = runGroups(lib, options, out);
        } else {
            status = runSearch(lib, options, out);
        }
    } catch (const library::LibraryError& e) {
        // The message names the library file, as typed.
        err << "svd-tool: " << printable(e.what()) << '\n';
        return exitInvalidFile;
    }
    // Output that could not be written is reported once, for every command.
    return status;
}

}  // namespace cli
