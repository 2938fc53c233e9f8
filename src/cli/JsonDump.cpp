/*
 * Writes decoded records as indented JSON without building the whole document in memory. The
 * record functions call JsonWriter in sorted key order; it adds commas and indentation, collects
 * text in a buffer and hands that to the stream in large pieces. The same functions serve the full
 * dump and the single-record documents, which are written to a string and parsed back, so both
 * have the same shape. Each key call must be followed by exactly one value or container, and each
 * begin needs its matching end.
 */
#include "cli/JsonDump.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace cli {

namespace {

// A streaming writer whose output matches nlohmann::json::dump(2): each
// member or element on its own line, "key": value, empty containers as {}
// and []. The caller writes object members in sorted key order.
class JsonWriter {
public:
    // The room beyond flushSize lets a record that crosses the limit fit without the buffer
    // growing: 32768 + 4096 = 36864 bytes.
    explicit JsonWriter(std::ostream& out) : out_(out) { buffer_.reserve(flushSize + 4096); }
    // A copy would flush the same buffered text a second time from its destructor.
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    ~JsonWriter() { flush(); }

    // Buffered text has not reached the stream yet, so a failure shows only after a flush has
    // tried to write.
    bool failed() const { return out_.fail(); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key does the separating for the whole member; afterKey_ then tells the next value or
    // opening bracket to stay on the same line.
    void key(std::string_view name) {
        separate();
        string(name);
        buffer_ += ": ";
        afterKey_ = true;
    }

    void value(std::string_view text) {
        separate();
        string(text);
    }
    void value(std::int64_t number) {
        separate();
        // The longest 64-bit number, the minimum, takes 20 characters with its sign, so to_chars
        // cannot run out of room. It adds no terminator, hence the append up to `end`.
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        buffer_.append(digits, end);
    }
    void boolean(bool flag) {
        separate();
        buffer_ += flag ? "true" : "false";
    }
    void null() {
        separate();
        buffer_ += "null";
    }

    void newline() {
        buffer_ += '\n';
        flush();
    }

    // Hands the buffer to the stream once it is full; records are small, so
    // the buffer never holds much more than this.
    void flushIfFull() {
        if (buffer_.size() >= flushSize) {
            flush();
        }
    }

private:
    static constexpr std::size_t flushSize = 1 << 15;

    // The buffer is emptied even when the stream has failed, so later calls cannot make it grow
    // without limit.
    void flush() {
        if (!buffer_.empty() && !out_.fail()) {
            out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        }
        buffer_.clear();
    }

    void open(char bracket) {
        // The container is itself an element of its parent, so it is separated and counted there
        // before its own count is pushed.
        separate();
        buffer_ += bracket;
        counts_.push_back(0);
    }

    void close(char bracket) {
        // The count is popped before indenting, so the closing bracket lines up with the line that
        // opened the container. An empty container skips the line break and gives {} or [].
        const bool empty = counts_.back() == 0;
        counts_.pop_back();
        if (!empty) {
            buffer_ += '\n';
            indent();
        }
        buffer_ += bracket;
    }

    // Before a member or element: the comma and the new line with indentation.
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        // The outermost value has no container around it and needs neither comma nor line break.
        if (counts_.empty()) {
            return;
        }
        // The count is tested and then raised: the first element gets only a line break, later
        // ones a comma too. Inside one object, the first key is preceded by "\n" and two spaces,
        // the second by ",\n" and two spaces.
        buffer_ += counts_.back()++ == 0 ? "\n" : ",\n";
        indent();
    }

    void indent() { buffer_.append(2 * counts_.size(), ' '); }

    void string(std::string_view text) {
        // Plain printable ASCII needs no escaping; anything else goes through
        // the library, so the escaping rules are exactly its own.
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Byte 0x7F passes as plain as well, because serialize does not ask the library for
            // ASCII-only output and it then leaves that byte unescaped.
            return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
        });
        if (plain) {
            buffer_ += '"';
            buffer_ += text;
            buffer_ += '"';
        } else {
            // A string has no inner layout, so the indent of -1, the compact form, gives just the
            // quoted and escaped text.
            buffer_ += serialize(nlohmann::json(std::string(text)), -1);
        }
    }

    std::ostream& out_;
    std::string buffer_;
    // Members or elements written so far, per open container.
    std::vector<std::size_t> counts_;
    bool afterKey_ = false;
};

// A missing reference still gets a value, null, so the key written before it is never left without
// one.
template <typename Record>
void orderNrOrNull(JsonWriter& json, const Record* record) {
    if (record != nullptr) {
        json.value(record->orderNr());
    } else {
        json.null();
    }
}

