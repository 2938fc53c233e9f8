#include "svd/SVDTone.h"

#include "svd/PresetNames.h"
#include "svd/SVDFile.h"

namespace svd {

namespace {
// Offsets inside the record; the partial blocks repeat every 46 bytes.
constexpr std::int64_t oscTypeOffsets[] = {30, 76, 122};
constexpr std::int64_t pcmOffsets[] = {69, 115, 161};
}  // namespace

SVDTone::SVDTone(const SVDFile& svdFile, const SVDBytes& recordBytes, std::int64_t orderNr)
    : SVDType(svdFile, orderNr) {
    for (std::size_t i = 0; i < partialCount; ++i) {
        partialOscTypeBytes_[i] = {recordBytes.location + oscTypeOffsets[i], {}, 1};
        partialPCMBytes_[i] = {recordBytes.location + pcmOffsets[i], {}, 2};
    }
    toneName_ = svdFile.decodeName(recordBytes.location, toneNameLength);
    for (std::size_t i = 0; i < partialCount; ++i) {
        decodePartial(i);
    }
}

void SVDTone::decodePartial(std::size_t index) {
    static const std::array<std::string, 7> oscillatorNames{"Saw",  "Square", "Pulse",   "Triangle",
                                                            "Sine", "Noise",  "SuperSaw"};
    // The top three bits of the raw byte select the oscillator; the rest is ignored.
    const unsigned code = svdFile().byteAt(partialOscTypeBytes_[index].location) >> 5U;
    partialOscTypes_[index] = static_cast<SVDOscType>(code + 1);
    if (partialOscTypes_[index] == SVDOscType::pcm) {
        const SVDBytes& pcm = partialPCMBytes_[index];
        partialNames_[index] = pcmWaveName(svdFile().pcmWaveKey(pcm.location, pcm.length));
    } else {
        partialNames_[index] = oscillatorNames[code];
    }
}

}  // namespace svd
