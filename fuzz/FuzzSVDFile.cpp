// Feeds arbitrary bytes to the file decoder and walks everything it built.
#include <cstdlib>
#include <vector>

#include "cli/JsonDump.h"
#include "svd/SVDFile.h"

namespace {

template <typename Records, typename Record>
void requireInside(const Records& records, const Record* record) {
    if (record != nullptr && (record < records.data() || record >= records.data() + records.size())) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const svd::SVDFile file(std::vector<std::uint8_t>(data, data + size));
    if (!file.isFileValid()) {
        if (!file.registrations().empty() || !file.liveSets().empty() || !file.tones().empty()) std::abort();
        return 0;
    }
    for (const auto& reg : file.registrations()) {
        requireInside(file.liveSets(), reg.upperLiveSet());
        requireInside(file.liveSets(), reg.lowerLiveSet());
        requireInside(file.tones(), reg.soloTone());
        requireInside(file.tones(), reg.percTone());
        if (!reg.upperName() || !reg.soloName() || !reg.percName()) std::abort();
        if ((file.fileFormat() == svd::SVDFileFormat::jupiter80) != reg.lowerName().has_value()) std::abort();
    }
    for (const auto& liveSet : file.liveSets()) {
        if (liveSet.layerNames().size() != 4) std::abort();
        for (const auto* tone : liveSet.layerTones()) requireInside(file.tones(), tone);
        for (const auto* user : liveSet.registrations()) requireInside(file.registrations(), user);
    }
    for (const auto& tone : file.tones()) {
        for (const auto* user : tone.registrations()) requireInside(file.registrations(), user);
        for (const auto* user : tone.liveSets()) requireInside(file.liveSets(), user);
    }
    const std::string text = cli::serialize(cli::dumpJson(file, "fuzz.svd"), -1);
    if (text.empty()) std::abort();
    return 0;
}
