// One 756-byte registration record: its name, an upper and a lower live set,
// and a solo and a percussion part.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "svd/InitNames.h"
#include "svd/RecordName.h"
#include "svd/SVDType.h"
#include "svd/SVDTypes.h"

namespace svd {

class SVDLiveSet;
class SVDTone;

class SVDRegistration : public SVDType {
public:
    static constexpr std::size_t recordSize = 756;
    static constexpr std::size_t nameLength = 16;
    // The initial, empty registration; it is never entered in a used-by list.
    static constexpr std::string_view initName = initRegistrationName;
    using Bytes = std::span<const std::uint8_t, recordSize>;

    // Decodes the record and links its four parts to `liveSets` and `tones`,
    // the file's complete lists; the file records the uses once every record
    // is built. The file's format must already be known.
    SVDRegistration(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr, std::span<SVDLiveSet> liveSets,
                    std::span<SVDTone> tones);

    // The record's own bytes, a view of the file's data.
    std::span<const std::uint8_t> bytes() const;

    std::string_view regName() const { return regName_; }
    bool isInit() const { return regName_.view() == initName; }

    // Always present, but the lower part only in JUPITER-80 files; empty when
    // the part names nothing the file or the name tables hold.
    std::optional<std::string_view> upperName() const;
    std::optional<std::string_view> lowerName() const;
    std::optional<std::string_view> soloName() const;
    std::optional<std::string_view> percName() const;

    const SVDLiveSet* upperLiveSet() const { return upperLiveSet_; }
    const SVDLiveSet* lowerLiveSet() const { return lowerLiveSet_; }
    const std::optional<SVDPartType>& soloToneType() const { return soloToneType_; }
    const std::optional<SVDPartType>& percToneType() const { return percToneType_; }
    const SVDTone* soloTone() const { return soloTone_; }
    const SVDTone* percTone() const { return percTone_; }

private:
    SVDLiveSet* decodeLiveSetPart(std::span<const std::uint8_t, 2> reference, std::span<SVDLiveSet> liveSets) const;

    RecordName<nameLength> regName_;
    std::optional<SVDPartType> soloToneType_;
    std::optional<SVDPartType> percToneType_;
    std::array<std::uint8_t, 2> soloReference_{};
    std::array<std::uint8_t, 2> percReference_{};
    SVDLiveSet* upperLiveSet_ = nullptr;
    SVDLiveSet* lowerLiveSet_ = nullptr;
    SVDTone* soloTone_ = nullptr;
    SVDTone* percTone_ = nullptr;
};

}  // namespace svd
