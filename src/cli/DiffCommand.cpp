#include "cli/DiffCommand.h"

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "cli/FileArguments.h"
#include "cli/JsonDump.h"
#include "cli/TerminalText.h"
#include "compare/BackupComparison.h"
#include "lists/RecordTraits.h"

namespace cli {

namespace {

using compare::SlotChange;
using nlohmann::json;

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The record as `dump --json` shows it, without its used-by lists: those
// describe the rest of the file, not the slot.
json recordJson(const svd::SVDRegistration& reg) { return registrationJson(reg, reg.svdFile().fileFormat()); }
json recordJson(const svd::SVDLiveSet& liveSet) {
    json item = liveSetJson(liveSet);
    item.erase("registrations");
    return item;
}
json recordJson(const svd::SVDTone& tone) {
    json item = toneJson(tone);
    item.erase("registrations");
    item.erase("liveSets");
    return item;
}

template <typename Record>
json slotsJson(const std::vector<compare::SlotComparison<Record>>& slots) {
    json list = json::array();
    for (const auto& slot : slots) {
        list.push_back({{"orderNr", slot.orderNr},
                        {"change", compare::changeName(slot.change)},
                        {"movedFrom", slot.movedFrom ? json(*slot.movedFrom) : json(nullptr)},
                        {"before", slot.before != nullptr ? recordJson(*slot.before) : json(nullptr)},
                        {"after", slot.after != nullptr ? recordJson(*slot.after) : json(nullptr)}});
    }
    return list;
}

json fileJson(const svd::SVDFile& file, const std::string& path) {
    return {{"fileName", fileNameOf(path)},
            {"format", svd::caseName(file.fileFormat())},
            {"truncated", file.isTruncated()}};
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

std::string quoted(std::optional<std::string_view> name) {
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
void printSlots(std::string_view kind, svd::SVDSubType subType,
                const std::vector<compare::SlotComparison<Record>>& slots, std::ostream& out, bool colour) {
    for (const auto& slot : slots) {
        out << kind << ' ' << slot.orderNr << "  " << coloured(compare::changeName(slot.change),
                                                                changeColour(slot.change), colour)
            << "  ";
        if (slot.before == nullptr || slot.after == nullptr || slot.change == SlotChange::edited) {
            out << quoted(lists::RecordTraits<Record>::name(slot.after != nullptr ? *slot.after : *slot.before));
        } else {
            out << quoted(lists::RecordTraits<Record>::name(*slot.before)) << " -> " << quoted(lists::RecordTraits<Record>::name(*slot.after));
        }
        if (slot.movedFrom) {
            out << " (moved from " << *slot.movedFrom << ')';
        }
        out << '\n';
        for (const compare::PartNameChange& part : slot.partChanges) {
            out << "  " << compare::partLabel(subType, part.part) << ": " << quoted(part.before) << " -> "
                << quoted(part.after) << '\n';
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
    const compare::BackupComparison comparison = compare::compareBackups(*a, *b);

    if (options.json) {
        const json result{{"a", fileJson(*a, options.pathA)},
                          {"b", fileJson(*b, options.pathB)},
                          {"registrations", slotsJson(comparison.registrations)},
                          {"liveSets", slotsJson(comparison.liveSets)},
                          {"tones", slotsJson(comparison.tones)}};
        out << serialize(result, 2) << '\n';
    } else {
        for (const auto& [file, path] : {std::pair{a.get(), &options.pathA}, std::pair{b.get(), &options.pathB}}) {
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
        printSlots("registration", svd::SVDSubType::registration, comparison.registrations, out, colour);
        printSlots("live set", svd::SVDSubType::liveSet, comparison.liveSets, out, colour);
        printSlots("tone", svd::SVDSubType::tone, comparison.tones, out, colour);
    }
    return comparison.identical() ? 0 : exitDiffer;
}

}  // namespace cli
