// One 168-byte tone record: its name and its three partials.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "svd/InitNames.h"
#include "svd/SVDType.h"
#include "svd/SVDTypes.h"

namespace svd {

class SVDRegistration;
class SVDLiveSet;

class SVDTone : public SVDType {
public:
    static constexpr std::size_t recordSize = 168;
    static constexpr std::size_t toneNameLength = 12;
    static constexpr std::size_t partialCount = 3;
    static constexpr std::string_view initName = initToneName;
    using Bytes = std::span<const std::uint8_t, recordSize>;

    // Decodes the whole record; the link passes of the file fill the used-by lists.
    SVDTone(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr);

    // The record's own bytes, a view of the file's data.
    std::span<const std::uint8_t> bytes() const { return {bytes_, recordSize}; }

    const std::string& toneName() const { return toneName_; }
    bool isInit() const { return toneName_ == initName; }
    const std::array<SVDOscType, partialCount>& partialOscTypes() const { return partialOscTypes_; }
    const std::array<std::string, partialCount>& partialNames() const { return partialNames_; }
    const std::string& partial1Name() const { return partialNames_[0]; }
    const std::string& partial2Name() const { return partialNames_[1]; }
    const std::string& partial3Name() const { return partialNames_[2]; }

    // Who uses this tone, in the order the uses were recorded, repeats kept.
    const std::vector<const SVDRegistration*>& registrations() const { return registrations_; }
    const std::vector<const SVDLiveSet*>& liveSets() const { return liveSets_; }

    // Called by the users' constructors while the file is being built.
    void addUser(const SVDRegistration& registration) { registrations_.push_back(&registration); }
    void addUser(const SVDLiveSet& liveSet) { liveSets_.push_back(&liveSet); }

private:
    void decodePartial(std::size_t index, std::uint8_t oscillatorByte, std::span<const std::uint8_t, 2> pcmBytes);

    const std::uint8_t* bytes_;
    std::string toneName_;
    std::array<SVDOscType, partialCount> partialOscTypes_{};
    std::array<std::string, partialCount> partialNames_;
    std::vector<const SVDRegistration*> registrations_;
    std::vector<const SVDLiveSet*> liveSets_;
};

}  // namespace svd
