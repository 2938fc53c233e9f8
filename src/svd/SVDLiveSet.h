// One 1166-byte live set record: its name and four layers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "svd/SVDType.h"
#include "svd/SVDTypes.h"

namespace svd {

class SVDRegistration;
class SVDTone;

class SVDLiveSet : public SVDType {
public:
    static constexpr std::int64_t recordSize = 1166;
    static constexpr std::int64_t nameLength = 16;
    static constexpr std::size_t layerCount = 4;
    // The initial, empty live set; it is never entered in a used-by list.
    static constexpr std::string_view initName = "INIT LIVESET";

    // Decodes the name only; the layers wait for the file's tones.
    SVDLiveSet(const SVDFile& svdFile, std::int64_t location, std::int64_t orderNr);

    // Links the four layers to the file's tones and records the uses. Runs
    // once, after every tone has been constructed.
    void resolveLayers(std::span<SVDTone> tones);

    const std::string& liveName() const { return liveName_; }
    bool isInit() const { return liveName_ == initName; }

    // The resolved layers, layer 1 first: no entries before the layers are
    // resolved, four afterwards. A layer's tone is null unless it plays a
    // tone of this file.
    std::span<const SVDPartType> layerToneTypes() const { return {layerToneTypes_.data(), resolvedLayers_}; }
    std::span<const SVDTone* const> layerTones() const { return {layerTones_.data(), resolvedLayers_}; }
    std::span<const std::string> layerNames() const { return {layerNames_.data(), resolvedLayers_}; }
    // Layer `index` (0 to 3); absent until the layers are resolved.
    std::optional<std::string_view> layerName(std::size_t index) const;

    const std::array<SVDBytes, layerCount>& liveLayerBytes() const { return liveLayerBytes_; }

    // Registrations that use this live set as upper or lower part, in the
    // order the uses were recorded, repeats kept.
    const std::vector<const SVDRegistration*>& registrations() const { return registrations_; }
    void addUser(const SVDRegistration& registration) { registrations_.push_back(&registration); }

private:
    void resolveLayer(const SVDBytes& layerBytes, std::span<SVDTone> tones);

    std::array<SVDBytes, layerCount> liveLayerBytes_;
    std::vector<const SVDRegistration*> registrations_;
    std::array<SVDPartType, layerCount> layerToneTypes_{};
    std::array<const SVDTone*, layerCount> layerTones_{};
    std::array<std::string, layerCount> layerNames_;
    std::size_t resolvedLayers_ = 0;
    std::string liveName_;
};

}  // namespace svd
