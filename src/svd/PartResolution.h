// What a registration's solo or percussion part, or a live set layer, plays:
// a tone of the same file (synth parts) or a named preset of the instrument.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "svd/FieldDecoding.h"
#include "svd/SVDTone.h"
#include "svd/Values.h"

namespace svd {

// A part's two reference values: for a synth part the tone position
// first * 128 + second, otherwise the preset key's numbers.
using PartReference = std::array<std::uint8_t, 2>;

// The tone a part plays among `tones`, the file's whole list; null for presets
// and for a tone number the file lacks.
inline const SVDTone* partTone(SVDPartType partType, PartReference reference, std::span<const SVDTone> tones) {
    if (partType.mainType != SVDPartTypeMainType::synth) {
        return nullptr;
    }
    return recordAt(tones, numberFromBytes(reference, 7));
}

// The order number of the tone a synth part names, whether the file holds
// that tone or not; absent for presets.
inline std::optional<std::int64_t> partToneOrderNr(SVDPartType partType, PartReference reference) {
    if (partType.mainType != SVDPartTypeMainType::synth) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(numberFromBytes(reference, 7)) + 1;
}

// The part's name: its tone's for a synth part, else its preset's; empty when
// there is none. Names live in the tone or in the name tables, never copied.
std::string_view partName(SVDPartType partType, PartReference reference, const SVDTone* tone);

}  // namespace svd
