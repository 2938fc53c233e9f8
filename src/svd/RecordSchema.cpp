/*
 * Describes the fields of each record kind in one constant table, where an entry pairs the field's
 * fixed description with a function that reads its value from a record. Code that knows the record
 * type gets the whole table through Schema. Code that has just a RecordKind gets the descriptions
 * alone, copied once into lists on first use, and the find functions search those lists.
 */
#include "svd/RecordSchema.h"

#include <algorithm>
#include <vector>

namespace svd {

namespace {

// The entries must follow the order of the RecordKind values, since kindInfo uses the value as an
// index: registration is 0, liveSet 1 and tone 2.
constexpr std::array<KindInfo, 3> kinds{{
    {RecordKind::registration, "registrations", "registrations", SVD_TRANSLATABLE("Vocabulary", "registration"),
     SVD_TRANSLATABLE("Vocabulary", "registrations"), SVD_TRANSLATABLE("Vocabulary", "Registrations")},
    {RecordKind::liveSet, "live-sets", "liveSets", SVD_TRANSLATABLE("Vocabulary", "live set"),
     SVD_TRANSLATABLE("Vocabulary", "live sets"), SVD_TRANSLATABLE("Vocabulary", "Live Sets")},
    {RecordKind::tone, "tones", "tones", SVD_TRANSLATABLE("Vocabulary", "tone"),
     SVD_TRANSLATABLE("Vocabulary", "tones"), SVD_TRANSLATABLE("Vocabulary", "Tones")},
}};

// Builds the value of a part that plays a live set. The order number is used only to report a live
// set that couldn't be found.
FieldValue liveSetPart(std::optional<std::string_view> name, const SVDLiveSet* liveSet,
                       std::optional<std::int64_t> orderNr) {
    // The members are filled by position, so this list and the ones in tonePart and partialValue
    // depend on the member order of FieldValue.
    FieldValue value{name, liveSet, nullptr, std::nullopt, std::nullopt, std::nullopt};
    // A part is missing its record only if it has a name and an order number but no record.
    // Without a name nothing is reported.
    if (name && liveSet == nullptr && orderNr) value.missing = MissingRecord{RecordKind::liveSet, *orderNr};
    return value;
}

FieldValue tonePart(std::optional<std::string_view> name, const SVDTone* tone, std::optional<SVDPartType> type,
                    std::optional<std::int64_t> orderNr) {
    FieldValue value{name, nullptr, tone, type, std::nullopt, std::nullopt};
    // A null tone alone doesn't mean a missing one, because a part that plays a preset has no tone
    // either. The order number tells them apart: partToneOrderNr gives none for a preset, while
    // the reference 1, 5 of a synth part gives 1 * 128 + 5 + 1 = 134, reported here if the tone is
    // null.
    if (name && tone == nullptr && orderNr) value.missing = MissingRecord{RecordKind::tone, *orderNr};
    return value;
}

template <std::size_t layer>
FieldValue layerValue(const SVDLiveSet& record) {
    // The layer is a template argument because a table entry's reader receives only the record. It
    // counts from 0, so layerValue<0> reads the field titled "Layer 1".
    return tonePart(record.layerName(layer), record.layerTones()[layer], record.layerToneTypes()[layer],
                    record.layerToneOrderNr(layer));
}

template <std::size_t partial>
FieldValue partialValue(const SVDTone& record) {
    // A partial refers to no other record, so both record pointers are null and it can't be
    // reported as missing; it carries its oscillator type instead.
    return {record.partialName(partial), nullptr, nullptr, std::nullopt, record.partialOscTypes()[partial]};
}

// The order of entries is the order in which fields() and partFields() hand them out. Upper and
// lower name live sets as their target kind and use liveSetPart; solo and percussion name tones
// and use tonePart. The two must agree in each entry.
constexpr auto registrationFields = std::to_array<Field<SVDRegistration>>({
    {orderNrField},
    {{FieldId::name, FieldRole::name, "name", SVD_TRANSLATABLE("Vocabulary", "Name"), "regName", "name",
      SearchField::name, SVD_TRANSLATABLE("Vocabulary", "Search names"), 170},
     [](const SVDRegistration& r) { return FieldValue{.text = r.regName()}; }},
    {{FieldId::upper, FieldRole::part, "upper", SVD_TRANSLATABLE("Vocabulary", "Upper"), "upperName", "upper",
      SearchField::part1, SVD_TRANSLATABLE("Vocabulary", "Upper"), 160, RecordKind::liveSet},
     [](const SVDRegistration& r) { return liveSetPart(r.upperName(), r.upperLiveSet(), r.upperOrderNr()); }},
    {{FieldId::lower, FieldRole::part, "lower", SVD_TRANSLATABLE("Vocabulary", "Lower"), "lowerName", "lower",
      SearchField::part2, SVD_TRANSLATABLE("Vocabulary", "Lower"), 160, RecordKind::liveSet},
     [](const SVDRegistration& r) { return liveSetPart(r.lowerName(), r.lowerLiveSet(), r.lowerOrderNr()); }},
    {{FieldId::solo, FieldRole::part, "solo", SVD_TRANSLATABLE("Vocabulary", "Solo"), "soloName", "solo",
      SearchField::part3, SVD_TRANSLATABLE("Vocabulary", "Solo"), 160, RecordKind::tone},
     [](const SVDRegistration& r) {
         // The part type goes along so that a solo part playing a preset still says what it is
         // when there is no tone to point to.
         return tonePart(r.soloName(), r.soloTone(), r.soloToneType(), r.soloToneOrderNr());
     }},
    {{FieldId::percussion, FieldRole::part, "perc", SVD_TRANSLATABLE("Vocabulary", "Percussion"), "percName", "perc",
      SearchField::part4, SVD_TRANSLATABLE("Vocabulary", "Percussion"), 160, RecordKind::tone},
     [](const SVDRegistration& r) {
         return tonePart(r.percName(), r.percTone(), r.percToneType(), r.percToneOrderNr());
     }},
});

// Each layer's number appears in its id, its texts, its search field and, one lower, in the
// layerValue argument; they have to be changed together.
constexpr auto liveSetFields = std::to_array<Field<SVDLiveSet>>({
    {orderNrField},
    {{FieldId::name, FieldRole::name, "name", SVD_TRANSLATABLE("Vocabulary", "Name"), "liveName", "name",
      SearchField::name, SVD_TRANSLATABLE("Vocabulary", "Search names"), 170},
     [](const SVDLiveSet& r) { return FieldValue{.text = r.liveName()}; }},
    {{FieldId::layer1, FieldRole::part, "layer1", SVD_TRANSLATABLE("Vocabulary", "Layer 1"), "layer1Name", "layer 1",
      SearchField::part1, SVD_TRANSLATABLE("Vocabulary", "Layer 1"), 150, RecordKind::tone},
     layerValue<0>},
    {{FieldId::layer2, FieldRole::part, "layer2", SVD_TRANSLATABLE("Vocabulary", "Layer 2"), "layer2Name", "layer 2",
      SearchField::part2, SVD_TRANSLATABLE("Vocabulary", "Layer 2"), 150, RecordKind::tone},
     layerValue<1>},
    {{FieldId::layer3, FieldRole::part, "layer3", SVD_TRANSLATABLE("Vocabulary", "Layer 3"), "layer3Name", "layer 3",
      SearchField::part3, SVD_TRANSLATABLE("Vocabulary", "Layer 3"), 150, RecordKind::tone},
     layerValue<2>},
    {{FieldId::layer4, FieldRole::part, "layer4", SVD_TRANSLATABLE("Vocabulary", "Layer 4"), "layer4Name", "layer 4",
      SearchField::part4, SVD_TRANSLATABLE("Vocabulary", "Layer 4"), 150, RecordKind::tone},
     layerValue<3>},
});

// Partials have their own role and no target kind, unlike the parts above. There are three, so
// they take the search fields part1 to part3.
constexpr auto toneFields = std::to_array<Field<SVDTone>>({
    {orderNrField},
    {{FieldId::name, FieldRole::name, "name", SVD_TRANSLATABLE("Vocabulary", "Name"), "toneName", "name",
      SearchField::name, SVD_TRANSLATABLE("Vocabulary", "Search names"), 150},
     [](const SVDTone& r) { return FieldValue{.text = r.toneName()}; }},
    {{FieldId::partial1, FieldRole::partial, "partial1", SVD_TRANSLATABLE("Vocabulary", "Partial 1"),
      "partial1Name", "partial 1", SearchField::part1, SVD_TRANSLATABLE("Vocabulary", "Partial 1"), 130},
     partialValue<0>},
    {{FieldId::partial2, FieldRole::partial, "partial2", SVD_TRANSLATABLE("Vocabulary", "Partial 2"),
      "partial2Name", "partial 2", SearchField::part2, SVD_TRANSLATABLE("Vocabulary", "Partial 2"), 130},
     partialValue<1>},
    {{FieldId::partial3, FieldRole::partial, "partial3", SVD_TRANSLATABLE("Vocabulary", "Partial 3"),
      "partial3Name", "partial 3", SearchField::part3, SVD_TRANSLATABLE("Vocabulary", "Partial 3"), 130},
     partialValue<2>},
});

template <typename Record, std::size_t N>
std::vector<FieldInfo> infosOf(const std::array<Field<Record>, N>& table, bool partsOnly) {
    std::vector<FieldInfo> infos;
    for (const Field<Record>& field : table) {
        // Partials count as parts here, so a tone's list of parts holds its three partials; the
        // name field is left out.
        if (!partsOnly || field.info.role == FieldRole::part || field.info.role == FieldRole::partial) {
            infos.push_back(field.info);
        }
    }
    return infos;
}

struct Infos {
    std::array<std::vector<FieldInfo>, 3> all;
    std::array<std::vector<FieldInfo>, 3> parts;
};

const Infos& infos() {
    // The lists are built on the first call, which the language makes safe across threads, and are
    // const afterwards. That is why the spans and pointers handed out below stay valid.
    static const Infos tables = [] {
        Infos made;
        // The order of the three kinds must match RecordKind here and in the next line, since
        // fields() and partFields() index by its value.
        made.all = {infosOf(registrationFields, false), infosOf(liveSetFields, false), infosOf(toneFields, false)};
        made.parts = {infosOf(registrationFields, true), infosOf(liveSetFields, true), infosOf(toneFields, true)};
        return made;
    }();
    return tables;
}

}  // namespace

const KindInfo& kindInfo(RecordKind kind) { return kinds[static_cast<std::size_t>(kind)]; }

// The match is exact: "live-sets" gives liveSet, while the JSON key "liveSets" gives no kind.
std::optional<RecordKind> kindFromCliName(std::string_view name) {
    for (const KindInfo& info : kinds) {
        if (info.cliName == name) return info.kind;
    }
    return std::nullopt;
}

std::span<const Field<SVDRegistration>> Schema<SVDRegistration>::fields() { return registrationFields; }
std::span<const Field<SVDLiveSet>> Schema<SVDLiveSet>::fields() { return liveSetFields; }
std::span<const Field<SVDTone>> Schema<SVDTone>::fields() { return toneFields; }

std::span<const FieldInfo> fields(RecordKind kind) { return infos().all[static_cast<std::size_t>(kind)]; }

std::span<const FieldInfo> partFields(RecordKind kind) { return infos().parts[static_cast<std::size_t>(kind)]; }

const FieldInfo* findField(RecordKind kind, FieldId id) {
    const auto all = fields(kind);
    // The first match wins, so an id has to be unique within its kind. An id that belongs to
    // another kind, such as layer1 asked of a tone, ends in null.
    const auto found = std::ranges::find(all, id, &FieldInfo::id);
    return found != all.end() ? &*found : nullptr;
}

const FieldInfo* findFieldBySortKey(RecordKind kind, std::string_view sortKey) {
    const auto all = fields(kind);
    const auto found = std::ranges::find(all, sortKey, &FieldInfo::sortKey);
    return found != all.end() ? &*found : nullptr;
}

const FieldInfo* fieldSearchedBy(RecordKind kind, SearchField searchField) {
    const auto all = fields(kind);
    // The wanted value is wrapped in an optional to compare with the field's own. The same search
    // field leads to different fields by kind: part1 is the upper part, layer 1 or partial 1.
    const auto found = std::ranges::find(all, std::optional(searchField), &FieldInfo::searchField);
    return found != all.end() ? &*found : nullptr;
}

}  // namespace svd
