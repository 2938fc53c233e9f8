// What the lists need to know of each record kind: its records in the file
// and the document's selection of them, whether a record is in use, its name
// and search names, the cells of its columns and who uses it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "document/Model.h"
#include "lists/Vocabulary.h"
#include "svd/SVDFile.h"

namespace lists {

template <typename Record>
struct RecordTraits;

template <>
struct RecordTraits<svd::SVDRegistration> {
    using Record = svd::SVDRegistration;
    static constexpr RecordKind kind = RecordKind::registration;
    static std::span<const Record> all(const svd::SVDFile& file) { return file.registrations(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedRegistrations; }
    // Nothing uses a registration, so it is neither in use nor unused.
    static std::optional<bool> inUse(const Record&) { return std::nullopt; }
    static std::string_view name(const Record& record) { return record.regName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static Cell cell(const Record& record, ColumnId column, const svd::SVDFile& file);
    static svd::RecordRefs<svd::SVDRegistration> registrationUsers(const Record&) { return {}; }
    static svd::RecordRefs<svd::SVDLiveSet> liveSetUsers(const Record&) { return {}; }
};

template <>
struct RecordTraits<svd::SVDLiveSet> {
    using Record = svd::SVDLiveSet;
    static constexpr RecordKind kind = RecordKind::liveSet;
    static std::span<const Record> all(const svd::SVDFile& file) { return file.liveSets(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedLiveSets; }
    static std::optional<bool> inUse(const Record& record) { return !record.registrations().empty(); }
    static std::string_view name(const Record& record) { return record.liveName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static Cell cell(const Record& record, ColumnId column, const svd::SVDFile& file);
    static svd::RecordRefs<svd::SVDRegistration> registrationUsers(const Record& record) {
        return record.registrations();
    }
    static svd::RecordRefs<svd::SVDLiveSet> liveSetUsers(const Record&) { return {}; }
};

template <>
struct RecordTraits<svd::SVDTone> {
    using Record = svd::SVDTone;
    static constexpr RecordKind kind = RecordKind::tone;
    static std::span<const Record> all(const svd::SVDFile& file) { return file.tones(); }
    static std::vector<const Record*>& selected(document::Model& model) { return model.selectedTones; }
    static std::optional<bool> inUse(const Record& record) {
        return !record.registrations().empty() || !record.liveSets().empty();
    }
    static std::string_view name(const Record& record) { return record.toneName(); }
    static std::optional<std::string_view> searchName(const Record& record, SearchField field);
    static Cell cell(const Record& record, ColumnId column, const svd::SVDFile& file);
    static svd::RecordRefs<svd::SVDRegistration> registrationUsers(const Record& record) {
        return record.registrations();
    }
    static svd::RecordRefs<svd::SVDLiveSet> liveSetUsers(const Record& record) { return record.liveSets(); }
};

// A record's value in a column, for sorting: absent, a number or a name.
using SortValue = std::variant<std::monostate, std::int64_t, std::string_view>;

// <0, 0 or >0; absent sorts before any value, names in name order.
int compareSortValues(const SortValue& a, const SortValue& b);

template <typename Record>
SortValue sortValue(const Record& record, ColumnId column) {
    if (column == ColumnId::orderNr) return record.orderNr();
    const std::optional<std::string_view> name = RecordTraits<Record>::searchName(record, *searchFieldOf(column));
    return name ? SortValue(*name) : SortValue();
}

}  // namespace lists
