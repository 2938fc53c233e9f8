// The one place where the library takes what it needs of the record schema
// and the list rules: each record's name and part names, whether it is in
// use, and the search matching itself.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lists/TextMatching.h"
#include "lists/Vocabulary.h"
#include "svd/RecordSchema.h"

namespace library {

// The part search fields of a kind (svd::partFields): registrations upper,
// lower, solo and percussion; live sets layers 1 to 4; tones partials 1 to 3.
inline constexpr std::size_t maxPartCount = 4;
inline std::size_t partCount(svd::RecordKind kind) { return svd::partFields(kind).size(); }

// What a search needs of one record. A part is absent where the record has
// no such part (the lower part of a registration outside a JUPITER-80 file).
// `inUse` is absent for registrations, which are neither in use nor unused.
struct RecordView {
    std::int64_t orderNr = 0;
    std::string_view name;
    std::array<std::optional<std::string_view>, maxPartCount> parts{};
    std::optional<bool> inUse;
    std::span<const std::uint8_t> bytes;  // the record's own bytes in the file
};

// Calls `visit` for every record of `kind`, in file order; the views are
// valid during the call.
void forEachRecord(const svd::SVDFile& file, svd::RecordKind kind, const std::function<void(const RecordView&)>& visit);

// What makes two records the same record: the hash of their kind, bytes,
// name and part names (the part names may come from other records of the
// file). `scratch` is working space, kept by a caller that hashes many.
std::int64_t contentHash(svd::RecordKind kind, const RecordView& record, std::string& scratch);

// Whether the library's search offers `mode`: all, in use, not in use.
constexpr bool offersMode(lists::DependencyMode mode) {
    return mode == lists::DependencyMode::all || mode == lists::DependencyMode::inUse ||
           mode == lists::DependencyMode::notInUse;
}

// The list search's matching: every word of the text occurs in the name,
// case ignored. A search field whose text is empty is not applied at all.
using TextPattern = lists::SearchPattern;
inline bool isAppliedSearchText(std::string_view text) { return !text.empty(); }

}  // namespace library
