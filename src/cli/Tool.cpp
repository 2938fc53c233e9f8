#include "cli/Tool.h"

#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

#include "cli/DiffCommand.h"
#include "cli/JsonDump.h"
#include "cli/LibraryCommand.h"
#include "cli/ListCommand.h"
#include "cli/FileArguments.h"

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

void printCount(std::ostream& out, const char* label, std::size_t decoded, std::int64_t announced) {
    out << label << decoded;
    if (static_cast<std::int64_t>(decoded) != announced) {
        out << " (the file announces " << announced << ")";
    }
    out << '\n';
}

int runInfo(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto file = loadOrReport(path, err);
    if (!file) {
        return exitInvalidFile;
    }
    out << "File:           " << std::filesystem::path(path).filename().string() << '\n'
        << "Model:          " << modelName(file->fileFormat()) << '\n'
        << "Header offset:  " << file->headerOffset() << '\n';
    printCount(out, "Registrations:  ", file->registrations().size(), file->nrOfRegs());
    printCount(out, "Live sets:      ", file->liveSets().size(), file->nrOfLives());
    printCount(out, "Tones:          ", file->tones().size(), file->nrOfTones());
    if (file->isTruncated()) {
        out << "Truncated:      yes, the file ends before its last record; only whole records are shown\n";
    }
    return 0;
}

int runDump(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto file = loadOrReport(path, err);
    if (!file) {
        return exitInvalidFile;
    }
    out << serialize(dumpJson(*file, std::filesystem::path(path).filename().string()), 2) << '\n';
    return 0;
}

}  // namespace

int runTool(int argc, const char* const* argv, std::ostream& out, std::ostream& err, bool colour) {
    CLI::App app{"Inspect Roland JUPITER-80/50 backup (.svd) files.", "svd-tool"};
    app.require_subcommand(1);

    std::string infoPath;
    CLI::App* info = app.add_subcommand("info", "Show the model, header offset and record counts of a file.");
    info->add_option("FILE", infoPath, "The backup file")->required();

    std::string dumpPath;
    bool json = false;
    CLI::App* dump = app.add_subcommand("dump", "Print every decoded record with its links.");
    dump->add_flag("--json", json, "Print JSON (the only format so far, and the default)");
    dump->add_option("FILE", dumpPath, "The backup file")->required();

    ListOptions listOptions;
    setUpListCommand(app, listOptions);
    DiffOptions diffOptions;
    setUpDiffCommand(app, diffOptions);
    LibraryOptions libraryOptions;
    setUpLibraryCommand(app, libraryOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return exitUsage;
    }
    if (info->parsed()) {
        return runInfo(infoPath, out, err);
    }
    if (app.got_subcommand("list")) {
        return runListCommand(listOptions, out, err, colour);
    }
    if (app.got_subcommand("diff")) {
        return runDiffCommand(diffOptions, out, err, colour);
    }
    if (app.got_subcommand("library")) {
        return runLibraryCommand(libraryOptions, out, err);
    }
    return runDump(dumpPath, out, err);
}

}  // namespace cli
