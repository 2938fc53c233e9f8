// A list taken out of the program: the shown rows of a RecordList as CSV or
// JSON (what svd-tool list --csv/--json prints and File > Export List…
// writes), and any table's rows as tab-separated text or CSV for the
// clipboard. The writers stream, so a long list never sits in memory twice.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "lists/RecordList.h"
#include "lists/Vocabulary.h"

namespace lists {

// The shown rows with a header line of column keys, CRLF line ends; with
// `withUsers`, the used-by columns after them, order numbers separated by spaces.
void writeCsv(const RecordList& list, std::ostream& out, bool withUsers = false);
// The same lines, without their ends, one call each.
void writeCsv(const RecordList& list, const std::function<void(std::string_view line)>& writeLine,
              bool withUsers = false);

// The shown rows with their cells and colours; for live sets and tones the
// users of the shown selected records; in mode "Duplicates" each row's group;
// with `withUsers`, each row's own users ("usedBy", arrays of order numbers).
void writeJson(const RecordList& list, const Users& users, std::ostream& out, bool withUsers = false);

// Some rows of any table, for the clipboard: a header line of column titles
// (the headings as shown), then the rows in the order given; `cell` answers
// the text of a row's cell in column `column` of `titles`.
struct TableRows {
    std::span<const std::string> titles;
    std::span<const std::size_t> rows;
    std::function<std::string(std::size_t row, std::size_t column)> cell;
};
// Tab-separated; tabs and line breaks inside a cell become spaces. LF line ends.
void writeTsv(const TableRows& table, std::ostream& out);
// CSV with the titles as header, CRLF line ends.
void writeCsv(const TableRows& table, std::ostream& out);

// One CSV field: quoted when it holds a comma, a quote or a line break.
std::string csvField(std::string_view text);

}  // namespace lists
