// Where a record's parts lead: a registration's upper and lower parts to
// live sets, its solo and percussion parts to tones when they play one; a
// live set's layers to the tones they play. Presets and parts that name no
// record of the file lead nowhere.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lists/RecordList.h"
#include "lists/Vocabulary.h"

namespace lists {

struct RecordLink {
    svd::FieldId column;   // the part's column
    svd::RecordKind kind;  // the kind of the record it leads to
    std::int64_t orderNr;
    std::string name;    // that record's name

    friend bool operator==(const RecordLink&, const RecordLink&) = default;
};

// The links of the shown row `row` of `list`, in column order.
std::vector<RecordLink> linksOf(const RecordList& list, std::size_t row);

}  // namespace lists
