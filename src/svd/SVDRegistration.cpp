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
    : SVDType(svdFile, orderNr),
      regName_(decodeName(bytes.first<nameLength>())) {
    upperLiveSet_ = decodeLiveSetPart(bytes.subspan<53, 2>(), liveSets);
    // Only the JUPITER-80 has a lower part; other files leave it absent.
    if (svdFile.fileFormat() == SVDFileFormat::jupiter80) {
        lowerLiveSet_ = decodeLiveSetPart(bytes.subspan<60, 2>(), liveSets);
    }
    // The sound parts' types are raw bytes, not packed values, so every code can occur.
    soloToneType_ = partTypeFromByte(bytes[66]);
    soloReference_ = unpackSevenBit(bytes.subspan<67, 2>());
    soloTone_ = partTone(*soloToneType_, soloReference_, tones);
    percToneType_ = partTypeFromByte(bytes[73]);
    percReference_ = unpackSevenBit(bytes.subspan<74, 2>());
    percTone_ = partTone(*percToneType_, percReference_, tones);
}

SVDLiveSet* SVDRegistration::decodeLiveSetPart(std::span<const std::uint8_t, 2> reference,
                                               std::span<SVDLiveSet> liveSets) const {
    const auto values = unpackSevenBit(reference);
    return recordAt(liveSets, numberFromBytes(values, 7));
}

std::span<const std::uint8_t> SVDRegistration::bytes() const { return svdFile().recordBytes(*this); }

std::optional<std::string_view> SVDRegistration::upperName() const {
    return upperLiveSet_ != nullptr ? upperLiveSet_->liveName() : std::string_view();
}

std::optional<std::string_view> SVDRegistration::lowerName() const {
    if (svdFile().fileFormat() != SVDFileFormat::jupiter80) {
        return std::nullopt;
    }
    return lowerLiveSet_ != nullptr ? lowerLiveSet_->liveName() : std::string_view();
}

std::optional<std::string_view> SVDRegistration::soloName() const {
    return partName(*soloToneType_, soloReference_, soloTone_);
}

std::optional<std::string_view> SVDRegistration::percName() const {
    return partName(*percToneType_, percReference_, percTone_);
}

}  // namespace svd
