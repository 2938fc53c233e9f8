/*
 * Builds the whole command line, parses it and runs the one command it names. runTool is the outer
 * shell that turns exceptions into a message and a status; runCommand inside it declares the
 * subcommands, dispatches on the one parsed, and passes the status through checkWritten. The
 * option structs and the completion table are locals of runCommand, filled by set-up and parsing
 * before a command reads them. Data goes to `out` and messages to `err`.
 */
#include "cli/Tool.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <vector>
#include <system_error>

#include <CLI/CLI.hpp>

#include "cli/Completion.h"
#include "cli/DiffCommand.h"
#include "cli/FileArguments.h"
#include "lists/JsonDump.h"
#include "cli/LibraryCommand.h"
#include "cli/ListCommand.h"
#include "cli/TerminalText.h"

namespace cli {

namespace {

std::string modelName(svd::SVDFileFormat format) {
    switch (format) {
    case svd::SVDFileFormat::jupiter80: return "JUPITER-80";
    case svd::SVDFileFormat::jupiter50: return "JUPITER-50";
    case svd::SVDFileFormat::unknown: break;
    }
    return "unknown model";
}

// The count shown is that of the records actually decoded; the file's own figure is added only
// when it differs, as in "12 (the file announces 20)".
void printCount(std::ostream& out, const char* label, std::size_t decoded, std::int64_t announced) {
    out << label << decoded;
    if (static_cast<std::int64_t>(decoded) != announced) {
        out << " (the file announces " << announced << ")";
    }
    out << '\n';
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

int runInfo(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto file = loadOrReport(path, err);
    if (!file) {
        return exitInvalidFile;
    }
    out << "File:           " << printable(fileName(path)) << '\n'
        << "Model:          " << modelName(file->fileFormat()) << '\n'
        << "Header offset:  " << file->headerOffset() << '\n';
    printCount(out, "Registrations:  ", file->registrations().size(), file->nrOfRegs());
    printCount(out, "Live sets:      ", file->liveSets().size(), file->nrOfLives());
    printCount(out, "Tones:          ", file->tones().size(), file->nrOfTones());
    // Binds a reference to the optional and tests it in one step; a file that was not cut short
    // prints no line here.
    if (const auto& truncation = file->truncation()) {
        out << "Truncated:      yes, " << svd::toEnglish(svd::describeTruncation(*truncation)) << "; only whole records are shown\n";
    }
    return 0;
}

int runDump(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto file = loadOrReport(path, err);
    if (!file) {
        return exitInvalidFile;
    }
    // The JSON gets the bare file name without printable's escapes, unlike the text that runInfo
    // prints for people.
    lists::writeDumpJson(*file, fileName(path), out);
    return 0;
}

// Output is buffered, so a full disk or a closed pipe may only show when it
// is flushed; every command's output is checked here, once, at the end.
// The reason is errno as the failed write left it (runTool clears it first).
int checkWritten(int status, std::ostream& out, std::ostream& err) {
    if (!out.fail()) {
        // Cleared only while the stream is still good, so that a failing flush cannot be explained
        // by an older error. If a write failed earlier, its errno is left alone.
        errno = 0;
        out.flush();
    }
    if (!out.fail()) {
        return status;
    }
    const int error = errno;
    // A stream can fail without the system setting errno, and strerror(0) would then describe a
    // success.
    err << "svd-tool: write error: " << (error != 0 ? std::strerror(error) : "the output could not be written")
        << '\n';
    // Replaces the command's own status: incomplete output counts as a failure even when the
    // command succeeded.
    return exitWriteError;
}

const std::vector<std::string> colourChoices = {"auto", "always", "never"};

// Whether `error` says the system had no room for what was asked: a thread
// or a lock that could not be made for want of memory.
bool outOfResources(const std::system_error& error) {
    return error.code() == std::errc::resource_unavailable_try_again || error.code() == std::errc::not_enough_memory;
}

// Declared ahead because runTool calls it and its body comes later, in the same unnamed namespace.
int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool colour, bool terminal);

}  // namespace

bool wantsColour(bool isTerminal, const char* noColor, const char* term) {
    // Setting NO_COLOR to an empty value counts as not setting it. The null tests come first
    // because getenv returns null for an unset variable.
    const bool noColorSet = noColor != nullptr && *noColor != '\0';
    const bool dumb = term != nullptr && std::string_view(term) == "dumb";
    return isTerminal && !noColorSet && !dumb;
}

// Every failure leaves as one line and status 1: no exception gets past here,
// whichever command, thread or allocation it came from.
int runTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool colour, bool terminal) {
    // The reason is escaped here, where a failure to escape it is caught too.
    const auto fail = [&err](std::string_view reason) {
        try {
            err << "svd-tool: " << printable(reason) << '\n' << std::flush;
        } catch (...) {
            // Reached when escaping ran out of memory or the stream threw. Clearing the error
            // state lets the second write be attempted, and its fixed text needs no string to be
            // built.
            err.clear();
            err << "svd-tool: not enough memory\n" << std::flush;
        }
        return exitInvalidFile;
    };
    try {
        return runCommand(argc, argv, out, err, colour, terminal);
    } catch (const std::bad_alloc&) {
        // The handlers go from specific to general. Both bad_alloc and system_error derive from
        // std::exception, so putting that one first would hide them.
        return fail("not enough memory");
    } catch (const std::system_error& error) {
        return fail(outOfResources(error) ? "not enough memory" : error.what());
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("unexpected error");
    }
}

