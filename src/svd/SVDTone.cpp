#include "svd/SVDTone.h"

#include "svd/FieldDecoding.h"
#include "svd/PresetNames.h"
#include "svd/SVDFile.h"

namespace svd {

namespace {

// The oscillator types in the order of their codes, the top three bits of a
// partial's oscillator byte; the rest of the byte is ignored.
constexpr SVDOscType oscillatorTypes[] = {SVDOscType::saw,  SVDOscType::square, SVDOscType::pulse,
                                          SVDOscType::triangle, SVDOscType::sine, SVDOscType::noise,
                                          SVDOscType::superSaw, SVDOscType::pcm};

std::string_view oscillatorName(SVDOscType type) {
    switch (type) {
    case SVDOscType::saw: return "Saw";
    case SVDOscType::square: return "Square";
    case SVDOscType::pulse: return "Pulse";
    case SVDOscType::triangle: return "Triangle";
    case SVDOscType::sine: return "Sine";
    case SVDOscType::noise: return "Noise";
    case SVDOscType::superSaw: return "SuperSaw";
    case SVDOscType::unknown:
    case SVDOscType::pcm: break;
    }
    return {};
}

}  // namespace

// Each partial is an oscillator-type byte and, 39 bytes on, two bytes of PCM
// wave number; the partial blocks repeat every 46 bytes.
SVDTone::SVDTone(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr)
    : FileRecord(svdFile, orderNr), toneName_(decodeName(bytes.first<toneNameLength>())) {
    decodePartial(0, bytes[30], bytes.subspan<69, 2>());
    decodePartial(1, bytes[76], bytes.subspan<115, 2>());
    decodePartial(2, bytes[122], bytes.subspan<161, 2>());
}

void SVDTone::decodePartial(std::size_t index, std::uint8_t oscillatorByte, std::span<const std::uint8_t, 2> pcmBytes) {
    partialOscTypes_[index] = oscillatorTypes[oscillatorByte >> 5U];
    if (partialOscTypes_[index] == SVDOscType::pcm) {
        pcmWaves_[index] = pcmWaveKey(pcmBytes[0], pcmBytes[1]);
    }
}

std::string_view SVDTone::partialName(std::size_t index) const {
    if (index >= partialCount) {
        return {};
    }
    const SVDOscType type = partialOscTypes_[index];
    return type == SVDOscType::pcm ? pcmWaveName(pcmWaves_[index]) : oscillatorName(type);
}

std::span<const std::uint8_t> SVDTone::bytes() const { return svdFile().recordBytes(*this); }

RecordRefs<SVDRegistration> SVDTone::registrations() const {
    return svdFile().users(svdFile().registrations_, registrations_);
}

RecordRefs<SVDLiveSet> SVDTone::liveSets() const {
    return svdFile().users(svdFile().liveSets_, liveSets_);
}

std::array<std::string_view, SVDTone::partialCount> SVDTone::partialNames() const {
    return {partialName(0), partialName(1), partialName(2)};
}

}  // namespace svd
