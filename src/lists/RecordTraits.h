// What the three lists need to know of their record kind: where the records
// and the document's lists of that kind are, which records are in use, the
// search names, the sort keys and the cells of the main table.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "document/Model.h"
#include "lists/ListTypes.h"
#include "svd/SVDFile.h"

namespace lists {

// A record's value for a sort key: absent, a number or a name.
using SortValue = std::variant<std::monostate, std::int64_t, std::string_view>;

// <0, 0 or >0; absent sorts before any value, names in name order.
int compareSortValues(const SortValue& a, const SortValue& b);

template <typename Record>
struct RecordTraits;

template <>
struct RecordTraits<svd::SVDRegistration> {
    using Record = svd::SVDRegistration;
    static constexpr svd::SVDSubType subType = svd::SVDSubType::registration;
    static const std::vector<Record>& all(const svd::SVDFile& file) { return file.registrations(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedRegistrations; }
    static std::vector<const Record*>& filtered(document::Model& model) { return model.filteredRegistrations; }
    // Nothing uses a registration, so it is neither in use nor unused.
    static std::optional<bool> inUse(const Record&) { return std::nullopt; }
    static const std::string& name(const Record& record) { return record.regName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static std::span<const std::string_view> sortKeys();
    static std::span<const std::string_view> columns();
    static Cell cell(const Record& record, std::string_view column, const svd::SVDFile* file);
};

template <>
struct RecordTraits<svd::SVDLiveSet> {
    using Record = svd::SVDLiveSet;
    static constexpr svd::SVDSubType subType = svd::SVDSubType::liveSet;
    static const std::vector<Record>& all(const svd::SVDFile& file) { return file.liveSets(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedLiveSets; }
    static std::vector<const Record*>& filtered(document::Model& model) { return model.filteredLiveSets; }
    static std::optional<bool> inUse(const Record& record) { return !record.registrations().empty(); }
    static const std::string& name(const Record& record) { return record.liveName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static std::span<const std::string_view> sortKeys();
    static std::span<const std::string_view> columns();
    static Cell cell(const Record& record, std::string_view column, const svd::SVDFile* file);
};

template <>
struct RecordTraits<svd::SVDTone> {
    using Record = svd::SVDTone;
    static constexpr svd::SVDSubType subType = svd::SVDSubType::tone;
    static const std::vector<Record>& all(const svd::SVDFile& file) { return file.tones(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedTones; }
    static std::vector<const Record*>& filtered(document::Model& model) { return model.filteredTones; }
    static std::optional<bool> inUse(const Record& record) {
        return !record.registrations().empty() || !record.liveSets().empty();
    }
    static const std::string& name(const Record& record) { return record.toneName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static std::span<const std::string_view> sortKeys();
    static std::span<const std::string_view> columns();
    static Cell cell(const Record& record, std::string_view column, const svd::SVDFile* file);
};

// A record's value for one of its kind's sort keys: "orderNr", then one key
// per search name in field order ("regName", "upperName", ...). Absent for a
// key the kind does not have.
template <typename Record>
SortValue sortValue(const Record& record, std::string_view key) {
    const std::span<const std::string_view> keys = RecordTraits<Record>::sortKeys();
    const auto index = static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    if (index == 0) {
        return record.orderNr();
    }
    if (index >= keys.size()) {
        return {};
    }
    const std::optional<std::string_view> name =
        RecordTraits<Record>::searchName(record, static_cast<SearchField>(index - 1));
    return name ? SortValue(*name) : SortValue();
}

// The cells of the secondary tables of users ("orderNr" and "name").
template <typename Record>
Cell userCell(const Record& record, std::string_view column) {
    if (column == "orderNr") {
        return {orderNrText(record.orderNr()), Color::labelColor};
    }
    if (column == "name") {
        return {RecordTraits<Record>::name(record), Color::labelColor};
    }
    return {};
}

}  // namespace lists
