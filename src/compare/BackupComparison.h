// Comparing two backups slot by slot: for each kind, which order numbers were
// added, removed, renamed, edited or replaced, where a slot's new record came
// from, and which of its parts now carry other names.
//
// The results point at the records of both files; the files must outlive them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "svd/RecordSchema.h"

namespace compare {

// What happened to one slot (order number) of a kind between backup A and B.
enum class SlotChange : std::uint8_t {
    unchanged,  // the same bytes in both
    added,      // only in B
    removed,    // only in A
    renamed,    // other name, every byte after the name bytes equal
    edited,     // same name, some byte differs
    replaced,   // other name, and some byte after the name bytes differs
};

// "unchanged", "added", "removed", "renamed", "edited", "replaced".
std::string_view changeName(SlotChange change);

// The record's own bytes (756, 1166 or 168 of them).
std::span<const std::uint8_t> recordBytes(const svd::SVDRegistration& record);
std::span<const std::uint8_t> recordBytes(const svd::SVDLiveSet& record);
std::span<const std::uint8_t> recordBytes(const svd::SVDTone& record);

// How many bytes at the start of a record the name is decoded from: 14 for
// registrations and live sets (16 packed characters), 11 for tones (12).
std::size_t nameByteCount(svd::RecordKind kind);

// A part of a registration (upper, lower, solo, percussion), a layer of a
// live set or a partial of a tone whose shown name or type differs between A
// and B. An absent name is a part the file does not have (the lower part of a
// JUPITER-50 registration). The type is what the part plays ("acoustic",
// "synth") or the partial's oscillator ("superSaw", "pcm"), empty where the
// field has none. The names are those of the records, which live as long as
// their files.
struct PartNameChange {
    std::size_t part = 0;  // 0 to 3
    std::optional<std::string_view> before;
    std::optional<std::string_view> after;
    std::string_view typeBefore;
    std::string_view typeAfter;
};

// "upper", "lower", "solo", "perc" for registrations; "layer 1" to "layer 4"
// for live sets; "partial 1" to "partial 3" for tones.
std::string_view partLabel(svd::RecordKind kind, std::size_t part);

// A stretch of bytes, by its offset within a record, where two records differ.
struct ByteRange {
    std::size_t offset = 0;
    std::size_t length = 0;
    friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// The stretches where `a` and `b` differ, in offset order; bytes past the end
// of the shorter one count as differing.
std::vector<ByteRange> differingRanges(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// One slot of one kind, as a row of the comparison.
template <typename Record>
struct SlotComparison {
    std::int64_t orderNr = 0;
    SlotChange change = SlotChange::unchanged;
    // For a slot with a record in B whose bytes are new there: the lowest other
    // order number whose record in A has exactly those bytes.
    std::optional<std::int64_t> movedFrom;
    const Record* before = nullptr;  // A's record; null when A lacks the slot
    const Record* after = nullptr;   // B's record; null when B lacks the slot
    // The parts, layers or partials whose names or types differ, in part order.
    std::vector<PartNameChange> partChanges;
    // For a slot that lacks a record on one side: that file ends early, before
    // the record, rather than holding fewer of them. The change stays `added`
    // (A ends early) or `removed` (B ends early).
    bool beyondEnd = false;
    // For an edited slot, the record's bytes that differ; for a replaced one,
    // those after the name bytes. 0 for the other changes.
    std::size_t differingBytes = 0;
};

// What the window and the text of diff call a slot's change: its name, or
// "not in B (file ends early)" and "not in A (file ends early)" for a slot
// past the end of a file that ends early.
std::string_view changeText(SlotChange change, bool beyondEnd);
template <typename Record>
std::string_view changeText(const SlotComparison<Record>& slot) {
    return changeText(slot.change, slot.beyondEnd);
}

// Whether a slot's change lies in settings no name or part shows: an edited
// or replaced record whose parts all read the same.
template <typename Record>
bool onlyOtherSettingsDiffer(const SlotComparison<Record>& slot) {
    return (slot.change == SlotChange::edited || slot.change == SlotChange::replaced) && slot.partChanges.empty() &&
           slot.differingBytes > 0;
}

using RegistrationSlot = SlotComparison<svd::SVDRegistration>;
using LiveSetSlot = SlotComparison<svd::SVDLiveSet>;
using ToneSlot = SlotComparison<svd::SVDTone>;

struct CompareOptions {
    // Also list the slots whose bytes are equal, as `unchanged`.
    bool includeUnchanged = false;
};

// The slots of one kind, in ascending order number: those whose bytes differ
// or that exist in one file only (and the unchanged ones when asked).
template <typename Record>
std::vector<SlotComparison<Record>> compareSlots(const svd::SVDFile& a, const svd::SVDFile& b,
                                                 CompareOptions options = {});

struct BackupComparison {
    std::vector<RegistrationSlot> registrations;
    std::vector<LiveSetSlot> liveSets;
    std::vector<ToneSlot> tones;

    // No slot of any kind differs.
    bool identical() const;
};

BackupComparison compareBackups(const svd::SVDFile& a, const svd::SVDFile& b, CompareOptions options = {});

// The summary of one kind's slots. Slots past the end of a file that ends
// early are counted apart, not as added or removed.
struct ChangeCounts {
    std::size_t added = 0;
    std::size_t removed = 0;
    std::size_t renamed = 0;
    std::size_t edited = 0;
    std::size_t replaced = 0;
    std::size_t moved = 0;  // slots with a movedFrom, whatever their change
    std::size_t notInA = 0;  // A ends before them
    std::size_t notInB = 0;  // B ends before them

    std::size_t changed() const { return added + removed + renamed + edited + replaced; }
    std::size_t lostToEnd() const { return notInA + notInB; }
};

template <typename Record>
ChangeCounts countChanges(const std::vector<SlotComparison<Record>>& slots);

}  // namespace compare
