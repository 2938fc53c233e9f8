#include "svd/SVDLiveSet.h"

#include "svd/FieldDecoding.h"
#include "svd/PartResolution.h"
#include "svd/SVDFile.h"
#include "svd/SVDTone.h"

namespace svd {

namespace {
// Offsets of the four layers inside the record; they repeat every 38 bytes.
constexpr std::int64_t layerOffsets[] = {415, 453, 491, 529};
}  // namespace

SVDLiveSet::SVDLiveSet(const SVDFile& svdFile, std::int64_t location, std::int64_t orderNr)
    : SVDType(svdFile, orderNr) {
    for (std::size_t i = 0; i < layerCount; ++i) {
        liveLayerBytes_[i] = {location + layerOffsets[i], {}, 3};
    }
    liveName_ = svdFile.decodeName(location, nameLength);
}

void SVDLiveSet::resolveLayers(std::span<SVDTone> tones) {
    for (const SVDBytes& layerBytes : liveLayerBytes_) {
        resolveLayer(layerBytes, tones);
    }
}

void SVDLiveSet::resolveLayer(const SVDBytes& layerBytes, std::span<SVDTone> tones) {
    if (resolvedLayers_ == layerCount) {
        return;
    }
    // Three packed values: the part type code, then the two reference values.
    const SevenBitValues values = svdFile().unpackSevenBit(layerBytes.location, layerBytes.length);
    const SVDPartType partType = partTypeFromByte(values[0]);
    ResolvedPart part = resolvePart(partType, values[1], values[2], tones);
    const std::size_t index = resolvedLayers_++;
    layerToneTypes_[index] = partType;
    layerTones_[index] = part.tone;
    layerNames_[index] = std::move(part.name);
    if (part.tone != nullptr && !isInit()) {
        part.tone->addUser(*this);
    }
}

std::optional<std::string_view> SVDLiveSet::layerName(std::size_t index) const {
    if (index >= resolvedLayers_) {
        return std::nullopt;
    }
    return layerNames_[index];
}

}  // namespace svd
