// What a registration's solo or percussion part, or a live set layer, plays:
// a tone of the same file (synth parts) or a named preset of the instrument.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "svd/SVDTone.h"
#include "svd/SVDTypes.h"

namespace svd {

struct ResolvedPart {
    // The played tone; null for presets and for a tone number the file lacks.
    SVDTone* tone = nullptr;
    // The tone's or the preset's name; empty when there is none.
    std::string name;
};

// `first` and `second` are the part's two reference values: for a synth part
// the tone position first * 128 + second, otherwise the preset key's numbers.
ResolvedPart resolvePart(SVDPartType partType, std::uint8_t first, std::uint8_t second, std::span<SVDTone> tones);

}  // namespace svd
