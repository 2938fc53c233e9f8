/*
 * Names a part from its resolved tone when the main type is synth, and from the preset tables
 * otherwise.
 */
#include "svd/PartResolution.h"

#include "svd/FieldDecoding.h"
#include "svd/PresetNames.h"

namespace svd {

std::string_view partName(SVDPartType partType, PartReference reference, const SVDTone* tone) {
    if (partType.mainType == SVDPartTypeMainType::synth) {
        // A null tone, as partTone gives for a number the file lacks, yields an empty name.
        return tone != nullptr ? tone->toneName() : std::string_view();
    }
    return presetName(reference[0], reference[1], partType);
}

}  // namespace svd
