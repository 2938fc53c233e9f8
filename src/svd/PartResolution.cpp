#include "svd/PartResolution.h"

#include "svd/FieldDecoding.h"
#include "svd/PresetNames.h"

namespace svd {

ResolvedPart resolvePart(SVDPartType partType, std::uint8_t first, std::uint8_t second, std::span<SVDTone> tones) {
    ResolvedPart part;
    if (partType.mainType == SVDPartTypeMainType::synth) {
        const std::uint8_t values[] = {first, second};
        part.tone = recordAt(tones, numberFromBytes(values, 7));
        if (part.tone != nullptr) {
            part.name = part.tone->toneName();
        }
    } else {
        part.name = presetName(first, second, partType);
    }
    return part;
}

}  // namespace svd
