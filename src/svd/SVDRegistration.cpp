#include "svd/SVDRegistration.h"

#include "svd/FieldDecoding.h"
#include "svd/PartResolution.h"
#include "svd/SVDFile.h"
#include "svd/SVDLiveSet.h"
#include "svd/SVDTone.h"

namespace svd {

// Four part groups, 7 bytes apart from offset 52: a type byte, then two
// packed reference values. The upper and lower type bytes are never read:
// those parts always name live sets.
SVDRegistration::SVDRegistration(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr,
                                 std::span<SVDLiveSet> liveSets, std::span<SVDTone> tones)
    : SVDType(svdFile, orderNr), bytes_(bytes.data()), regName_(decodeName(bytes.first<nameLength>())) {
    upperLiveSet_ = decodeLiveSetPart(bytes.subspan<53, 2>(), liveSets, upperName_);
    // Only the JUPITER-80 has a lower part; other files leave it absent.
    const bool hasLowerPart = svdFile.fileFormat() == SVDFileFormat::jupiter80;
    if (hasLowerPart) {
        lowerLiveSet_ = decodeLiveSetPart(bytes.subspan<60, 2>(), liveSets, lowerName_);
    }
    recordUse(upperLiveSet_);
    if (hasLowerPart) {
        recordUse(lowerLiveSet_);
    }
    soloTone_ = decodeSoundPart(bytes[66], bytes.subspan<67, 2>(), tones, soloToneType_, soloName_);
    recordUse(soloTone_);
    percTone_ = decodeSoundPart(bytes[73], bytes.subspan<74, 2>(), tones, percToneType_, percName_);
    recordUse(percTone_);
}

SVDLiveSet* SVDRegistration::decodeLiveSetPart(std::span<const std::uint8_t, 2> reference,
                                               std::span<SVDLiveSet> liveSets,
                                               std::optional<std::string>& name) const {
    const auto values = unpackSevenBit(reference);
    SVDLiveSet* liveSet = recordAt(liveSets, numberFromBytes(values, 7));
    name = liveSet != nullptr ? liveSet->liveName() : std::string();
    return liveSet;
}

SVDTone* SVDRegistration::decodeSoundPart(std::uint8_t typeByte, std::span<const std::uint8_t, 2> reference,
                                          std::span<SVDTone> tones, std::optional<SVDPartType>& partType,
                                          std::optional<std::string>& name) const {
    // The type is a raw byte, not a packed value, so every code can occur.
    partType = partTypeFromByte(typeByte);
    const auto values = unpackSevenBit(reference);
    ResolvedPart part = resolvePart(*partType, values[0], values[1], tones);
    name = std::move(part.name);
    return part.tone;
}

template <typename Record>
void SVDRegistration::recordUse(Record* used) const {
    if (used != nullptr && !isInit()) {
        used->addUser(*this);
    }
}

}  // namespace svd
