#include "svd/SVDLiveSet.h"

#include "svd/FieldDecoding.h"
#include "svd/PartResolution.h"
#include "svd/SVDTone.h"

namespace svd {

// The four layers lie 38 bytes apart, from offset 415.
SVDLiveSet::SVDLiveSet(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr, std::span<SVDTone> tones)
    : SVDType(svdFile, orderNr), bytes_(bytes.data()), liveName_(decodeName(bytes.first<nameLength>())) {
    decodeLayer(0, bytes.subspan<415, 3>(), tones);
    decodeLayer(1, bytes.subspan<453, 3>(), tones);
    decodeLayer(2, bytes.subspan<491, 3>(), tones);
    decodeLayer(3, bytes.subspan<529, 3>(), tones);
}

void SVDLiveSet::decodeLayer(std::size_t index, std::span<const std::uint8_t, 3> layerBytes,
                             std::span<SVDTone> tones) {
    // Three packed values: the part type code, then the two reference values.
    const auto values = unpackSevenBit(layerBytes);
    const SVDPartType partType = partTypeFromByte(values[0]);
    ResolvedPart part = resolvePart(partType, values[1], values[2], tones);
    layerToneTypes_[index] = partType;
    layerTones_[index] = part.tone;
    layerNames_[index] = std::move(part.name);
    if (part.tone != nullptr && !isInit()) {
        part.tone->addUser(*this);
    }
}

std::optional<std::string_view> SVDLiveSet::layerName(std::size_t index) const {
    if (index >= layerCount) {
        return std::nullopt;
    }
    return layerNames_[index];
}

}  // namespace svd
