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
#include "svd/FileRecord.h"
#include "svd/Values.h"

namespace svd {

class SVDLiveSet;
class SVDTone;

class SVDRegistration : public FileRecord {
public:
    static constexpr std::size_t recordSize = 756;
    static constexpr std::size_t nameLength = 16;
    // The initial, empty registration; it is never entered in a used-by list.
    static constexpr std::string_view initName = initRegistrationName;
    using Bytes = std::span<const std::uint8_t, recordSize>;

    // Decodes the record. Its parts name records by position and are looked
    // up in the file when asked for, so the records of a file can be decoded
    // in any order; the file records the uses once every record is built.
    // The file's format must already be known.
    SVDRegistration(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr);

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

    // The records the parts name in this file; null where there is none.
    const SVDLiveSet* upperLiveSet() const;
    const SVDLiveSet* lowerLiveSet() const;
    const std::optional<SVDPartType>& soloToneType() const { return soloToneType_; }
    const std::optional<SVDPartType>& percToneType() const { return percToneType_; }
    const SVDTone* soloTone() const;
    const SVDTone* percTone() const;
    // The order numbers the parts name, whether the file holds those records
    // or not: absent for the lower part outside JUPITER-80 files and for
    // parts that play presets.
    std::int64_t upperOrderNr() const { return std::int64_t{upperPosition_} + 1; }
    std::optional<std::int64_t> lowerOrderNr() const;
    std::optional<std::int64_t> soloToneOrderNr() const;
    std::optional<std::int64_t> percToneOrderNr() const;

private:
    const SVDLiveSet* liveSetAt(std::uint16_t position) const;

    RecordName<nameLength> regName_;
    std::optional<SVDPartType> soloToneType_;
    std::optional<SVDPartType> percToneType_;
    std::array<std::uint8_t, 2> soloReference_{};
    std::array<std::uint8_t, 2> percReference_{};
    // The live sets' positions, 14 bits each.
    std::uint16_t upperPosition_ = 0;
    std::uint16_t lowerPosition_ = 0;
};

}  // namespace svd
