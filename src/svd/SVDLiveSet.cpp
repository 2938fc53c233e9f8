/*
 * Decodes a live set's name and layers once, at construction, and works out the layers' tones and
 * names only when asked. Each layer keeps a part type and two reference values, which the lookups
 * combine with the tones of the owning file. The used-by list is likewise a range that the file
 * turns into registrations on request.
 */
#include "svd/SVDLiveSet.h"

#include "svd/FieldDecoding.h"
#include "svd/PartResolution.h"
#include "svd/SVDFile.h"
#include "svd/SVDTone.h"

namespace svd {

// The four layers lie 38 bytes apart, from offset 415.
SVDLiveSet::SVDLiveSet(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr)
    : FileRecord(svdFile, orderNr), liveName_(decodeName(bytes.first<nameLength>())) {
    decodeLayer(0, bytes.subspan<415, 3>());
    decodeLayer(1, bytes.subspan<453, 3>());
    decodeLayer(2, bytes.subspan<491, 3>());
    decodeLayer(3, bytes.subspan<529, 3>());
}

// Three 7-bit values take 21 of the 24 bits in layerBytes.
void SVDLiveSet::decodeLayer(std::size_t index, std::span<const std::uint8_t, 3> layerBytes) {
    // Three packed values: the part type code, then the two reference values.
    const auto values = unpackSevenBit(layerBytes);
    layerToneTypes_[index] = partTypeFromByte(values[0]);
    layerReferences_[index] = {values[1], values[2]};
}

// The index is not checked here: layerTones passes 0 to 3, and layerName tests its own first.
const SVDTone* SVDLiveSet::layerTone(std::size_t index) const {
    return partTone(layerToneTypes_[index], layerReferences_[index], svdFile().tones());
}

std::array<const SVDTone*, SVDLiveSet::layerCount> SVDLiveSet::layerTones() const {
    return {layerTone(0), layerTone(1), layerTone(2), layerTone(3)};
}

std::span<const std::uint8_t> SVDLiveSet::bytes() const { return svdFile().recordBytes(*this); }

RecordRefs<SVDRegistration> SVDLiveSet::registrations() const {
    return svdFile().users(svdFile().registrations_, registrations_);
}

std::array<std::string_view, SVDLiveSet::layerCount> SVDLiveSet::layerNames() const {
    std::array<std::string_view, layerCount> names;
    for (std::size_t i = 0; i < layerCount; ++i) {
        // Because i stays below layerCount, the nullopt that layerName gives for a bad index is
        // not dereferenced here.
        names[i] = *layerName(i);
    }
    return names;
}

std::optional<std::string_view> SVDLiveSet::layerName(std::size_t index) const {
    if (index >= layerCount) {
        return std::nullopt;
    }
    return partName(layerToneTypes_[index], layerReferences_[index], layerTone(index));
}

std::optional<std::int64_t> SVDLiveSet::layerToneOrderNr(std::size_t index) const {
    if (index >= layerCount) {
        return std::nullopt;
    }
    return partToneOrderNr(layerToneTypes_[index], layerReferences_[index]);
}

}  // namespace svd
