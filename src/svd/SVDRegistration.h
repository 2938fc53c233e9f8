// One 756-byte registration record: its name, an upper and a lower live set,
// and a solo and a percussion part.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "svd/SVDType.h"
#include "svd/SVDTypes.h"

namespace svd {

class SVDLiveSet;
class SVDTone;

class SVDRegistration : public SVDType {
public:
    static constexpr std::int64_t recordSize = 756;
    static constexpr std::int64_t nameLength = 16;
    // The initial, empty registration; it is never entered in a used-by list.
    static constexpr std::string_view initName = "INIT REGIST";

    // Decodes the name only; `sectionBase` is where the registration section
    // starts in a file without header entries (80).
    SVDRegistration(const SVDFile& svdFile, std::int64_t location, std::int64_t sectionBase, std::int64_t orderNr);

    // Links the four parts to the file's live sets and tones and records the
    // uses. Runs once, after every live set and tone has been constructed.
    void resolveParts(std::span<SVDLiveSet> liveSets, std::span<SVDTone> tones);

    const std::string& regName() const { return regName_; }
    bool isInit() const { return regName_ == initName; }

    // Absent until the parts are resolved; the lower part only in JUPITER-80 files.
    const std::optional<std::string>& upperName() const { return upperName_; }
    const std::optional<std::string>& lowerName() const { return lowerName_; }
    const std::optional<std::string>& soloName() const { return soloName_; }
    const std::optional<std::string>& percName() const { return percName_; }

    const SVDLiveSet* upperLiveSet() const { return upperLiveSet_; }
    const SVDLiveSet* lowerLiveSet() const { return lowerLiveSet_; }
    const std::optional<SVDPartType>& soloToneType() const { return soloToneType_; }
    const std::optional<SVDPartType>& percToneType() const { return percToneType_; }
    const SVDTone* soloTone() const { return soloTone_; }
    const SVDTone* percTone() const { return percTone_; }

    const SVDBytes& regUpperBytes() const { return regUpperBytes_; }
    const SVDBytes& regLowerBytes() const { return regLowerBytes_; }
    const SVDBytes& regSoloBytes() const { return regSoloBytes_; }
    const SVDBytes& regPercBytes() const { return regPercBytes_; }
    const SVDBytes& regUpperTypeBytes() const { return regUpperTypeBytes_; }
    const SVDBytes& regLowerTypeBytes() const { return regLowerTypeBytes_; }
    const SVDBytes& regSoloTypeBytes() const { return regSoloTypeBytes_; }
    const SVDBytes& regPercTypeBytes() const { return regPercTypeBytes_; }

private:
    SVDLiveSet* liveSetAt(const SVDBytes& referenceBytes, std::span<SVDLiveSet> liveSets) const;
    SVDTone* resolveSoundPart(const SVDBytes& typeBytes, const SVDBytes& referenceBytes, std::span<SVDTone> tones,
                              std::optional<SVDPartType>& partType, std::optional<std::string>& name);
    template <typename Record>
    void recordUse(Record* used) const;

    SVDBytes regUpperBytes_;
    SVDBytes regLowerBytes_;
    SVDBytes regSoloBytes_;
    SVDBytes regPercBytes_;
    SVDBytes regUpperTypeBytes_;
    SVDBytes regLowerTypeBytes_;
    SVDBytes regSoloTypeBytes_;
    SVDBytes regPercTypeBytes_;
    std::string regName_;
    std::optional<std::string> upperName_;
    std::optional<std::string> lowerName_;
    std::optional<std::string> soloName_;
    std::optional<std::string> percName_;
    SVDLiveSet* upperLiveSet_ = nullptr;
    SVDLiveSet* lowerLiveSet_ = nullptr;
    std::optional<SVDPartType> soloToneType_;
    std::optional<SVDPartType> percToneType_;
    SVDTone* soloTone_ = nullptr;
    SVDTone* percTone_ = nullptr;
};

}  // namespace svd
