#include "cli/DiffCommand.h"

#include <filesystem>
#include <memory>

#include "cli/FileArguments.h"
#include "cli/JsonDump.h"
#include "cli/TerminalText.h"
#include "compare/BackupComparison.h"
#include "svd/RecordSchema.h"

namespace cli {

namespace {

using compare::SlotChange;
using lists::JsonWriter;

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The record as `dump --json` shows it, without its used-by lists: those
// describe the rest of the file, not the slot.
void writeRecord(JsonWriter& json, const svd::SVDRegistration& reg) {
    writeRecordJson(json, reg, reg.svdFile().fileFormat());
}
void writeRecord(JsonWriter& json, const svd::SVDLiveSet& liveSet) {
    writeRecordJson(json, liveSet, RecordUsers::leftOut);
}
void writeRecord(JsonWriter& json, const svd::SVDTone& tone) { writeRecordJson(json, tone, RecordUsers::leftOut); }

template <typename Record>
void writeRecordOrNull(JsonWriter& json, const Record* record) {
    if (record != nullptr) {
        writeRecord(json, *record);
    } else {
        json.null();
    }
}

// The slots of one kind, each written and flushed as it comes.
template <typename Record>
void writeSlots(JsonWriter& json, std::string_view key, const std::vector<compare::SlotComparison<Record>>& slots) {
    json.key(key);
    json.beginArray();
    for (const auto& slot : slots) {
        json.beginObject();
        json.key("after");
        writeRecordOrNull(json, slot.after);
        json.key("before");
        writeRecordOrNull(json, slot.before);
        json.key("change");
        json.value(compare::changeName(slot.change));
        json.key("movedFrom");
        if (slot.movedFrom) {
            json.value(*slot.movedFrom);
        } else {
            json.null();
        }
        json.key("orderNr");
        json.value(slot.orderNr);
        json.endObject();
        json.flushIfFull();
        if (json.failed()) {
            return;
        }
    }
    json.endArray();
}

void writeFile(JsonWriter& json, std::string_view key, const svd::SVDFile& file, const std::string& path) {
    json.key(key);
    json.beginObject();
    json.key("fileName");
    json.value(fileNameOf(path));
    json.key("format");
    json.value(svd::caseName(file.fileFormat()));
    json.key("truncated");
    json.boolean(file.isTruncated());
    json.endObject();
}

// The whole comparison, keys in sorted order as every JSON output has them.
void writeDiffJson(const svd::SVDFile& a, const std::string& pathA, const svd::SVDFile& b, const std::string& pathB,
                   const compare::BackupComparison& comparison, std::ostream& out) {
    JsonWriter json(out);
    json.beginObject();
    writeFile(json, "a", a, pathA);
    writeFile(json, "b", b, pathB);
    writeSlots(json, "liveSets", comparison.liveSets);
    writeSlots(json, "registrations", comparison.registrations);
    writeSlots(json, "tones", comparison.tones);
    json.endObject();
    json.newline();
}

std::string_view changeColour(SlotChange change) {
    switch (change) {
    case SlotChange::added: return ansi::green;
    case SlotChange::removed: return ansi::red;
    case SlotChange::renamed: return ansi::cyan;
    case SlotChange::edited: return ansi::yellow;
    case SlotChange::replaced: return ansi::purple;
    case SlotChange::unchanged: break;
    }
    return {};
}

// Every name diff prints goes through here. The name is its own: an
// unqualified `quoted` with a std::string_view argument finds std::quoted,
// which leaves control characters as they are.
std::string shownName(std::optional<std::string_view> name) {
    // A part the file does not have, as the lists show it.
    return name ? '"' + printable(*name) + '"' : std::string("NOT USED");
}

template <typename Record>
void printSummary(std::string_view label, const std::vector<compare::SlotComparison<Record>>& slots,
                  std::ostream& out) {
    const compare::ChangeCounts counts = compare::countChanges(slots);
    out << label << counts.added << " added, " << counts.removed << " removed, " << counts.renamed << " renamed, "
        << counts.edited << " edited, " << counts.replaced << " replaced, " << counts.moved << " moved\n";
}

// `tone 12  edited  "Fat Saw Lead"`, `live set 7  replaced  "Pads" -> "Strings" (moved from 9)`,
// then the parts whose names changed.
template <typename Record>
void printSlots(const std::vector<compare::SlotComparison<Record>>& slots, std::ostream& out, bool colour) {
    using Schema = svd::Schema<Record>;
    const std::string_view kind = svd::kindInfo(Schema::kind).singular;
    for (const auto& slot : slots) {
        out << kind << ' ' << slot.orderNr << "  " << coloured(compare::changeName(slot.change),
                                                                changeColour(slot.change), colour)
            << "  ";
        if (slot.before == nullptr || slot.after == nullptr || slot.change == SlotChange::edited) {
            out << shownName(Schema::name(slot.after != nullptr ? *slot.after : *slot.before));
        } else {
            out << shownName(Schema::name(*slot.before)) << " -> " << shownName(Schema::name(*slot.after));
        }
        if (slot.movedFrom) {
            out << " (moved from " << *slot.movedFrom << ')';
        }
        out << '\n';
        for (const compare::PartNameChange& part : slot.partChanges) {
            out << "  " << compare::partLabel(Schema::kind, part.part) << ": " << shownName(part.before) << " -> "
                << shownName(part.after) << '\n';
        }
    }
}

}  // namespace

void setUpDiffCommand(CLI::App& app, DiffOptions& options, Completions& completions) {
    CLI::App* diff = app.add_subcommand("diff", "Compare two backups slot by slot: what was added, removed, "
                                                "renamed, edited or replaced.");
    diff->footer("Exit status: 0 when the records are identical, 3 when they differ, 1 when a file cannot be read "
                 "or is not a backup, 2 for a usage error.");
    diff->add_flag("--json", options.json, "Print JSON");
    backups(diff->add_option("A", options.pathA, "The earlier backup"), completions)->required();
    backups(diff->add_option("B", options.pathB, "The later backup"), completions)->required();
}

int runDiffCommand(const DiffOptions& options, std::ostream& out, std::ostream& err, bool colour) {
    // Both files are read, so that each one that fails is named.
    const std::unique_ptr<const svd::SVDFile> a = loadOrReport(options.pathA, err);
    const std::unique_ptr<const svd::SVDFile> b = loadOrReport(options.pathB, err);
    if (!a || !b) {
        return exitInvalidFile;
    }
    return writeDiff(*a, options.pathA, *b, options.pathB, options.json, out, colour) ? exitDiffer : 0;
}

bool writeDiff(const svd::SVDFile& a, const std::string& pathA, const svd::SVDFile& b, const std::string& pathB,
               bool json, std::ostream& out, bool colour) {
    const compare::BackupComparison comparison = compare::compareBackups(a, b);
    if (json) {
        writeDiffJson(a, pathA, b, pathB, comparison, out);
    } else {
        for (const auto& [file, path] : {std::pair{&a, &pathA}, std::pair{&b, &pathB}}) {
            if (file->isTruncated()) {
                out << printable(fileNameOf(*path)) << " ends early: only its whole records are compared\n";
            }
        }
        printSummary("registrations: ", comparison.registrations, out);
        printSummary("live sets:     ", comparison.liveSets, out);
        printSummary("tones:         ", comparison.tones, out);
        if (!comparison.identical()) {
            out << '\n';
        }
        printSlots(comparison.registrations, out, colour);
        printSlots(comparison.liveSets, out, colour);
        printSlots(comparison.tones, out, colour);
    }
    return !comparison.identical();
}

}  // namespace cli
