/*
 * Writes a decoded file, or a single record of it, as JSON through a JsonWriter. The dump opens
 * one object and runs its three record lists through a shared loop, which calls the
 * writeRecordJson overload for the kind and lets the buffer drain between records. Records point
 * to one another by order number instead of being nested, so mutual references cannot make the
 * output recurse. The writer puts members out in the order of the calls and does not sort them, so
 * a new key has to be inserted at its sorted place.
 */
#include "lists/JsonDump.h"

#include <span>

namespace lists {

namespace {


template <typename Record>
void orderNrOrNull(JsonWriter& json, const Record* record) {
    if (record != nullptr) {
        json.value(record->orderNr());
    } else {
        json.null();
    }
}

// Takes a range of record pointers and dereferences each one, so the range must hold no nulls. An
// empty range still gives [].
template <typename Records>
void orderNrs(JsonWriter& json, const Records& records) {
    json.beginArray();
    for (const auto* record : records) {
        json.value(record->orderNr());
    }
    json.endArray();
}

void liveSetPart(JsonWriter& json, std::optional<std::string_view> name, const svd::SVDLiveSet* liveSet) {
    json.beginObject();
    json.key("liveSet");
    orderNrOrNull(json, liveSet);
    json.key("name");
    // A missing name becomes an empty string, while a missing live set becomes null.
    json.value(name.value_or(std::string_view()));
    json.endObject();
}

void soundPart(JsonWriter& json, std::string_view name, const std::optional<svd::SVDPartType>& partType,
               const svd::SVDTone* tone) {
    // Without a part type, the two case names come from a default SVDPartType, so both keys are
    // still written.
    const svd::SVDPartType type = partType.value_or(svd::SVDPartType{});
    json.beginObject();
    json.key("mainType");
    json.value(svd::caseName(type.mainType));
    json.key("name");
    json.value(name);
    json.key("subType");
    json.value(svd::caseName(type.subType));
    json.key("tone");
    orderNrOrNull(json, tone);
    json.endObject();
}

// One array of records, flushed record by record; stops once output fails.
template <typename Record, typename Write>
void records(JsonWriter& json, std::string_view key, std::span<const Record> list, Write write) {
    json.key(key);
    json.beginArray();
    for (const Record& record : list) {
        write(record);
        json.flushIfFull();
        if (json.failed()) {
            // This leaves the array open. That does no harm, because the writer discards its
            // buffer once the stream has failed; each later list still formats one record before
            // it stops here too.
            return;
        }
    }
    json.endArray();
}

}  // namespace

void writeRecordJson(JsonWriter& json, const svd::SVDRegistration& reg, svd::SVDFileFormat format) {
    json.beginObject();
    json.key("lower");
    // The key is written for every format so that the object keeps its shape; only the value turns
    // to null.
    if (format == svd::SVDFileFormat::jupiter80) {
        liveSetPart(json, reg.lowerName(), reg.lowerLiveSet());
    } else {
        json.null();
    }
    json.key("name");
    json.value(reg.regName());
    json.key("orderNr");
    json.value(reg.orderNr());
    json.key("perc");
    soundPart(json, reg.percName().value_or(""), reg.percToneType(), reg.percTone());
    json.key("solo");
    soundPart(json, reg.soloName().value_or(""), reg.soloToneType(), reg.soloTone());
    json.key("upper");
    liveSetPart(json, reg.upperName(), reg.upperLiveSet());
    json.endObject();
}

void writeRecordJson(JsonWriter& json, const svd::SVDLiveSet& liveSet, RecordUsers users) {
    json.beginObject();
    json.key("layers");
    json.beginArray();
    const auto names = liveSet.layerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // One index runs through all three sequences, so types and tones need at least as many
        // entries as names.
        soundPart(json, names[i], liveSet.layerToneTypes()[i], liveSet.layerTones()[i]);
    }
    json.endArray();
    json.key("name");
    json.value(liveSet.liveName());
    json.key("orderNr");
    json.value(liveSet.orderNr());
    // Leaving the key out, instead of writing an empty array, keeps "not asked for" apart from
    // "used by none".
    if (users == RecordUsers::listed) {
        json.key("registrations");
        orderNrs(json, liveSet.registrations());
    }
    json.endObject();
}

void writeRecordJson(JsonWriter& json, const svd::SVDTone& tone, RecordUsers users) {
    json.beginObject();
    if (users == RecordUsers::listed) {
        json.key("liveSets");
        orderNrs(json, tone.liveSets());
    }
    json.key("name");
    json.value(tone.toneName());
    json.key("orderNr");
    json.value(tone.orderNr());
    json.key("partials");
    json.beginArray();
    const auto names = tone.partialNames();
    for (std::size_t i = 0; i < svd::SVDTone::partialCount; ++i) {
        json.beginObject();
        json.key("name");
        json.value(names[i]);
        json.key("oscType");
        json.value(svd::caseName(tone.partialOscTypes()[i]));
        json.endObject();
    }
    json.endArray();
    if (users == RecordUsers::listed) {
        json.key("registrations");
        orderNrs(json, tone.registrations());
    }
    json.endObject();
}

void writeDumpJson(const svd::SVDFile& file, std::string_view fileName, std::ostream& out) {
    JsonWriter json(out);
    json.beginObject();
    json.key("fileName");
    json.value(fileName);
    json.key("format");
    json.value(svd::caseName(file.fileFormat()));
    json.key("headerOffset");
    json.value(file.headerOffset());
    records(json, "liveSets", file.liveSets(),
            [&](const svd::SVDLiveSet& record) { writeRecordJson(json, record, RecordUsers::listed); });
    records(json, "registrations", file.registrations(),
            [&](const svd::SVDRegistration& record) { writeRecordJson(json, record, file.fileFormat()); });
    records(json, "tones", file.tones(),
            [&](const svd::SVDTone& record) { writeRecordJson(json, record, RecordUsers::listed); });
    json.key("truncated");
    json.boolean(file.isTruncated());
    json.endObject();
    json.newline();
}

}  // namespace lists
