/*
 * Compares two backups slot by slot: the records at the same position in A and B are paired and
 * their raw bytes compared. A pair that differs is classed by whether its name, the rest, or both
 * changed, then given its changed parts, a byte count and the place in A its content may have come
 * from. compareBackups runs this for the three record kinds, and countChanges totals one kind's
 * result. Slots hold pointers into the files, so both files must outlive the comparison.
 */
#include "compare/BackupComparison.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "svd/RecordKind.h"

namespace compare {

namespace {

// Names are stored as 7-bit values packed eight to seven bytes.
constexpr std::size_t packedLength(std::int64_t values) { return static_cast<std::size_t>(values * 7 + 7) / 8; }

// The fields of `Record` that name what it plays: the parts that play other
// records or presets, and a tone's own partials.
template <typename Record>
std::vector<const svd::Field<Record>*> playedParts() {
    // Schema order is kept, and a part's index in this list is its identity: partChanges stores
    // the index and partLabel turns it back into a label through the same list.
    std::vector<const svd::Field<Record>*> parts;
    for (const svd::Field<Record>& field : svd::Schema<Record>::fields()) {
        if (field.info.role == svd::FieldRole::part || field.info.role == svd::FieldRole::partial) {
            parts.push_back(&field);
        }
    }
    return parts;
}

// What a part plays, or a partial's oscillator, as scripts name it.
std::string_view typeOf(const svd::FieldValue& value) {
    // The oscillator is looked at first and wins if both are set. A value with neither gives an
    // empty type.
    if (value.oscillator) return svd::caseName(*value.oscillator);
    if (value.partType) return svd::caseName(value.partType->mainType);
    return {};
}

std::size_t countDiffering(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::size_t count = 0;
    // Bytes that only the longer span has count as differing, as differingRanges treats them.
    for (const ByteRange& range : differingRanges(a, b)) count += range.length;
    return count;
}

// Whether the file lacks slot `index` of `Record`'s section because its data
// ends before it: its own section ends early, or an earlier one did.
template <typename Record>
bool endsBefore(const svd::SVDFile& file, std::size_t index) {
    const std::optional<svd::SVDTruncation>& truncation = file.truncation();
    // A cut in one section also takes away the sections after it, which is why the comparison is
    // "at or before" in RecordKind order. The index test keeps slots that were read whole from
    // being blamed on the cut.
    return truncation && truncation->section <= svd::Schema<Record>::kind &&
           index >= svd::Schema<Record>::records(file).size();
}

std::string_view asText(std::span<const std::uint8_t> bytes) {
    // A view, not a copy: it is valid only as long as the record's bytes are. It serves as a hash
    // key and may hold zero bytes, since its length is explicit.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A's records by their bytes, for finding where a record of B came from
// without comparing every pair. Holds the two lowest order numbers per
// distinct record, so that "the lowest other than n" is always at hand.
template <typename Record>
class Origins {
public:
    // The map's keys point into the records' own bytes, so the records must outlive this object.
    // "Lowest" holds because the records are walked in order and the first two numbers seen are
    // kept; later duplicates are ignored.
    explicit Origins(std::span<const Record> records) {
        byBytes_.reserve(records.size());
        for (const Record& record : records) {
            // A record seen for the first time gets a new entry with both numbers 0. Zero means
            // "none yet", which works because slots are numbered from 1.
            Found& found = byBytes_[asText(recordBytes(record))];
            if (found.lowest == 0) {
                found.lowest = record.orderNr();
            } else if (found.next == 0) {
                found.next = record.orderNr();
            }
        }
    }

    // Finds where else in A the same bytes lie. If A has them at 3 and 8, asking for 3 gives 8 and
    // asking for 5 gives 3. If A has them at 3 alone, asking for 3 gives nothing, because a record
    // that stayed in place has not moved.
    std::optional<std::int64_t> otherThan(std::int64_t orderNr, std::span<const std::uint8_t> bytes) const {
        const auto found = byBytes_.find(asText(bytes));
        if (found == byBytes_.end()) {
            return std::nullopt;
        }
        const std::int64_t other = found->second.lowest != orderNr ? found->second.lowest : found->second.next;
        return other != 0 ? std::optional<std::int64_t>(other) : std::nullopt;
    }

private:
    struct Found {
        std::int64_t lowest = 0;
        std::int64_t next = 0;
    };
    std::unordered_map<std::string_view, Found> byBytes_;
};

// Expects two records whose bytes differ. The same name means edited; a new name over an identical
// remainder means renamed; a new name with other content means replaced.
template <typename Record>
SlotChange changeOf(const Record& before, const Record& after) {
    using Schema = svd::Schema<Record>;
    if (Schema::name(before) == Schema::name(after)) {
        return SlotChange::edited;
    }
    const std::size_t nameBytes = nameByteCount(Schema::kind);
    // Skips the packed name at the start of the record, so only the content behind it is compared.
    const auto restBefore = recordBytes(before).subspan(nameBytes);
    const auto restAfter = recordBytes(after).subspan(nameBytes);
    return std::ranges::equal(restBefore, restAfter) ? SlotChange::renamed : SlotChange::replaced;
}

// Lists the parts whose text or type differs. The type is compared as well because two parts can
// show the same text and still play different kinds of thing. The result can be empty for records
// that differ elsewhere.
template <typename Record>
std::vector<PartNameChange> partChanges(const Record& before, const Record& after) {
    std::vector<PartNameChange> changes;
    // Built once for each record type and shared by later calls.
    static const std::vector<const svd::Field<Record>*> parts = playedParts<Record>();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const svd::FieldValue valueBefore = parts[part]->value(before);
        const svd::FieldValue valueAfter = parts[part]->value(after);
        const std::string_view typeBefore = typeOf(valueBefore);
        const std::string_view typeAfter = typeOf(valueAfter);
        if (valueBefore.text != valueAfter.text || typeBefore != typeAfter) {
            changes.push_back({part, valueBefore.text, valueAfter.text, typeBefore, typeAfter});
        }
    }
    return changes;
}

}  // namespace

// Tells a record missing because the file was cut short from one that was really added or removed.
// Without `beyondEnd`, or for any other change, the plain name is used.
std::string_view changeText(SlotChange change, bool beyondEnd) {
    if (beyondEnd && change == SlotChange::removed) return SVD_TRANSLATABLE("Vocabulary", "not in B (file ends early)");
    if (beyondEnd && change == SlotChange::added) return SVD_TRANSLATABLE("Vocabulary", "not in A (file ends early)");
    return changeName(change);
}

// Merges neighbouring differences into one range. Comparing 1 2 3 4 with 1 9 9 4 5 opens a range
// at offset 1, lengthens it to 2 at offset 2, and opens another at offset 4, where only the second
// span has a byte.
std::vector<ByteRange> differingRanges(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    std::vector<ByteRange> ranges;
    const std::size_t length = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < length; ++i) {
        const bool differs = i >= a.size() || i >= b.size() || a[i] != b[i];
        if (!differs) continue;
        // True when the last range ends exactly at this byte; otherwise an equal byte lies between
        // and a new range begins.
        if (!ranges.empty() && ranges.back().offset + ranges.back().length == i) {
            ++ranges.back().length;
        } else {
            ranges.push_back({i, 1});
        }
    }
    return ranges;
}

