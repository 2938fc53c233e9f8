// The JSON form of a decoded file that `svd-tool dump --json` prints; other
// programs read it, so its keys and values are a contract.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "svd/SVDFile.h"

namespace cli {

nlohmann::json dumpJson(const svd::SVDFile& file, const std::string& fileName);

// One record as dumpJson lists it; `format` is the model of its file.
nlohmann::json registrationJson(const svd::SVDRegistration& reg, svd::SVDFileFormat format);
nlohmann::json liveSetJson(const svd::SVDLiveSet& liveSet);
nlohmann::json toneJson(const svd::SVDTone& tone);

// Text for display: names may hold any 7-bit value, file names any bytes;
// invalid UTF-8 is replaced rather than refused.
std::string serialize(const nlohmann::json& json, int indent);

}  // namespace cli
