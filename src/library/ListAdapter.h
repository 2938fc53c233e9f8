// The one place where the library takes what it needs of the list rules:
// the record kinds with their part search fields, whether a record is in
// use, and the search matching itself. Nothing else in src/library includes
// lists/.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "lists/TextMatching.h"
#include "svd/SVDFile.h"

namespace library {

// In the order results are listed.
enum class Kind : std::uint8_t { registrations, liveSets, tones };
inline constexpr std::array<Kind, 3> allKinds{Kind::registrations, Kind::liveSets, Kind::tones};

// The part search fields of a kind: registrations upper, lower, solo and
// percussion; live sets layers 1 to 4; tones partials 1 to 3.
inline constexpr std::size_t maxPartCount = 4;
inline std::size_t partCount(Kind kind) { return kind == Kind::tones ? svd::SVDTone::partialCount : maxPartCount; }

// What a search needs of one record. A part is absent where the list has no
// search name for it (the lower part of a registration outside a JUPITER-80
// file). `inUse` is absent for registrations, which are neither in use nor
// unused.
struct RecordView {
    std::int64_t orderNr = 0;
    std::string_view name;
    std::array<std::optional<std::string_view>, maxPartCount> parts{};
    std::optional<bool> inUse;
};

// Calls `visit` for every record of `kind`, in file order; the views are
// valid during the call.
void forEachRecord(const svd::SVDFile& file, Kind kind, const std::function<void(const RecordView&)>& visit);

// The list search's matching: every word of the text occurs in the name,
// case ignored. A search field whose text is empty is not applied at all.
using TextPattern = lists::SearchPattern;
inline bool isAppliedSearchText(std::string_view text) { return !text.empty(); }

}  // namespace library
