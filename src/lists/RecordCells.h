// What a list shows of a record: its cell in a column (the text and its
// colour), and its value there for sorting. Both are read through the record
// schema, so every field of the schema is a column.
#pragma once

#include <span>
#include <string>

#include "lists/Sorting.h"
#include "lists/Vocabulary.h"
#include "svd/RecordSchema.h"

namespace lists {

// The cell of a field's value: dimmed throughout an initial record's row;
// a part the record does not have reads "NOT USED"; parts coloured by what
// they play; a part naming a record the file lacks is blank and says which.
Cell fieldCell(const svd::FieldInfo& field, const svd::FieldValue& value, bool initialRow);

// What the window shows, dimmed (missingRecordColor), for a part naming a
// record the file lacks: "(missing live set 123)". svd-tool's formats keep
// the blank cell, as scripts reading them expect.
svd::Message missingRecordMessage(const svd::MissingRecord& missing);
inline constexpr Color missingRecordColor = Color::secondaryLabelColor;

// What a part the record does not have reads: the lower part outside a
// JUPITER-80 file.
inline constexpr std::string_view notUsedText = SVD_TRANSLATABLE("Messages", "NOT USED");

// The live sets a registration reaches a record through, as a table of users
// names them: "3 Stack; 7 Strings" (order number and name, in order).
std::string viaLiveSetsText(std::span<const svd::SVDLiveSet* const> liveSets);

template <typename Record>
Cell recordCell(const Record& record, svd::FieldId column) {
    if (column == svd::FieldId::orderNr) return {orderNrText(record.orderNr()), Color::labelColor};
    const svd::Field<Record>* field = svd::findField<Record>(column);
    if (field == nullptr || field->value == nullptr) return {};
    return fieldCell(field->info, field->value(record), record.isInit());
}

template <typename Record>
SortValue sortValue(const Record& record, svd::FieldId column) {
    if (column == svd::FieldId::orderNr) return record.orderNr();
    const svd::Field<Record>* field = svd::findField<Record>(column);
    if (field == nullptr || field->value == nullptr) return {};
    const std::optional<std::string_view> text = field->value(record).text;
    return text ? SortValue(*text) : SortValue();
}

}  // namespace lists
