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
SVDRegistration::SVDRegistration(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr)
    : FileRecord(svdFile, orderNr),
      regName_(decodeName(bytes.first<nameLength>())),
      // The sound parts' types are raw bytes, not packed values, so every code can occur.
      soloToneType_(partTypeFromByte(bytes[66])),
      percToneType_(partTypeFromByte(bytes[73])),
      soloReference_(unpackSevenBit(bytes.subspan<67, 2>())),
      percReference_(unpackSevenBit(bytes.subspan<74, 2>())),
      upperPosition_(static_cast<std::uint16_t>(numberFromBytes(unpackSevenBit(bytes.subspan<53, 2>()), 7))),
      lowerPosition_(static_cast<std::uint16_t>(numberFromBytes(unpackSevenBit(bytes.subspan<60, 2>()), 7))) {}

const SVDLiveSet* SVDRegistration::liveSetAt(std::uint16_t position) const {
    return recordAt(std::span(svdFile().liveSets()), position);
}

const SVDLiveSet* SVDRegistration::upperLiveSet() const { return liveSetAt(upperPosition_); }

const SVDLiveSet* SVDRegistration::lowerLiveSet() const {
    // Only the JUPITER-80 has a lower part; other files leave it absent.
    return svdFile().fileFormat() == SVDFileFormat::jupiter80 ? liveSetAt(lowerPosition_) : nullptr;
}

const SVDTone* SVDRegistration::soloTone() const {
    return partTone(*soloToneType_, soloReference_, svdFile().tones());
}

const SVDTone* SVDRegistration::percTone() const {
    return partTone(*percToneType_, percReference_, svdFile().tones());
}

std::optional<std::int64_t> SVDRegistration::lowerOrderNr() const {
    if (svdFile().fileFormat() != SVDFileFormat::jupiter80) {
        return std::nullopt;
    }
    return std::int64_t{lowerPosition_} + 1;
}

std::optional<std::int64_t> SVDRegistration::soloToneOrderNr() const {
    return partToneOrderNr(*soloToneType_, soloReference_);
}

std::optional<std::int64_t> SVDRegistration::percToneOrderNr() const {
    return partToneOrderNr(*percToneType_, percReference_);
}

std::span<const std::uint8_t> SVDRegistration::bytes() const { return svdFile().recordBytes(*this); }

std::optional<std::string_view> SVDRegistration::upperName() const {
    const SVDLiveSet* liveSet = upperLiveSet();
    return liveSet != nullptr ? liveSet->liveName() : std::string_view();
}

std::optional<std::string_view> SVDRegistration::lowerName() const {
    if (svdFile().fileFormat() != SVDFileFormat::jupiter80) {
        return std::nullopt;
    }
    const SVDLiveSet* liveSet = lowerLiveSet();
    return liveSet != nullptr ? liveSet->liveName() : std::string_view();
}

std::optional<std::string_view> SVDRegistration::soloName() const {
    return partName(*soloToneType_, soloReference_, soloTone());
}

std::optional<std::string_view> SVDRegistration::percName() const {
    return partName(*percToneType_, percReference_, percTone());
}

}  // namespace svd
