// One 168-byte tone record: its name and its three partials.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "svd/InitNames.h"
#include "svd/RecordName.h"
#include "svd/RecordRefs.h"
#include "svd/FileRecord.h"
#include "svd/Values.h"

namespace svd {

class SVDRegistration;
class SVDLiveSet;

class SVDTone : public FileRecord {
public:
    static constexpr std::size_t recordSize = 168;
    static constexpr std::size_t toneNameLength = 12;
    static constexpr std::size_t partialCount = 3;
    static constexpr std::string_view initName = initToneName;
    using Bytes = std::span<const std::uint8_t, recordSize>;

    // Decodes the whole record; the file fills the used-by lists once every
    // record is built.
    SVDTone(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr);

    // The record's own bytes, a view of the file's data.
    std::span<const std::uint8_t> bytes() const;

    std::string_view toneName() const { return toneName_; }
    bool isInit() const { return toneName_.view() == initName; }
    const std::array<SVDOscType, partialCount>& partialOscTypes() const { return partialOscTypes_; }
    // The oscillator's name, or the PCM wave's (empty when the wave is unknown).
    std::array<std::string_view, partialCount> partialNames() const;
    // Partial `index` (0 to 2); empty for any other index.
    std::string_view partialName(std::size_t index) const;
    std::string_view partial1Name() const { return partialName(0); }
    std::string_view partial2Name() const { return partialName(1); }
    std::string_view partial3Name() const { return partialName(2); }

    // Who uses this tone, in the order the uses were recorded, repeats kept.
    RecordRefs<SVDRegistration> registrations() const;
    RecordRefs<SVDLiveSet> liveSets() const;

private:
    friend class SVDFile;

    void decodePartial(std::size_t index, std::uint8_t oscillatorByte, std::span<const std::uint8_t, 2> pcmBytes);

    RecordName<toneNameLength> toneName_;
    std::array<SVDOscType, partialCount> partialOscTypes_{};
    // The wave numbers of PCM partials (pcmWaveKey); 0 for the others.
    std::array<std::uint16_t, partialCount> pcmWaves_{};
    UseRange registrations_;
    UseRange liveSets_;
};

}  // namespace svd
