/*
 * Turns the hits of a library search into CSV or JSON text and passes it to a stream in large
 * pieces. Both writers work alike: they open the output, hand the library a callback that appends
 * one result to the buffer of a Spill, and close the output once the search returns. The count
 * kept by the callback is the return value, and in JSON it also decides where commas and the
 * closing bracket go. Text from the records goes through csvField or appendJsonString, while
 * numbers and dates are appended as they are.
 */
#include "library/SearchOutput.h"

#include <array>
#include <charconv>
#include <ctime>
#include <string_view>

#include "lists/JsonWriter.h"
#include "lists/ListExport.h"

namespace library {

namespace {

using namespace std::string_view_literals;
using lists::appendJsonString;

std::string_view kindName(svd::RecordKind kind) { return svd::kindInfo(kind).jsonKey; }

// Output gathered in a buffer written out in large pieces: a search may have
// hundreds of thousands of results.
class Spill {
public:
    // The room beyond the limit is for the result that crosses it, since the size is checked only
    // after a result is complete; a longer one just makes the string grow.
    explicit Spill(std::ostream& out) : out_(out) { buffer.reserve(size + 4096); }
    void maybe() {
        if (buffer.size() >= size) now();
    }
    void now() {
        // Clearing keeps the string's capacity in practice, so the next piece fills the same
        // memory.
        out_.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
    }
    std::string buffer;

private:
    static constexpr std::size_t size = 1 << 16;
    std::ostream& out_;
};

template <typename Parts>
void appendCsvParts(std::string& buffer, const Parts& parts) {
    // Runs to maxPartCount whatever the record has, so that the fields after the parts stay in
    // their columns: two parts of a possible four give ",Grand,Strings,,". The header lines below
    // name four part columns and must change along with maxPartCount.
    for (std::size_t p = 0; p < maxPartCount; ++p) {
        buffer += ',';
        if (p < parts.size() && parts[p]) buffer += lists::csvField(*parts[p]);
    }
}

template <typename Parts>
void appendJsonParts(std::string& buffer, const Parts& parts) {
    buffer += '[';
    // Unlike the CSV, the array is only as long as the record's parts. An absent part is written
    // as null rather than skipped, because its place in the array tells which part it is.
    for (std::size_t p = 0; p < parts.size(); ++p) {
        if (p != 0) buffer += ',';
        if (parts[p]) {
            appendJsonString(buffer, *parts[p]);
        } else {
            buffer += "null"sv;
        }
    }
    buffer += ']';
}

}  // namespace

void appendNumber(std::string& out, std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

std::string utcDate(std::int64_t ns) {
    // The division drops the fraction: 1'999'999'999 ns becomes second 1, written as
    // 1970-01-01T00:00:01Z.
    const std::time_t seconds = static_cast<std::time_t>(ns / 1'000'000'000);
    std::tm parts{};
    // The question mark is what remains when gmtime_r cannot convert the time.
    char text[32] = "?";
    if (::gmtime_r(&seconds, &parts) != nullptr) std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::size_t writeResults(const Library& lib, const SearchQuery& query, OutputFormat format, std::ostream& out) {
    Spill spill(out);
    std::string& buffer = spill.buffer;
    std::size_t count = 0;
    // What the results of one file and kind start with, made once for them.
    std::string file;
    // Empty until the first result, so that one differs from it and builds `start` whatever its
    // file is called.
    std::optional<svd::RecordKind> kind;
    std::string start;
    if (format == OutputFormat::json) {
        // One result per line, written as it is found.
        buffer += "{\"results\": [";
    } else {
        buffer += "file,model,kind,orderNr,name,part1,part2,part3,part4\r\n";
    }
    lib.searchViews(query, [&](const SearchResultView& result) {
        if (format == OutputFormat::csv) {
            buffer += lists::csvField(result.file);
            buffer += ',';
            buffer += result.model;
            buffer += ',';
            buffer += kindName(result.kind);
            buffer += ',';
            appendNumber(buffer, result.orderNr);
            buffer += ',';
            buffer += lists::csvField(result.name);
            appendCsvParts(buffer, result.parts);
            buffer += "\r\n";
        } else {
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
            buffer += ",\"parts\":"sv;
            appendJsonParts(buffer, result.parts);
            buffer += '}';
        }
        ++count;
        spill.maybe();
    });
    // With no results the brackets close on the same line, as {"results": []}; otherwise they go
    // on a line of their own after the last result.
    if (format == OutputFormat::json) buffer += count == 0 ? "]}\n" : "\n]}\n";
    // Spill does not write when it is destroyed, so what is left below the limit has to be written
    // here.
    spill.now();
    return count;
}

std::size_t writeGroups(const Library& lib, const SearchQuery& query, OutputFormat format, std::ostream& out) {
    Spill spill(out);
    std::string& buffer = spill.buffer;
    std::size_t count = 0;
    if (format == OutputFormat::json) {
        buffer += "{\"records\": [";
    } else {
        buffer += "kind,name,part1,part2,part3,part4,backups,earliest,latest\r\n";
    }
    lib.searchGroups(query, [&](const RecordGroup& group) {
        if (format == OutputFormat::csv) {
            buffer += kindName(group.kind);
            buffer += ',';
            buffer += lists::csvField(group.name);
            appendCsvParts(buffer, group.parts);
            buffer += ',';
            appendNumber(buffer, static_cast<std::int64_t>(group.backups));
            // The dates hold no comma, quote or line break, so they need no csvField.
            buffer += ',' + utcDate(group.earliestNs) + ',' + utcDate(group.latestNs) + "\r\n";
        } else {
            // Keys in sorted order; the slots in file order.
            buffer += count == 0 ? "\n  {\"backups\":" : ",\n  {\"backups\":";
            appendNumber(buffer, static_cast<std::int64_t>(group.backups));
            buffer += ",\"earliest\":\"" + utcDate(group.earliestNs) + "\",\"kind\":\"";
            buffer += kindName(group.kind);
            buffer += "\",\"latest\":\"" + utcDate(group.latestNs) + "\",\"name\":";
            appendJsonString(buffer, group.name);
            buffer += ",\"parts\":";
            appendJsonParts(buffer, group.parts);
            buffer += ",\"slots\":[";
            bool first = true;
            // This lookup runs inside the callback, while searchGroups is still going, and takes
            // the same query. The CSV has no slots column and does without it.
            for (const RecordSlot& slot : lib.slotsOf(group.record, query)) {
                buffer += first ? "{\"file\":" : ",{\"file\":";
                first = false;
                appendJsonString(buffer, slot.file);
                buffer += ",\"model\":\"" + slot.model + "\",\"modified\":\"" + utcDate(slot.mtimeNs) +
                          "\",\"orderNr\":";
                appendNumber(buffer, slot.orderNr);
                buffer += '}';
            }
            buffer += "]}";
        }
        ++count;
        spill.maybe();
    });
    if (format == OutputFormat::json) buffer += count == 0 ? "]}\n" : "\n]}\n";
    spill.now();
    return count;
}

}  // namespace library
