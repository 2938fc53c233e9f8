/*
 * Streams lists and tables out as CSV, JSON or tab-separated text. The list writers ask a
 * RecordList for each shown row's cells by column id, while the table writers follow the given row
 * numbers and call the table's own cell function. List CSV is built line by line and passed to a
 * callback, which the stream version wraps to add the line ends. JSON goes through JsonWriter,
 * which keeps the order of the calls, so the columns are sorted by key beforehand.
 */
#include "lists/ListExport.h"

#include <algorithm>
#include <vector>

#include "lists/JsonWriter.h"

namespace lists {

namespace {

// Tab-separated text has no quoting here, so separators inside a cell are replaced one for one: a
// CR LF pair becomes two spaces.
std::string tsvField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

// Inside a quoted field each quote is doubled: a"b becomes "a""b". Text without special characters
// is returned unchanged.
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void writeCsv(const RecordList& list, const std::function<void(std::string_view line)>& writeLine, bool withUsers) {
    const auto all = svd::fields(list.kind());
    const auto usedBy = withUsers ? usedByColumns(list.kind()) : std::span<const UsedByColumn>();
    // One string is reused for all lines, so the view passed to writeLine holds its text only
    // during that call.
    std::string line;
    for (std::size_t c = 0; c < all.size(); ++c) (line += c ? "," : "") += all[c].key;
    // The comma is unconditional because the field columns come before these.
    for (const UsedByColumn& column : usedBy) (line += ",") += column.key;
    writeLine(line);
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        line.clear();
        for (std::size_t c = 0; c < all.size(); ++c) (line += c ? "," : "") += csvField(list.cell(row, all[c].id).text);
        // A row without users still gets its comma and an empty field, which keeps the columns
        // aligned with the header.
        for (const UsedByColumn& column : usedBy) {
            line += ',';
            bool first = true;
            for (const std::int64_t number : list.userOrderNrsAt(row, column.userKind)) {
                if (!first) line += ' ';
                line += orderNrText(number);
                first = false;
            }
        }
        writeLine(line);
    }
}

void writeCsv(const RecordList& list, std::ostream& out, bool withUsers) {
    writeCsv(list, [&](std::string_view line) { out << line << "\r\n"; }, withUsers);
}

void writeJson(const RecordList& list, const Users& users, std::ostream& out, bool withUsers) {
    // Members in key order, as a whole document would have them.
    const auto all = svd::fields(list.kind());
    // Sorting needs a copy of its own; the CSV writer keeps the fields in their given order.
    std::vector<svd::FieldInfo> sorted(all.begin(), all.end());
    std::ranges::sort(sorted, {}, &svd::FieldInfo::key);
    JsonWriter json(out);
    const auto numbers = [&](std::string_view key, const auto& records) {
        json.key(key);
        json.beginArray();
        for (const auto* record : records) json.value(record->orderNr());
        json.endArray();
    };
    json.beginObject();
    json.key("rows");
    json.beginArray();
    // A failed stream ends the loop between rows, so the closing calls below still match the
    // opened containers.
    for (std::size_t row = 0; row < list.rowCount() && !json.failed(); ++row) {
        json.beginObject();
        json.key("cells");
        json.beginObject();
        for (const svd::FieldInfo& column : sorted) {
            const Cell cell = list.cell(row, column.id);
            json.key(column.key);
            json.beginObject();
            json.key("color");
            json.value(colorName(cell.color));
            json.key("text");
            json.value(cell.text);
            json.endObject();
        }
        json.endObject();
        // The key is left out, not set to null, when the row has no group.
        if (const std::optional<std::int64_t> group = list.duplicateGroupAt(row)) {
            json.key("group");
            json.value(*group);
        }
        json.key("orderNr");
        json.value(list.orderNrAt(row));
        if (withUsers && !usedByColumns(list.kind()).empty()) {
            json.key("usedBy");
            json.beginObject();
            for (const UsedByColumn& column : usedByColumns(list.kind())) {
                json.key(column.jsonKey);
                json.beginArray();
                for (const std::int64_t number : list.userOrderNrsAt(row, column.userKind)) json.value(number);
                json.endArray();
            }
            json.endObject();
        }
        json.endObject();
        json.flushIfFull();
    }
    json.endArray();
    // A registration list gets no users member at all; a live set list gets only registrations,
    // and a tone list gets both arrays.
    if (list.kind() != svd::RecordKind::registration) {
        json.key("users");
        json.beginObject();
        if (list.kind() == svd::RecordKind::tone) numbers("liveSets", users.liveSets);
        numbers("registrations", users.registrations);
        json.endObject();
    }
    json.endObject();
    json.newline();
}

void writeTsv(const TableRows& table, std::ostream& out) {
    for (std::size_t c = 0; c < table.titles.size(); ++c) out << (c ? "\t" : "") << tsvField(table.titles[c]);
    out << '\n';
    // These are the caller's row numbers, passed on to the cell function as they stand, in the
    // order given and with any repeats.
    for (const std::size_t row : table.rows) {
        for (std::size_t c = 0; c < table.titles.size(); ++c) {
            out << (c ? "\t" : "") << tsvField(table.cell(row, c));
        }
        out << '\n';
    }
}

void writeCsv(const TableRows& table, std::ostream& out) {
    for (std::size_t c = 0; c < table.titles.size(); ++c) out << (c ? "," : "") << csvField(table.titles[c]);
    out << "\r\n";
    for (const std::size_t row : table.rows) {
        for (std::size_t c = 0; c < table.titles.size(); ++c) {
            out << (c ? "," : "") << csvField(table.cell(row, c));
        }
        out << "\r\n";
    }
}

}  // namespace lists
