/*
 * Adds the `diff` subcommand to the command line and runs it: two backups are loaded, compared
 * once, and the result is written as text, JSON or CSV. Control goes from runDiffCommand, which
 * loads the files and picks the format, to writeDiff, which does the comparison and returns
 * whether anything differs; that answer becomes the exit status. In text form, three summary lines
 * come first and then one block per slot, through templates that take the names and labels from
 * the record's Schema. setUpDiffCommand must have filled the options through a parse before
 * runDiffCommand reads them.
 */
#include "cli/DiffCommand.h"

#include <filesystem>
#include <memory>
#include <tuple>

#include "cli/FileArguments.h"
#include "lists/DiffExport.h"
#include "lists/RecordCells.h"
#include "cli/TerminalText.h"
#include "compare/BackupComparison.h"
#include "svd/RecordSchema.h"

namespace cli {

namespace {

using compare::SlotChange;
using lists::diffFileName;

// Being past the end of a file outranks the kind of change, so such a slot is dim and not red or
// green as a real removal or addition would be. An unchanged slot gets an empty view.
std::string_view changeColour(SlotChange change, bool beyondEnd) {
    if (beyondEnd) return ansi::dim;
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
    return name ? '"' + printable(*name) + '"' : std::string(lists::notUsedText);
}

template <typename Record>
void printSummary(std::string_view label, const std::vector<compare::SlotComparison<Record>>& slots,
                  std::ostream& out) {
    // Counts the whole list, so the summary covers a record kind even when printSlots has nothing
    // to show for it.
    const compare::ChangeCounts counts = compare::countChanges(slots);
    out << label << counts.added << " added, " << counts.removed << " removed, " << counts.renamed << " renamed, "
        << counts.edited << " edited, " << counts.replaced << " replaced, " << counts.moved << " moved";
    // Only where a file ends early, so that other summaries read as before.
    if (counts.notInA > 0) out << ", " << counts.notInA << " not in A (file ends early)";
    if (counts.notInB > 0) out << ", " << counts.notInB << " not in B (file ends early)";
    out << '\n';
}

// `tone 12  edited  "Fat Saw Lead"`, `live set 7  replaced  "Pads" -> "Strings" (moved from 9)`,
// then the parts, layers or partials whose names changed, or how many bytes of
// other settings differ.
template <typename Record>
void printSlots(const std::vector<compare::SlotComparison<Record>>& slots, std::ostream& out, bool colour) {
    using Schema = svd::Schema<Record>;
    // The schema gives the word for the kind, so one template serves registrations, live sets and
    // tones.
    const std::string_view kind = svd::kindInfo(Schema::kind).singular;
    // Nothing is filtered here: each entry of the list gets a line, in the order the comparison
    // gives.
    for (const auto& slot : slots) {
        out << kind << ' ' << slot.orderNr << "  "
            << coloured(compare::changeText(slot), changeColour(slot.change, slot.beyondEnd), colour)
            << "  ";
        // One name is enough when a side is missing or the slot was only edited. An added slot has
        // no `before` and shows the name from `after`; a removed one has no `after` and falls back
        // to `before`. At least one of the two must be set. The other branch may dereference both,
        // because this test has ruled out null.
        if (slot.before == nullptr || slot.after == nullptr || slot.change == SlotChange::edited) {
            out << shownName(Schema::name(slot.after != nullptr ? *slot.after : *slot.before));
        } else {
            out << shownName(Schema::name(*slot.before)) << " -> " << shownName(Schema::name(*slot.after));
        }
        // A move is independent of the kind of change, so it is appended to whichever form was
        // printed above.
        if (slot.movedFrom) {
            out << " (moved from " << *slot.movedFrom << ')';
        }
        out << '\n';
        // Either side of a part may be absent; shownName then prints the not-used text without
        // quotes, which keeps it distinct from a part that really has that name.
        for (const compare::PartNameChange& part : slot.partChanges) {
            out << "  " << compare::partLabel(Schema::kind, part.part) << ": " << shownName(part.before) << " -> "
                << shownName(part.after) << '\n';
        }
        if (compare::onlyOtherSettingsDiffer(slot)) {
            out << "  " << lists::otherSettingsText(slot.differingBytes) << '\n';
        }
    }
}

}  // namespace

// The parser keeps references to the fields of `options` and fills them during the parse, so
// `options` must outlive it.
void setUpDiffCommand(CLI::App& app, DiffOptions& options, Completions& completions) {
    CLI::App* diff = app.add_subcommand("diff", "Compare two backups slot by slot: what was added, removed, "
                                                "renamed, edited or replaced.");
    diff->footer("Exit status: 0 when the records are identical, 3 when they differ, 1 when a file cannot be read "
                 "or is not a backup, 2 for a usage error.");
    CLI::Option* json = diff->add_flag("--json", options.json, "Print JSON");
    // The exclusion works in both directions: giving both flags is a usage error, whichever comes
    // first.
    diff->add_flag("--csv", options.csv, "Print CSV: one line per slot that differs")->excludes(json);
    // Positional arguments are filled in the order they are added, so A must be registered before
    // B.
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
    // JSON wins if both flags are set, which the parser does not let through but a caller filling
    // DiffOptions itself could do.
    const DiffFormat format = options.json ? DiffFormat::json : options.csv ? DiffFormat::csv : DiffFormat::text;
    return writeDiff(*a, options.pathA, *b, options.pathB, format, out, colour) ? exitDiffer : 0;
}

bool writeDiff(const svd::SVDFile& a, const std::string& pathA, const svd::SVDFile& b, const std::string& pathB,
               DiffFormat format, std::ostream& out, bool colour) {
    // All three formats and the return value rest on this one comparison, so the exit status
    // cannot depend on the format.
    const compare::BackupComparison comparison = compare::compareBackups(a, b);
    if (format == DiffFormat::json) {
        lists::writeDiffJson(a, pathA, b, pathB, comparison, out);
    } else if (format == DiffFormat::csv) {
        lists::writeDiffCsv(comparison, out);
    } else {
        // The tuples hold pointers, so that neither decoded file is copied into the list.
        for (const auto& [file, path, side] : {std::tuple{&a, &pathA, 'A'}, std::tuple{&b, &pathB, 'B'}}) {
            // The truncation details are dereferenced only after this test, since only a truncated
            // file is expected to have them.
            if (file->isTruncated()) {
                out << printable(diffFileName(*path)) << " (" << side
                    << ") ends early: " << svd::toEnglish(svd::describeTruncation(*file->truncation()))
                    << "; the slots past its end are not in " << side << ", not removed\n";
            }
        }
        // The labels are padded to 15 characters each, so the counts start in the same column.
        printSummary("registrations: ", comparison.registrations, out);
        printSummary("live sets:     ", comparison.liveSets, out);
        printSummary("tones:         ", comparison.tones, out);
        // The blank line sets the summaries apart from the slot lines; identical backups end after
        // the summaries.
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