std::string_view changeName(SlotChange change) {
    switch (change) {
    case SlotChange::unchanged: return SVD_TRANSLATABLE("Vocabulary", "unchanged");
    case SlotChange::added: return SVD_TRANSLATABLE("Vocabulary", "added");
    case SlotChange::removed: return SVD_TRANSLATABLE("Vocabulary", "removed");
    case SlotChange::renamed: return SVD_TRANSLATABLE("Vocabulary", "renamed");
    case SlotChange::edited: return SVD_TRANSLATABLE("Vocabulary", "edited");
    case SlotChange::replaced: return SVD_TRANSLATABLE("Vocabulary", "replaced");
    }
    return {};
}

// The one place that knows where a record's bytes lie in its file.
std::span<const std::uint8_t> recordBytes(const svd::SVDRegistration& record) {
    return record.bytes();
}
std::span<const std::uint8_t> recordBytes(const svd::SVDLiveSet& record) {
    return record.bytes();
}
std::span<const std::uint8_t> recordBytes(const svd::SVDTone& record) {
    return record.bytes();
}

// The length is rounded up to whole bytes: 8 values fill 7 bytes, and 9 values need 63 bits, so
// (63 + 7) / 8 gives 8.
std::size_t nameByteCount(svd::RecordKind kind) {
    switch (kind) {
    case svd::RecordKind::registration: return packedLength(svd::SVDRegistration::nameLength);
    case svd::RecordKind::liveSet: return packedLength(svd::SVDLiveSet::nameLength);
    case svd::RecordKind::tone: break;
    }
    return packedLength(svd::SVDTone::toneNameLength);
}

std::string_view partLabel(svd::RecordKind kind, std::size_t part) {
    // The record pointer only tells the lambda which type to use; its value is never read. An
    // index past the last part gives an empty label.
    return svd::visitKind(kind, [part]<typename Record>(const Record*) -> std::string_view {
        static const std::vector<const svd::Field<Record>*> parts = playedParts<Record>();
        return part < parts.size() ? parts[part]->info.label : std::string_view();
    });
}