template <typename Record>
void orderNrs(JsonWriter& json, std::span<const Record* const> records) {
    json.beginArray();
    for (const Record* record : records) {
        json.value(record->orderNr());
    }
    json.endArray();
}

void liveSetPart(JsonWriter& json, std::optional<std::string_view> name, const svd::SVDLiveSet* liveSet) {
    json.beginObject();
    json.key("liveSet");
    orderNrOrNull(json, liveSet);
    json.key("name");
    json.value(name.value_or(std::string_view()));
    json.endObject();
}

// An absent part type falls back to a default-constructed one, and callers pass an empty name for
// an absent part, so the object has the same four keys in every case.
void soundPart(JsonWriter& json, std::string_view name, const std::optional<svd::SVDPartType>& partType,
               const svd::SVDTone* tone) {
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

void registration(JsonWriter& json, const svd::SVDRegistration& reg, svd::SVDFileFormat format) {
    json.beginObject();
    json.key("lower");
    // Only a jupiter80 file has a lower live set here; for other formats the key stays with null,
    // so readers find the same keys for every model.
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

void liveSet(JsonWriter& json, const svd::SVDLiveSet& liveSet) {
    json.beginObject();
    json.key("layers");
    json.beginArray();
    const auto names = liveSet.layerNames();
    // Names, tone types and tones are parallel lists: index i refers to the same layer in all
    // three.
    for (std::size_t i = 0; i < names.size(); ++i) {
        soundPart(json, names[i], liveSet.layerToneTypes()[i], liveSet.layerTones()[i]);
    }
    json.endArray();
    json.key("name");
    json.value(liveSet.liveName());
    json.key("orderNr");
    json.value(liveSet.orderNr());
    json.key("registrations");
    orderNrs(json, liveSet.registrations());
    json.endObject();
}

void tone(JsonWriter& json, const svd::SVDTone& tone) {
    json.beginObject();
    json.key("liveSets");
    orderNrs(json, tone.liveSets());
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
    json.key("registrations");
    orderNrs(json, tone.registrations());
    json.endObject();
}

// One array of records, flushed record by record; stops once output fails.
template <typename Record, typename Write>
void records(JsonWriter& json, std::string_view key, const std::vector<Record>& list, Write write) {
    json.key(key);
    json.beginArray();
    for (const Record& record : list) {
        write(record);
        json.flushIfFull();
        // Returning here leaves the array open, which does no harm: the stream has failed, so
        // whatever is added afterwards is discarded by flush.
        if (json.failed()) {
            return;
        }
    }
    json.endArray();
}

// One record written by `write`, read back as a document.
template <typename Write>
nlohmann::json recordDocument(Write write) {
    std::ostringstream text;
    {
        // The inner scope matters: the writer's destructor flushes its buffer into `text`. Read
        // before that, `text` would still be empty for a small record and the parse would throw.
        JsonWriter json(text);
        write(json);
    }
    return nlohmann::json::parse(text.str());
}

}  // namespace

nlohmann::json registrationJson(const svd::SVDRegistration& reg, svd::SVDFileFormat format) {
    return recordDocument([&](JsonWriter& json) { registration(json, reg, format); });
}

// The parameter is not called `liveSet`, since that would hide the function of that name which the
// lambda calls.
nlohmann::json liveSetJson(const svd::SVDLiveSet& record) {
    return recordDocument([&](JsonWriter& json) { liveSet(json, record); });
}

nlohmann::json toneJson(const svd::SVDTone& record) {
    return recordDocument([&](JsonWriter& json) { tone(json, record); });
}

std::string serialize(const nlohmann::json& json, int indent) {
    // The default error handler throws on invalid UTF-8; `replace` puts the replacement character
    // there instead. The `false` keeps valid non-ASCII text as it is.
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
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
    // The three record lists take their place in the key order, between headerOffset and
    // truncated; moving a call would break the sorting.
    records(json, "liveSets", file.liveSets(), [&](const svd::SVDLiveSet& record) { liveSet(json, record); });
    records(json, "registrations", file.registrations(),
            [&](const svd::SVDRegistration& record) { registration(json, record, file.fileFormat()); });
    records(json, "tones", file.tones(), [&](const svd::SVDTone& record) { tone(json, record); });
    json.key("truncated");
    json.boolean(file.isTruncated());
    json.endObject();
    // Also flushes, so the tail of the document reaches the stream here and the caller can check
    // it for failure once this returns.
    json.newline();
}

}  // namespace cli
