#include "lists/ListExport.h"

#include <nlohmann/json.hpp>

namespace lists {

namespace {

using nlohmann::json;

std::string tsvField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void writeCsv(const RecordList& list, std::ostream& out) {
    const auto all = columns(list.kind());
    for (std::size_t c = 0; c < all.size(); ++c) out << (c ? "," : "") << all[c].key;
    out << "\r\n";
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        for (std::size_t c = 0; c < all.size(); ++c) out << (c ? "," : "") << csvField(list.cell(row, all[c].id).text);
        out << "\r\n";
    }
}

void writeJson(const RecordList& list, const Users& users, std::ostream& out) {
    const auto all = columns(list.kind());
    json rows = json::array();
    for (std::size_t row = 0; row < list.rowCount(); ++row) {
        json cells = json::object();
        for (const Column& column : all) {
            const Cell cell = list.cell(row, column.id);
            cells[std::string(column.key)] = {{"text", cell.text}, {"color", colorName(cell.color)}};
        }
        json item{{"orderNr", list.orderNrAt(row)}, {"cells", std::move(cells)}};
        if (const std::optional<std::int64_t> group = list.duplicateGroupAt(row)) item["group"] = *group;
        rows.push_back(std::move(item));
    }
    json result{{"rows", std::move(rows)}};
    if (list.kind() == RecordKind::liveSet) {
        result["users"] = {{"registrations", orderNrsOf(users.registrations)}};
    } else if (list.kind() == RecordKind::tone) {
        result["users"] = {{"registrations", orderNrsOf(users.registrations)}, {"liveSets", orderNrsOf(users.liveSets)}};
    }
    // Names may hold any 7-bit value; invalid UTF-8 is replaced rather than refused.
    out << result.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
}

void writeTsv(const TableRows& table, std::ostream& out) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) out << (c ? "\t" : "") << table.columns[c].title;
    out << '\n';
    for (const std::size_t row : table.rows) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            out << (c ? "\t" : "") << tsvField(table.cell(row, table.columns[c].id).text);
        }
        out << '\n';
    }
}

void writeCsv(const TableRows& table, std::ostream& out) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) out << (c ? "," : "") << csvField(table.columns[c].title);
    out << "\r\n";
    for (const std::size_t row : table.rows) {
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            out << (c ? "," : "") << csvField(table.cell(row, table.columns[c].id).text);
        }
        out << "\r\n";
    }
}

}  // namespace lists