// Walks as many slots as the longer side has. Slots with equal bytes are dropped unless
// includeUnchanged is set, so a slot's index in the result need not match its order number.
template <typename Record>
std::vector<SlotComparison<Record>> compareSlots(const svd::SVDFile& a, const svd::SVDFile& b,
                                                 CompareOptions options) {
    const std::span<const Record> recordsA = svd::Schema<Record>::records(a);
    const std::span<const Record> recordsB = svd::Schema<Record>::records(b);
    // A's records are indexed only once some slot of B turns out new.
    std::optional<Origins<Record>> origins;
    const auto movedFrom = [&](const Record& record) {
        if (!origins) {
            // Built on first use and kept for the rest of the walk, so comparing two identical
            // backups never pays for the index.
            origins.emplace(recordsA);
        }
        return origins->otherThan(record.orderNr(), recordBytes(record));
    };

    std::vector<SlotComparison<Record>> slots;
    const std::size_t count = std::max(recordsA.size(), recordsB.size());
    for (std::size_t i = 0; i < count; ++i) {
        SlotComparison<Record> slot;
        slot.orderNr = static_cast<std::int64_t>(i) + 1;
        slot.before = i < recordsA.size() ? &recordsA[i] : nullptr;
        slot.after = i < recordsB.size() ? &recordsB[i] : nullptr;
        if (slot.before == nullptr) {
            slot.change = SlotChange::added;
            // The file that lacks the record is the one asked whether it ends early: A for an
            // added slot, B for a removed one.
            slot.beyondEnd = endsBefore<Record>(a, i);
        } else if (slot.after == nullptr) {
            slot.change = SlotChange::removed;
            slot.beyondEnd = endsBefore<Record>(b, i);
        } else if (!std::ranges::equal(recordBytes(*slot.before), recordBytes(*slot.after))) {
            slot.change = changeOf(*slot.before, *slot.after);
        } else if (!options.includeUnchanged) {
            continue;
        }
        // A removed slot has nothing in B to trace, and an unchanged one is where it was.
        if (slot.after != nullptr && slot.change != SlotChange::unchanged) {
            slot.movedFrom = movedFrom(*slot.after);
        }
        if (slot.before != nullptr && slot.after != nullptr) {
            slot.partChanges = partChanges(*slot.before, *slot.after);
            const auto bytesBefore = recordBytes(*slot.before);
            const auto bytesAfter = recordBytes(*slot.after);
            const std::size_t nameBytes = nameByteCount(svd::Schema<Record>::kind);
            // The count covers the whole record for an edit, but leaves out the name for a
            // replacement, where the name is known to differ. A renamed slot gets no count, as its
            // content is the same.
            if (slot.change == SlotChange::edited) {
                slot.differingBytes = countDiffering(bytesBefore, bytesAfter);
            } else if (slot.change == SlotChange::replaced) {
                slot.differingBytes = countDiffering(bytesBefore.subspan(nameBytes), bytesAfter.subspan(nameBytes));
            }
        }
        slots.push_back(std::move(slot));
    }
    return slots;
}

// The template's body is visible only here, so each record type has to be instantiated explicitly
// for callers elsewhere to link.
template std::vector<RegistrationSlot> compareSlots(const svd::SVDFile&, const svd::SVDFile&, CompareOptions);
template std::vector<LiveSetSlot> compareSlots(const svd::SVDFile&, const svd::SVDFile&, CompareOptions);
template std::vector<ToneSlot> compareSlots(const svd::SVDFile&, const svd::SVDFile&, CompareOptions);

// Holds with or without includeUnchanged: if unchanged slots were left out, identical backups give
// three empty lists, and all_of is true for an empty one.
bool BackupComparison::identical() const {
    const auto same = [](const auto& slots) {
        return std::ranges::all_of(slots, [](const auto& slot) { return slot.change == SlotChange::unchanged; });
    };
    return same(registrations) && same(liveSets) && same(tones);
}

BackupComparison compareBackups(const svd::SVDFile& a, const svd::SVDFile& b, CompareOptions options) {
    return {compareSlots<svd::SVDRegistration>(a, b, options), compareSlots<svd::SVDLiveSet>(a, b, options),
            compareSlots<svd::SVDTone>(a, b, options)};
}

// Totals one kind's slots. Added and removed slots go to separate counters when a file ended
// early, so a cut file does not look like a series of deliberate changes.
template <typename Record>
ChangeCounts countChanges(const std::vector<SlotComparison<Record>>& slots) {
    ChangeCounts counts;
    for (const SlotComparison<Record>& slot : slots) {
        switch (slot.change) {
        case SlotChange::unchanged: break;
        // The conditional picks one of the two counters itself, not a copy, and the increment
        // applies to that one.
        case SlotChange::added: ++(slot.beyondEnd ? counts.notInA : counts.added); break;
        case SlotChange::removed: ++(slot.beyondEnd ? counts.notInB : counts.removed); break;
        case SlotChange::renamed: ++counts.renamed; break;
        case SlotChange::edited: ++counts.edited; break;
        case SlotChange::replaced: ++counts.replaced; break;
        }
        // Counted on top of the change above, so a slot can be both replaced and moved, and the
        // counters may add up to more than the number of slots.
        if (slot.movedFrom) {
            ++counts.moved;
        }
    }
    return counts;
}

template ChangeCounts countChanges(const std::vector<RegistrationSlot>&);
template ChangeCounts countChanges(const std::vector<LiveSetSlot>&);
template ChangeCounts countChanges(const std::vector<ToneSlot>&);

}  // namespace compare
