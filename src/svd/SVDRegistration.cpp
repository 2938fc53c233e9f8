#include "svd/SVDRegistration.h"

#include "svd/FieldDecoding.h"
#include "svd/PartResolution.h"
#include "svd/SVDFile.h"
#include "svd/SVDLiveSet.h"
#include "svd/SVDTone.h"

namespace svd {

namespace {
// Where the first registration's fields lie in a file without header
// entries; the four part groups repeat every 7 bytes.
constexpr std::int64_t upperTypeBase = 132;
constexpr std::int64_t upperBase = 133;
constexpr std::int64_t lowerTypeBase = 139;
constexpr std::int64_t lowerBase = 140;
constexpr std::int64_t soloTypeBase = 146;
constexpr std::int64_t soloBase = 147;
constexpr std::int64_t percTypeBase = 153;
constexpr std::int64_t percBase = 154;
}  // namespace

SVDRegistration::SVDRegistration(const SVDFile& svdFile, std::int64_t location, std::int64_t sectionBase,
                                 std::int64_t orderNr)
    : SVDType(svdFile, orderNr) {
    const std::int64_t shift = location - sectionBase;
    regUpperBytes_ = {upperBase + shift, {}, 2};
    regLowerBytes_ = {lowerBase + shift, {}, 2};
    regSoloBytes_ = {soloBase + shift, {}, 2};
    regPercBytes_ = {percBase + shift, {}, 2};
    regUpperTypeBytes_ = {upperTypeBase + shift, {}, 1};
    regLowerTypeBytes_ = {lowerTypeBase + shift, {}, 1};
    regSoloTypeBytes_ = {soloTypeBase + shift, {}, 1};
    regPercTypeBytes_ = {percTypeBase + shift, {}, 1};
    regName_ = svdFile.decodeName(location, nameLength);
}

void SVDRegistration::resolveParts(std::span<SVDLiveSet> liveSets, std::span<SVDTone> tones) {
    upperLiveSet_ = liveSetAt(regUpperBytes_, liveSets);
    upperName_ = upperLiveSet_ != nullptr ? upperLiveSet_->liveName() : std::string();
    // Only the JUPITER-80 has a lower part; other files leave it absent.
    const bool hasLowerPart = svdFile().fileFormat() == SVDFileFormat::jupiter80;
    if (hasLowerPart) {
        lowerLiveSet_ = liveSetAt(regLowerBytes_, liveSets);
        lowerName_ = lowerLiveSet_ != nullptr ? lowerLiveSet_->liveName() : std::string();
    }
    recordUse(upperLiveSet_);
    if (hasLowerPart) {
        recordUse(lowerLiveSet_);
    }
    soloTone_ = resolveSoundPart(regSoloTypeBytes_, regSoloBytes_, tones, soloToneType_, soloName_);
    recordUse(soloTone_);
    percTone_ = resolveSoundPart(regPercTypeBytes_, regPercBytes_, tones, percToneType_, percName_);
    recordUse(percTone_);
}

SVDLiveSet* SVDRegistration::liveSetAt(const SVDBytes& referenceBytes, std::span<SVDLiveSet> liveSets) const {
    const SevenBitValues values = svdFile().unpackSevenBit(referenceBytes.location, referenceBytes.length);
    return recordAt(liveSets, numberFromBytes(values.span(), 7));
}

SVDTone* SVDRegistration::resolveSoundPart(const SVDBytes& typeBytes, const SVDBytes& referenceBytes,
                                           std::span<SVDTone> tones, std::optional<SVDPartType>& partType,
                                           std::optional<std::string>& name) {
    // The type is a raw byte, not a packed value, so every code can occur.
    partType = partTypeFromByte(svdFile().byteAt(typeBytes.location));
    const SevenBitValues values = svdFile().unpackSevenBit(referenceBytes.location, referenceBytes.length);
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
