// One 168-byte tone record: its name and its three partials.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "svd/SVDType.h"
#include "svd/SVDTypes.h"

namespace svd {

class SVDRegistration;
class SVDLiveSet;

class SVDTone : public SVDType {
public:
    static constexpr std::int64_t recordSize = 168;
    static constexpr std::string_view initName = "INIT SYNTH";
    static constexpr std::int64_t toneNameLength = 12;
    static constexpr std::size_t partialCount = 3;

    // Decodes the whole record; only the used-by lists are filled later.
    SVDTone(const SVDFile& svdFile, const SVDBytes& recordBytes, std::int64_t orderNr);

    const std::string& toneName() const { return toneName_; }
    const std::array<SVDOscType, partialCount>& partialOscTypes() const { return partialOscTypes_; }
    const std::array<std::string, partialCount>& partialNames() const { return partialNames_; }
    const std::string& partial1Name() const { return partialNames_[0]; }
    const std::string& partial2Name() const { return partialNames_[1]; }
    const std::string& partial3Name() const { return partialNames_[2]; }

    const std::array<SVDBytes, partialCount>& partialOscTypeBytes() const { return partialOscTypeBytes_; }
    const std::array<SVDBytes, partialCount>& partialPCMBytes() const { return partialPCMBytes_; }

    // Who uses this tone, in the order the uses were recorded, repeats kept.
    const std::vector<const SVDRegistration*>& registrations() const { return registrations_; }
    const std::vector<const SVDLiveSet*>& liveSets() const { return liveSets_; }

    // Called by the link passes while the file is being built.
    void addUser(const SVDRegistration& registration) { registrations_.push_back(&registration); }
    void addUser(const SVDLiveSet& liveSet) { liveSets_.push_back(&liveSet); }

private:
    void decodePartial(std::size_t index);

    std::array<SVDBytes, partialCount> partialOscTypeBytes_;
    std::array<SVDBytes, partialCount> partialPCMBytes_;
    std::vector<const SVDRegistration*> registrations_;
    std::vector<const SVDLiveSet*> liveSets_;
    std::array<SVDOscType, partialCount> partialOscTypes_{};
    std::array<std::string, partialCount> partialNames_;
    std::string toneName_;
};

}  // namespace svd
