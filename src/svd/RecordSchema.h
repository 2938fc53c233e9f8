// The one description of what each kind of record holds: per kind, a table
// of its fields in table order, each with its key, title, sort key, search
// field and how its value is read from a record. The lists, the comparison,
// the library, svd-tool and the window all read these tables; a new column
// is a new row here and an accessor on its record.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "svd/RecordKind.h"
#include "svd/SVDFile.h"

namespace svd {

// What a field means. Ids name meanings, never positions.
enum class FieldId : std::uint8_t {
    orderNr,
    name,
    upper,
    lower,
    solo,
    percussion,
    layer1,
    layer2,
    layer3,
    layer4,
    partial1,
    partial2,
    partial3,
    // In a table of users: whether a registration reaches the used record
    // only through a live set.
    viaLiveSet,
};

// The search fields, as the search row and svd-tool list's options offer
// them: the name, then up to four part fields of the kind.
enum class SearchField : std::uint8_t { name, part1, part2, part3, part4 };
inline constexpr std::size_t searchFieldCount = 5;

// What a field says of one record.
enum class FieldRole : std::uint8_t {
    orderNr,  // the record's position in its section
    name,     // the record's own name
    part,     // a part that plays another record of the file or a preset
    partial,  // one of a tone's own partials
    other,    // anything else: a text of its own
};

// A record a part names that the file does not hold: the file ends before
// it, or the number lies past the section's records.
struct MissingRecord {
    RecordKind kind;
    std::int64_t orderNr;

    friend bool operator==(const MissingRecord&, const MissingRecord&) = default;
};

// A field's value in one record.
struct FieldValue {
    // The text; absent where the record has no such part (the lower part of a
    // registration outside a JUPITER-80 file).
    std::optional<std::string_view> text = std::nullopt;
    // The record of the file a part plays, where it plays one.
    const SVDLiveSet* liveSet = nullptr;
    const SVDTone* tone = nullptr;
    // What a part plays: a tone, or which kind of preset.
    std::optional<SVDPartType> partType = std::nullopt;
    // A partial's oscillator.
    std::optional<SVDOscType> oscillator = std::nullopt;
    // The record a part names where the file lacks it; its text is empty.
    std::optional<MissingRecord> missing = std::nullopt;
};

// The description of a field, whatever its record.
struct FieldInfo {
    FieldId id;
    FieldRole role;
    std::string_view key;          // "upper": CSV header and JSON key
    std::string_view title;        // "Upper": the table header
    std::string_view sortKey;      // "upperName": svd-tool --sort
    std::string_view label;        // "upper": the field in running text
    std::optional<SearchField> searchField;  // the search field that searches it, if any
    std::string_view searchTitle;  // "Search upper parts": the search field's placeholder
    int width;                     // preferred width in pixels at the default font
    // The kind of record of the file a part may play (a live set, a tone);
    // absent for fields that name no record.
    std::optional<RecordKind> plays = std::nullopt;
};

// The order number, the first field of every kind and of every table of records.
inline constexpr FieldInfo orderNrField{FieldId::orderNr, FieldRole::orderNr, "orderNr",
                                        SVD_TRANSLATABLE("Vocabulary", "#"), "orderNr",
                                        "order number", std::nullopt, "", 56};

// A field of `Record`: its description and how its value is read. The order
// number has no reader: it is the record's position.
template <typename Record>
struct Field {
    FieldInfo info;
    FieldValue (*value)(const Record& record) = nullptr;
};

// The table and the facts of each kind of record.
template <typename Record>
struct Schema;

template <>
struct Schema<SVDRegistration> {
    static constexpr RecordKind kind = RecordKind::registration;
    static std::span<const SVDRegistration> records(const SVDFile& file) { return file.registrations(); }
    static std::string_view name(const SVDRegistration& record) { return record.regName(); }
    static std::span<const Field<SVDRegistration>> fields();
    // Nothing uses a registration.
    static RecordRefs<SVDRegistration> registrationUsers(const SVDRegistration&) { return {}; }
    static RecordRefs<SVDLiveSet> liveSetUsers(const SVDRegistration&) { return {}; }
};

template <>
struct Schema<SVDLiveSet> {
    static constexpr RecordKind kind = RecordKind::liveSet;
    static std::span<const SVDLiveSet> records(const SVDFile& file) { return file.liveSets(); }
    static std::string_view name(const SVDLiveSet& record) { return record.liveName(); }
    static std::span<const Field<SVDLiveSet>> fields();
    static RecordRefs<SVDRegistration> registrationUsers(const SVDLiveSet& record) { return record.registrations(); }
    static RecordRefs<SVDLiveSet> liveSetUsers(const SVDLiveSet&) { return {}; }
};

template <>
struct Schema<SVDTone> {
    static constexpr RecordKind kind = RecordKind::tone;
    static std::span<const SVDTone> records(const SVDFile& file) { return file.tones(); }
    static std::string_view name(const SVDTone& record) { return record.toneName(); }
    static std::span<const Field<SVDTone>> fields();
    static RecordRefs<SVDRegistration> registrationUsers(const SVDTone& record) { return record.registrations(); }
    static RecordRefs<SVDLiveSet> liveSetUsers(const SVDTone& record) { return record.liveSets(); }
};

// Whether the kind's records can be in use at all: registrations are used by
// nothing, so they are neither in use nor unused.
constexpr bool canBeUsed(RecordKind kind) { return kind != RecordKind::registration; }

// Whether a record is used by another record; absent for registrations.
template <typename Record>
std::optional<bool> inUse(const Record& record) {
    if constexpr (!canBeUsed(Schema<Record>::kind)) {
        return std::nullopt;
    } else {
        return !Schema<Record>::registrationUsers(record).empty() || !Schema<Record>::liveSetUsers(record).empty();
    }
}

// The fields of a kind, in table order, without their readers.
std::span<const FieldInfo> fields(RecordKind kind);
const FieldInfo* findField(RecordKind kind, FieldId id);
const FieldInfo* findFieldBySortKey(RecordKind kind, std::string_view sortKey);
// The field that `searchField` searches in `kind`, if the kind has one.
const FieldInfo* fieldSearchedBy(RecordKind kind, SearchField searchField);

// The kind's fields of role `part` or `partial`, in table order: what
// svd-tool's --part1 to --part4 and the library's part search look at.
std::span<const FieldInfo> partFields(RecordKind kind);

// The reader of field `id` of `Record`; null for the order number and for a
// field the kind does not have.
template <typename Record>
const Field<Record>* findField(FieldId id) {
    for (const Field<Record>& field : Schema<Record>::fields()) {
        if (field.info.id == id) return &field;
    }
    return nullptr;
}

// Calls `visit` with a default-constructed pointer of the record type of
// `kind`: the way from a kind to its record type.
template <typename Visit>
decltype(auto) visitKind(RecordKind kind, Visit&& visit) {
    switch (kind) {
    case RecordKind::registration: return visit(static_cast<const SVDRegistration*>(nullptr));
    case RecordKind::liveSet: return visit(static_cast<const SVDLiveSet*>(nullptr));
    case RecordKind::tone: break;
    }
    return visit(static_cast<const SVDTone*>(nullptr));
}

}  // namespace svd
