/*
 * Supplies, for each record kind, the cells of its columns and the names it is searched and sorted
 * by. Each cell function first decides whether the record is an initial one by comparing its name
 * with initName, then passes that to the shared helpers, which pick the colour. The sortValue
 * template of the header takes its names from searchName, and compareSortValues orders the
 * results. Live sets and tones turn a field or column into a part index by subtraction, which
 * relies on the parts being numbered consecutively.
 */
#include "lists/RecordTraits.h"

#include "lists/NameOrder.h"

namespace lists {

namespace {

using svd::SVDPartTypeMainType;

// Stands in the lower part's column for files of a format other than jupiter80.
constexpr std::string_view notUsed = "NOT USED";

// A part that plays a tone of the file or a preset: dimmed in an initial row
// and for the initial tone; presets coloured by kind.
Color partColor(bool initialRow, const svd::SVDTone* tone, const std::optional<svd::SVDPartType>& partType,
                std::string_view name) {
    // The initial row comes first, so that it overrides the colours of presets as well.
    if (initialRow) {
        return Color::secondaryLabelColor;
    }
    if (tone != nullptr) {
        // The initial tone is recognised by the name passed in, not by asking the tone.
        return name == svd::SVDTone::initName ? Color::secondaryLabelColor : Color::labelColor;
    }
    // A missing part type is treated as a default-constructed one. The cases without a colour of
    // their own are listed instead of using a default, so that a compiler can warn when an
    // enumerator is added.
    switch (partType.value_or(svd::SVDPartType{}).mainType) {
    case SVDPartTypeMainType::acoustic: return Color::systemPurpleColor;
    case SVDPartTypeMainType::drumSet: return Color::systemBlueColor;
    case SVDPartTypeMainType::unknown:
    case SVDPartTypeMainType::liveSet:
    case SVDPartTypeMainType::synth: break;
    }
    return Color::labelColor;
}

// A live set used as upper or lower part: dimmed in an initial row and for
// the initial live set.
Cell liveSetPartCell(bool initialRow, std::optional<std::string_view> name) {
    std::string text(name.value_or(""));
    // Must be worked out before the text is moved into the cell.
    const bool dimmed = initialRow || text == svd::SVDLiveSet::initName;
    return {std::move(text), dimmed ? Color::secondaryLabelColor : Color::labelColor};
}

Cell nameCell(std::string_view name, bool initialRow) {
    return {std::string(name), initialRow ? Color::secondaryLabelColor : Color::labelColor};
}

// Takes no initialRow: order numbers keep the normal colour even in an initial record's row.
Cell orderCell(std::int64_t orderNr) { return {orderNrText(orderNr), Color::labelColor}; }

}  // namespace

// Values of different types are ordered by their position in the variant: absent (0), number (1),
// name (2). An absent value against a name compares 0 with 2 and gives -1.
int compareSortValues(const SortValue& a, const SortValue& b) {
    if (a.index() != b.index()) {
        return a.index() < b.index() ? -1 : 1;
    }
    if (const auto* x = std::get_if<std::int64_t>(&a)) {
        const std::int64_t y = std::get<std::int64_t>(b);
        // Compared rather than subtracted, since a difference could overflow or not fit the int
        // result.
        return *x == y ? 0 : (*x < y ? -1 : 1);
    }
    if (const auto* x = std::get_if<std::string_view>(&a)) {
        return compareNames(*x, std::get<std::string_view>(b));
    }
    // Only two absent values get here, and they are equal.
    return 0;
}

// Registrations

std::optional<std::string_view> RecordTraits<svd::SVDRegistration>::searchName(const Record& record,
                                                                                SearchField field) {
    switch (field) {
    case SearchField::name: return record.regName();
    case SearchField::part1: return record.upperName();
    case SearchField::part2: return record.lowerName();
    case SearchField::part3: return record.soloName();
    case SearchField::part4: return record.percName();
    }
    return std::nullopt;
}

// A column that the switch does not handle gives an empty cell.
Cell RecordTraits<svd::SVDRegistration>::cell(const Record& record, ColumnId column, const svd::SVDFile& file) {
    const bool initialRow = record.regName() == Record::initName;
    switch (column) {
    case ColumnId::orderNr: return orderCell(record.orderNr());
    case ColumnId::name: return nameCell(record.regName(), initialRow);
    case ColumnId::part1: return liveSetPartCell(initialRow, record.upperName());
    case ColumnId::part2:
        // The file format is checked before the record, so the text is the same for every row of
        // such a file, and dimmed whether or not the row is initial.
        if (file.fileFormat() != svd::SVDFileFormat::jupiter80) {
            return {std::string(notUsed), Color::secondaryLabelColor};
        }
        return liveSetPartCell(initialRow, record.lowerName());
    case ColumnId::part3: {
        std::string name(record.soloName().value_or(""));
        // partColor looks at the name through a view, so the colour must be found before the name
        // is moved into the cell.
        const Color color = partColor(initialRow, record.soloTone(), record.soloToneType(), name);
        return {std::move(name), color};
    }
    case ColumnId::part4: {
        std::string name(record.percName().value_or(""));
        const Color color = partColor(initialRow, record.percTone(), record.percToneType(), name);
        return {std::move(name), color};
    }
    }
    return {};
}

// Live sets

std::optional<std::string_view> RecordTraits<svd::SVDLiveSet>::searchName(const Record& record, SearchField field) {
    if (field == SearchField::name) {
        return record.liveName();
    }
    // Relies on the part fields having the values 1 and up, so that part1 reads layer 0 and part3
    // layer 2.
    return record.layerName(static_cast<std::size_t>(field) - 1);
}

Cell RecordTraits<svd::SVDLiveSet>::cell(const Record& record, ColumnId column, const svd::SVDFile&) {
    const bool initialRow = record.liveName() == Record::initName;
    if (column == ColumnId::orderNr) return orderCell(record.orderNr());
    if (column == ColumnId::name) return nameCell(record.liveName(), initialRow);
    // Counts from part1, so the order-number and name columns have to be dealt with first.
    const auto layer = static_cast<std::size_t>(column) - static_cast<std::size_t>(ColumnId::part1);
    const std::optional<std::string_view> name = record.layerName(layer);
    // A layer without a name is answered here, before the layer arrays below are indexed.
    if (!name) return {};
    return {std::string(*name), partColor(initialRow, record.layerTones()[layer], record.layerToneTypes()[layer], *name)};
}

// Tones

std::optional<std::string_view> RecordTraits<svd::SVDTone>::searchName(const Record& record, SearchField field) {
    if (field == SearchField::name) {
        return record.toneName();
    }
    const auto partial = static_cast<std::size_t>(field) - 1;
    // A tone may have fewer partials than there are part fields; a field beyond them has no name,
    // which is not the same as a name that fails to match.
    if (partial >= Record::partialCount) return std::nullopt;
    return record.partialName(partial);
}

Cell RecordTraits<svd::SVDTone>::cell(const Record& record, ColumnId column, const svd::SVDFile&) {
    const bool initialRow = record.toneName() == Record::initName;
    if (column == ColumnId::orderNr) return orderCell(record.orderNr());
    if (column == ColumnId::name) return nameCell(record.toneName(), initialRow);
    const auto partial = static_cast<std::size_t>(column) - static_cast<std::size_t>(ColumnId::part1);
    // The index is unsigned, so a column placed before part1 would wrap to a huge value and end
    // here too. The check must precede the lookup of the oscillator type.
    if (partial >= Record::partialCount) return {};
    // Partials are never drawn in the normal colour: PCM waves purple, oscillators blue.
    const Color color = initialRow ? Color::secondaryLabelColor
                        : record.partialOscTypes()[partial] == svd::SVDOscType::pcm ? Color::systemPurpleColor
                                                                                     : Color::systemBlueColor;
    return {std::string(record.partialName(partial)), color};
}

}  // namespace lists
