#include "svd/SVDTone.h"

#include "svd/FieldDecoding.h"
#include "svd/PresetNames.h"

namespace svd {

// Each partial is an oscillator-type byte and, 39 bytes on, two bytes of PCM
// wave number; the partial blocks repeat every 46 bytes.
SVDTone::SVDTone(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr)
    : SVDType(svdFile, orderNr), bytes_(bytes.data()), toneName_(decodeName(bytes.first<toneNameLength>())) {
    decodePartial(0, bytes[30], bytes.subspan<69, 2>());
    decodePartial(1, bytes[76], bytes.subspan<115, 2>());
    decodePartial(2, bytes[122], bytes.subspan<161, 2>());
}

void SVDTone::decodePartial(std::size_t index, std::uint8_t oscillatorByte, std::span<const std::uint8_t, 2> pcmBytes) {
    static constexpr std::string_view oscillatorNames[] = {"Saw", "Square", "Pulse", "Triangle",
                                                           "Sine", "Noise", "SuperSaw"};
    // The top three bits select the oscillator; the rest of the byte is ignored.
    const unsigned code = oscillatorByte >> 5U;
    partialOscTypes_[index] = static_cast<SVDOscType>(code + 1);
    partialNames_[index] = partialOscTypes_[index] == SVDOscType::pcm
                               ? pcmWaveName(pcmWaveKey(pcmBytes[0], pcmBytes[1]))
                               : oscillatorNames[code];
}

}  // namespace svd
