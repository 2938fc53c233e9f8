/*
 * Writes a finished comparison of two backups as one JSON object or as CSV lines; which slots
 * differ, and how, was worked out before. The JSON goes through a JsonWriter, with both records of
 * a slot in full, while the CSV goes straight to the stream with only their names and a sentence
 * on the changed parts. Templates handle the three kinds of record: overloads of writeRecord
 * choose the JSON form, and svd::Schema supplies kind and name for the CSV. The comparison points
 * to records, so the files they belong to must still be loaded.
 */
#include "lists/DiffExport.h"

#include <filesystem>

#include "lists/JsonDump.h"
#include "lists/JsonWriter.h"
#include "lists/ListExport.h"
#include "lists/RecordCells.h"
#include "svd/RecordSchema.h"

namespace lists {

namespace {

using compare::SlotChange;

// The record as `dump --json` shows it, without its used-by lists: those
// describe the rest of the file, not the slot.
void writeRecord(JsonWriter& json, const svd::SVDRegistration& reg) {
    // A registration is written with the format of the file it belongs to, fetched through the
    // record itself, so sides A and B may differ in format.
    writeRecordJson(json, reg, reg.svdFile().fileFormat());
}
void writeRecord(JsonWriter& json, const svd::SVDLiveSet& liveSet) {
    writeRecordJson(json, liveSet, RecordUsers::leftOut);
}
void writeRecord(JsonWriter& json, const svd::SVDTone& tone) { writeRecordJson(json, tone, RecordUsers::leftOut); }

// A null pointer means that the slot has no record on that side. It is written as null, so both
// keys are there for each slot.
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
        // The keys are written in alphabetical order, as the output promises; a new key belongs at
        // its sorted place among these calls.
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
        // Once the output has failed, formatting the remaining slots would be wasted work. The
        // array is left open in that case.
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
    // Only the last part of the path goes out, not the folders the backup lies in.
    json.value(diffFileName(path));
    json.key("format");
    json.value(svd::caseName(file.fileFormat()));
    json.key("truncated");
    json.boolean(file.isTruncated());
    json.endObject();
}

// Tells a missing name from an empty one: no value gives the bare "not used" text, an empty name a
// pair of quotes with nothing between.
std::string quotedName(const std::optional<std::string_view>& name) {
    return name ? "\u201c" + std::string(*name) + "\u201d" : std::string(notUsedText);
}

template <typename Record>
void writeCsvSlots(const std::vector<compare::SlotComparison<Record>>& slots, std::ostream& out) {
    using Schema = svd::Schema<Record>;
    const std::string_view kind = svd::kindInfo(Schema::kind).singular;
    for (const auto& slot : slots) {
        // A side without a record gives an empty field, so the line keeps its seven columns.
        const std::string before = slot.before != nullptr ? std::string(Schema::name(*slot.before)) : std::string();
        const std::string after = slot.after != nullptr ? std::string(Schema::name(*slot.after)) : std::string();
        out << csvField(kind) << ',' << slot.orderNr << ',' << csvField(compare::changeText(slot)) << ','
            << csvField(before) << ',' << csvField(after) << ','
            << (slot.movedFrom ? std::to_string(*slot.movedFrom) : std::string()) << ','
            << csvField(describeParts(slot)) << "\r\n";
    }
}

}  // namespace

std::string diffFileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

void writeDiffJson(const svd::SVDFile& a, const std::string& pathA, const svd::SVDFile& b, const std::string& pathB,
                   const compare::BackupComparison& comparison, std::ostream& out) {
    JsonWriter json(out);
    json.beginObject();
    writeFile(json, "a", a, pathA);
    writeFile(json, "b", b, pathB);
    // The kinds come in the alphabetical order of their keys here, whereas the CSV below starts
    // with the registrations.
    writeSlots(json, "liveSets", comparison.liveSets);
    writeSlots(json, "registrations", comparison.registrations);
    writeSlots(json, "tones", comparison.tones);
    json.endObject();
    json.newline();
}

void writeDiffCsv(const compare::BackupComparison& comparison, std::ostream& out) {
    out << "kind,orderNr,change,nameBefore,nameAfter,movedFrom,parts\r\n";
    writeCsvSlots(comparison.registrations, out);
    writeCsvSlots(comparison.liveSets, out);
    writeCsvSlots(comparison.tones, out);
}

// Only 1 takes the singular: 1 gives "(1 byte)", 0 and 2 give "(0 bytes)" and "(2 bytes)".
std::string otherSettingsText(std::size_t bytes) {
    return "other settings differ (" + std::to_string(bytes) + (bytes == 1 ? " byte)" : " bytes)");
}

template <typename Record>
std::string describeParts(const compare::SlotComparison<Record>& slot) {
    // Here the byte count is the whole answer, and the list of part changes is not looked at.
    if (compare::onlyOtherSettingsDiffer(slot)) return otherSettingsText(slot.differingBytes);
    std::string text;
    for (const compare::PartNameChange& part : slot.partChanges) {
        // Text is already there from the second part on, so the separator stands only between
        // parts.
        if (!text.empty()) text += "; ";
        text += std::string(compare::partLabel(svd::Schema<Record>::kind, part.part)) + ": ";
        // Types are shown only when they differ, and a side whose type is empty gets no brackets.
        // A part that changed its type but not its name thus still shows a difference.
        const bool types = part.typeBefore != part.typeAfter;
        text += quotedName(part.before);
        if (types && !part.typeBefore.empty()) text += " (" + std::string(part.typeBefore) + ")";
        text += " \u2192 " + quotedName(part.after);
        if (types && !part.typeAfter.empty()) text += " (" + std::string(part.typeAfter) + ")";
    }
    return text;
}

// The template's body is in this file only, so other files can link against just the kinds
// instantiated here; a further kind of slot needs its own line.
template std::string describeParts(const compare::RegistrationSlot&);
template std::string describeParts(const compare::LiveSetSlot&);
template std::string describeParts(const compare::ToneSlot&);

}  // namespace lists
