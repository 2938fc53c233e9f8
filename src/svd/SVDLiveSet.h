// One 1166-byte live set record: its name and four layers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "svd/InitNames.h"
#include "svd/RecordName.h"
#include "svd/RecordRefs.h"
#include "svd/FileRecord.h"
#include "svd/Values.h"

namespace svd {

class SVDRegistration;
class SVDTone;

class SVDLiveSet : public FileRecord {
public:
    static constexpr std::size_t recordSize = 1166;
    static constexpr std::size_t nameLength = 16;
    static constexpr std::size_t layerCount = 4;
    // The initial, empty live set; it is never entered in a used-by list.
    static constexpr std::string_view initName = initLiveSetName;
    using Bytes = std::span<const std::uint8_t, recordSize>;

    // Decodes the record. Its layers name tones by position and are looked up
    // in the file when asked for; the file records the uses once every record
    // is built.
    SVDLiveSet(const SVDFile& svdFile, Bytes bytes, std::int64_t orderNr);

    // The record's own bytes, a view of the file's data.
    std::span<const std::uint8_t> bytes() const;

    std::string_view liveName() const { return liveName_; }
    bool isInit() const { return liveName_.view() == initName; }

    // The four layers, layer 1 first. A layer's tone is null unless it plays
    // a tone of this file.
    std::span<const SVDPartType> layerToneTypes() const { return layerToneTypes_; }
    std::array<const SVDTone*, layerCount> layerTones() const;
    // The layers' names: the tone's or the preset's; empty when there is none.
    std::array<std::string_view, layerCount> layerNames() const;
    // Layer `index` (0 to 3); absent for any other index.
    std::optional<std::string_view> layerName(std::size_t index) const;
    // The order number of the tone layer `index` names, whether the file
    // holds it or not; absent for presets and for any other index.
    std::optional<std::int64_t> layerToneOrderNr(std::size_t index) const;

    // Registrations that use this live set as upper or lower part, in the
    // order the uses were recorded, repeats kept.
    RecordRefs<SVDRegistration> registrations() const;

private:
    friend class SVDFile;

    void decodeLayer(std::size_t index, std::span<const std::uint8_t, 3> layerBytes);
    const SVDTone* layerTone(std::size_t index) const;

    RecordName<nameLength> liveName_;
    std::array<SVDPartType, layerCount> layerToneTypes_{};
    std::array<std::array<std::uint8_t, 2>, layerCount> layerReferences_{};
    UseRange registrations_;
};

}  // namespace svd