namespace {

int runCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool colour, bool terminal) {
    errno = 0;
    CLI::App app{"Inspect Roland JUPITER-80/50 backup (.svd) files.", "svd-tool"};
    // Exactly one subcommand must be given; the final `else` of the dispatch below depends on it.
    app.require_subcommand(1);
    app.set_version_flag("--version", "svd-tool " SVD_TOOL_VERSION, "Print the version and exit");
    // CLI11's own messages read like ours: one line, the program's name first.
    // Set before the subcommands, which take it over.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "svd-tool: " + printable(e.what()) + " (see svd-tool --help)\n";
    });
    // Options of svd-tool itself are also taken after the command.
    app.fallthrough();

    // Each option with known values or file arguments registers itself here during set-up, and
    // writeCompletion reads the result together with `app`.
    Completions completions;
    std::string colourChoice = "auto";
    oneOf(app.add_option("--color", colourChoice,
                         "Colour the output: auto (on a terminal, unless NO_COLOR is set or TERM is dumb), always "
                         "or never"),
          colourChoices, completions);
    std::string infoPath;
    CLI::App* info = app.add_subcommand("info", "Show the model, header offset and record counts of a file.");
    backups(info->add_option("FILE", infoPath, "The backup file"), completions)->required();

    std::string dumpPath;
    bool json = false;
    CLI::App* dump = app.add_subcommand("dump", "Print every decoded record with its links.");
    dump->add_flag("--json", json, "Print JSON (the only format so far, and the default)");
    backups(dump->add_option("FILE", dumpPath, "The backup file"), completions)->required();

    ListOptions listOptions;
    setUpListCommand(app, listOptions, completions);
    DiffOptions diffOptions;
    setUpDiffCommand(app, diffOptions, completions);
    LibraryOptions libraryOptions;
    setUpLibraryCommand(app, libraryOptions, completions);

    std::string shell;
    CLI::App* completion =
        app.add_subcommand("completion", "Print the shell completion script for svd-tool: bash, zsh or fish.");
    oneOf(completion->add_option("SHELL", shell, wordsText(completionShells)), completionShells, completions)
        ->required();

    // A first word that names no command is a mistyped command, not a file.
    if (argc > 1 && argv[1][0] != '-') {
        const std::string_view command = argv[1];
        bool known = false;
        std::string commands;
        // Passing an empty filter makes CLI11 return every declared subcommand; the call without
        // an argument returns those already parsed, and nothing is parsed yet. The names are
        // gathered even after a match, for the message.
        for (const CLI::App* sub : app.get_subcommands({})) {
            known = known || sub->get_name() == command;
            commands += (commands.empty() ? "" : ", ") + sub->get_name();
        }
        if (!known) {
            err << "svd-tool: unknown command \"" << printable(command) << "\" (commands: " << commands
                << "; see svd-tool --help)\n";
            return exitUsage;
        }
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests reach us as exceptions but are successes: exit prints the text
        // to `out` and returns 0. The text is still output, so its writing is checked like any
        // other.
        return checkWritten(app.exit(e, out, err), out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return checkWritten(app.exit(e, out, err), out, err);
    } catch (const CLI::CallForVersion& e) {
        return checkWritten(app.exit(e, out, err), out, err);
    } catch (const CLI::ParseError& e) {
        // exit is called for the message it prints. Its return value is a CLI11 error code, which
        // is dropped in favour of this tool's usage status.
        app.exit(e, out, err);
        return exitUsage;
    }
    // With "auto" the caller's decision stands; "always" and "never" override it, even when `out`
    // is not a terminal.
    if (colourChoice != "auto") {
        colour = colourChoice == "always";
    }
    int status = 0;
    if (info->parsed()) {
        status = runInfo(infoPath, out, err);
    } else if (app.got_subcommand("list")) {
        status = runListCommand(listOptions, out, err, colour, terminal);
    } else if (app.got_subcommand("diff")) {
        status = runDiffCommand(diffOptions, out, err, colour);
    } else if (app.got_subcommand("library")) {
        status = runLibraryCommand(libraryOptions, out, err);
    } else if (completion->parsed()) {
        // Sets no status, so it stays 0 unless checkWritten finds a write error.
        writeCompletion(app, completions, shell, out);
    } else {
        // A successful parse guarantees one subcommand, and the others are ruled out above, so
        // this is `dump`.
        status = runDump(dumpPath, out, err);
    }
    return checkWritten(status, out, err);
}

}  // namespace

}  // namespace cli
