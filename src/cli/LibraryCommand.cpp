#include "cli/LibraryCommand.h"
#include "cli/TerminalText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <utility>
#include <vector>

#include "cli/FileArguments.h"
#include "library/Library.h"
#include "library/ListAdapter.h"
#include "lists/JsonWriter.h"
#include "lists/Vocabulary.h"

namespace cli {

namespace {

using lists::appendJsonString;
using lists::JsonWriter;
using namespace std::string_view_literals;

std::string_view kindName(svd::RecordKind kind) { return svd::kindInfo(kind).jsonKey; }

// The words of the kinds and of the modes the library offers, as `svd-tool
// list` has them, in help order.
const std::vector<std::pair<std::string, svd::RecordKind>> kindsByOption = [] {
    std::vector<std::pair<std::string, svd::RecordKind>> words;
    for (const svd::RecordKind kind : svd::allKinds) words.emplace_back(svd::kindInfo(kind).cliName, kind);
    return words;
}();
const std::vector<std::pair<std::string, lists::DependencyMode>> modesByOption = [] {
    std::vector<std::pair<std::string, lists::DependencyMode>> words;
    for (const lists::DependencyMode mode : lists::allModes) {
        if (library::offersMode(mode)) words.emplace_back(lists::modeInfo(mode).cliName, mode);
    }
    return words;
}();

// The value of a word the option's check admitted.
template <typename Value>
Value valueOf(const std::vector<std::pair<std::string, Value>>& table, const std::string& word) {
    return std::find_if(table.begin(), table.end(), [&](const auto& each) { return each.first == word; })->second;
}

void appendNumber(std::string& out, std::int64_t value) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

std::string plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

void printReport(const library::UpdateReport& report, std::ostream& out, std::ostream& err) {
    for (const std::string& path : report.missing) {
        err << "svd-tool: " << printable(path) << ": no such file or folder\n";
    }
    out << "Indexed " << plural(report.indexed, "backup", "backups") << ", "
        << plural(report.unchanged, "file", "files") << " unchanged, " << report.forgotten << " forgotten";
    if (report.problems != 0) {
        out << "; " << plural(report.problems, "file", "files") << " could not be indexed (see library list)";
    }
    out << ".\n";
}

int runList(library::Library& lib, bool asJson, std::ostream& out) {
    const std::vector<library::Backup> backups = lib.backups();
    const std::vector<library::Problem> problems = lib.problems();
    if (asJson) {
        // Keys in sorted order, as every JSON output has them.
        JsonWriter json(out);
        json.beginObject();
        json.key("backups");
        json.beginArray();
        for (const library::Backup& backup : backups) {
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
            for (const std::string& other : backup.sameContentAs) {
                json.value(other);
            }
            json.endArray();
            json.key("tones");
            json.value(backup.tones);
            json.key("truncated");
            json.boolean(backup.truncated);
            json.endObject();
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
    for (const library::Backup& backup : backups) {
        out << printable(backup.path) << "\n  " << backup.model << ", " << backup.registrations << " registrations, "
            << backup.liveSets << " live sets, " << backup.tones << " tones" << (backup.truncated ? ", truncated" : "")
            << '\n';
        for (const std::string& other : backup.sameContentAs) {
            out << "  same content as " << printable(other) << '\n';
        }
    }
    if (!problems.empty()) {
        out << (backups.empty() ? "" : "\n") << "Not indexed:\n";
        for (const library::Problem& problem : problems) {
            out << "  " << printable(problem.path) << ": " << problem.reason << '\n';
        }
    }
    return 0;
}

int runSearch(library::Library& lib, const LibraryOptions& options, std::ostream& out) {
    library::SearchQuery query;
    if (options.kind) query.kind = valueOf(kindsByOption, *options.kind);
    query.name = options.name;
    query.part = options.part;
    query.mode = valueOf(modesByOption, options.mode);
    const auto text = [](const std::optional<std::string_view>& part) {
        return part ? printable(*part) : std::string("-");
    };
    std::size_t count = 0;
    // Results are gathered in a buffer written out in large pieces: a search
    // may have hundreds of thousands of them.
    std::string buffer;
    constexpr std::size_t bufferSize = 1 << 16;
    buffer.reserve(bufferSize + 4096);
    const auto spill = [&out, &buffer] {
        out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    };
    // What the results of one file and kind start with, made once for them.
    std::string file;
    std::optional<svd::RecordKind> kind;
    std::string start;
    if (options.json) {
        // One result per line, written as it is found.
        buffer += "{\"results\": [";
    }
    lib.searchViews(query, [&](const library::SearchResultView& result) {
        if (options.json) {
            // Keys in the order of the documented contract.
            if (result.file != file || result.kind != kind) {
                file = result.file;
                kind = result.kind;
                start = "\n  {\"file\":";
                appendJsonString(start, file);
                start += ",\"kind\":\"";
                start += kindName(result.kind);
                start += "\",\"orderNr\":";
            }
            if (count != 0) buffer += ',';
            buffer += start;
            appendNumber(buffer, result.orderNr);
            buffer += ",\"name\":"sv;
            appendJsonString(buffer, result.name);
            buffer += ",\"parts\":["sv;
            for (std::size_t p = 0; p < result.parts.size(); ++p) {
                if (p != 0) buffer += ',';
                if (result.parts[p]) {
                    appendJsonString(buffer, *result.parts[p]);
                } else {
                    buffer += "null"sv;
                }
            }
            buffer += "]}"sv;
        } else {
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
        }
        ++count;
        if (buffer.size() >= bufferSize) spill();
    });
    if (options.json) {
        buffer += count == 0 ? "]}\n" : "\n]}\n";
    }
    spill();
    return 0;
}

}  // namespace

void setUpLibraryCommand(CLI::App& app, LibraryOptions& options, Completions& completions) {
    CLI::App* library = app.add_subcommand("library", "Index many backups and search them all at once.");
    library->require_subcommand(1);
    const auto withDb = [&options, &completions](CLI::App* command) {
        ValueCompletion file;
        file.type = ValueCompletion::Type::files;
        completions.set(command->add_option("--db", options.db,
                                            "The library file (default: $XDG_DATA_HOME/svd-browser/library.sqlite)"),
                        std::move(file));
        return command;
    };
    options.add = withDb(library->add_subcommand("add", "Index backups; folders are searched for .svd files."));
    backups(options.add->add_option("PATH", options.paths, "Backup files or folders"), completions)->required();
    options.scan = withDb(library->add_subcommand(
        "scan", "Re-index changed backups, add new ones under the added folders, forget the gone ones."));
    options.remove = withDb(library->add_subcommand("remove", "Forget backups, or every backup under a folder."));
    backups(options.remove->add_option("PATH", options.paths, "Backup files or folders"), completions)->required();
    options.list = withDb(library->add_subcommand("list", "Show the indexed backups and the files not indexed."));
    options.list->add_flag("--json", options.json, "Print JSON");
    options.search = withDb(library->add_subcommand("search", "Find records in every indexed backup."));
    oneOf(options.search->add_option("--kind", options.kind,
                                     wordsText(wordsOf(kindsByOption)) + " (default: all three)"),
          wordsOf(kindsByOption), completions);
    options.search->add_option("--name", options.name, "Every word occurs in the record's name");
    options.search->add_option("--part", options.part, "Every word occurs in one of the record's part names");
    oneOf(options.search->add_option("--mode", options.mode, wordsText(wordsOf(modesByOption)) + " (default all)"),
          wordsOf(modesByOption), completions);
    options.search->add_flag("--json", options.json, "Print JSON");
}

int runLibraryCommand(const LibraryOptions& options, std::ostream& out, std::ostream& err) {
    int status = 0;
    try {
        library::Library lib(options.db.empty() ? library::defaultLibraryPath() : std::filesystem::path(options.db));
        std::vector<std::filesystem::path> paths(options.paths.begin(), options.paths.end());
        if (options.add->parsed()) {
            const library::UpdateReport report = lib.add(paths);
            printReport(report, out, err);
            status = report.missing.empty() ? 0 : exitInvalidFile;
        } else if (options.scan->parsed()) {
            printReport(lib.scan(), out, err);
        } else if (options.remove->parsed()) {
            // Counted first: a failure leaves no half line on the output.
            const std::size_t forgotten = lib.remove(paths);
            out << "Forgot " << plural(forgotten, "file", "files") << ".\n";
        } else if (options.list->parsed()) {
            status = runList(lib, options.json, out);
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
