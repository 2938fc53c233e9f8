#include "cli/JsonDump.h"

namespace cli {

using nlohmann::json;

namespace {

template <typename Record>
json orderNrOrNull(const Record* record) {
    return record != nullptr ? json(record->orderNr()) : json(nullptr);
}

template <typename Record>
json orderNrs(const std::vector<const Record*>& records) {
    json list = json::array();
    for (const Record* record : records) {
        list.push_back(record->orderNr());
    }
    return list;
}

json partTypeJson(json part, const std::optional<svd::SVDPartType>& partType) {
    const svd::SVDPartType type = partType.value_or(svd::SVDPartType{});
    part["mainType"] = svd::caseName(type.mainType);
    part["subType"] = svd::caseName(type.subType);
    return part;
}

}  // namespace

json registrationJson(const svd::SVDRegistration& reg, svd::SVDFileFormat format) {
    json item{{"orderNr", reg.orderNr()}, {"name", reg.regName()}};
    item["upper"] = {{"name", reg.upperName().value_or("")}, {"liveSet", orderNrOrNull(reg.upperLiveSet())}};
    item["lower"] = format == svd::SVDFileFormat::jupiter80
                        ? json{{"name", reg.lowerName().value_or("")}, {"liveSet", orderNrOrNull(reg.lowerLiveSet())}}
                        : json(nullptr);
    item["solo"] = partTypeJson({{"name", reg.soloName().value_or("")}, {"tone", orderNrOrNull(reg.soloTone())}},
                                reg.soloToneType());
    item["perc"] = partTypeJson({{"name", reg.percName().value_or("")}, {"tone", orderNrOrNull(reg.percTone())}},
                                reg.percToneType());
    return item;
}

json liveSetJson(const svd::SVDLiveSet& liveSet) {
    json layers = json::array();
    for (std::size_t i = 0; i < liveSet.layerNames().size(); ++i) {
        layers.push_back(partTypeJson(
            {{"name", liveSet.layerNames()[i]}, {"tone", orderNrOrNull(liveSet.layerTones()[i])}},
            liveSet.layerToneTypes()[i]));
    }
    return {{"orderNr", liveSet.orderNr()},
            {"name", liveSet.liveName()},
            {"layers", std::move(layers)},
            {"registrations", orderNrs(liveSet.registrations())}};
}

json toneJson(const svd::SVDTone& tone) {
    json partials = json::array();
    for (std::size_t i = 0; i < svd::SVDTone::partialCount; ++i) {
        partials.push_back({{"oscType", svd::caseName(tone.partialOscTypes()[i])}, {"name", tone.partialNames()[i]}});
    }
    return {{"orderNr", tone.orderNr()},
            {"name", tone.toneName()},
            {"partials", std::move(partials)},
            {"registrations", orderNrs(tone.registrations())},
            {"liveSets", orderNrs(tone.liveSets())}};
}

nlohmann::json dumpJson(const svd::SVDFile& file, const std::string& fileName) {
    json registrations = json::array();
    for (const svd::SVDRegistration& reg : file.registrations()) {
        registrations.push_back(registrationJson(reg, file.fileFormat()));
    }
    json liveSets = json::array();
    for (const svd::SVDLiveSet& liveSet : file.liveSets()) {
        liveSets.push_back(liveSetJson(liveSet));
    }
    json tones = json::array();
    for (const svd::SVDTone& tone : file.tones()) {
        tones.push_back(toneJson(tone));
    }
    return {{"fileName", fileName},
            {"format", svd::caseName(file.fileFormat())},
            {"headerOffset", file.headerOffset()},
            {"truncated", file.isTruncated()},
            {"registrations", std::move(registrations)},
            {"liveSets", std::move(liveSets)},
            {"tones", std::move(tones)}};
}

std::string serialize(const nlohmann::json& json, int indent) {
    return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace cli
