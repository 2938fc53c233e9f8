// Feeds arbitrary bytes to the file decoder, in a buffer of exactly their
// size so that any read past their end is caught, and walks everything it
// built.
#include <algorithm>
#include <cstdlib>
#include <span>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/JsonDump.h"
#include "svd/SVDFile.h"

namespace {

// Null passes, because a record may refer to nothing. Any other pointer has to lie in the
// half-open range from data() to data() + size(), so with an empty list every non-null pointer
// aborts.
template <typename Records, typename Record>
void requireInside(const Records& records, const Record* record) {
    if (record != nullptr && (record < records.data() || record >= records.data() + records.size())) {
        std::abort();
    }
}

// The record's view must be exactly recordSize bytes long and lie wholly within the file's data; a
// view that starts inside but runs past the end fails on the last test.
template <typename Record>
void requireOwnBytes(const svd::SVDFile& file, const Record& record) {
    const auto data = file.fileData();
    const auto bytes = record.bytes();
    if (bytes.size() != Record::recordSize || bytes.data() < data.data() ||
        bytes.data() + bytes.size() > data.data() + data.size()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const svd::SVDFile file(std::span<const std::uint8_t>(data, size));
    // A rejected file must not leave half-built records behind, nor call itself truncated.
    if (!file.isFileValid()) {
        if (!file.registrations().empty() || !file.liveSets().empty() || !file.tones().empty()) std::abort();
        if (file.isTruncated()) std::abort();
        return 0;
    }
    // The section's value indexes kept, so the array has to stay in the order of that enumeration.
    // With section 1 and 5 kept, there must be exactly 5 live sets and no tones, since nothing
    // after the cut can have been read.
    if (const auto& truncation = file.truncation()) {
        const std::size_t kept[] = {file.registrations().size(), file.liveSets().size(), file.tones().size()};
        const auto section = static_cast<std::size_t>(truncation->section);
        if (kept[section] != static_cast<std::size_t>(truncation->kept)) std::abort();
        // An announced count equal to the kept one would mean that nothing was cut off.
        if (truncation->announced && *truncation->announced <= truncation->kept) std::abort();
        for (std::size_t later = section + 1; later < 3; ++later) {
            if (kept[later] != 0) std::abort();
        }
    } else if (static_cast<std::int64_t>(file.registrations().size()) != file.nrOfRegs() ||
               static_cast<std::int64_t>(file.liveSets().size()) != file.nrOfLives() ||
               static_cast<std::int64_t>(file.tones().size()) != file.nrOfTones()) {
        std::abort();
    }
    for (const auto& reg : file.registrations()) {
        requireOwnBytes(file, reg);
        requireInside(file.liveSets(), reg.upperLiveSet());
        requireInside(file.liveSets(), reg.lowerLiveSet());
        requireInside(file.tones(), reg.soloTone());
        requireInside(file.tones(), reg.percTone());
        if (!reg.upperName() || !reg.soloName() || !reg.percName()) std::abort();
        if ((file.fileFormat() == svd::SVDFileFormat::jupiter80) != reg.lowerName().has_value()) std::abort();
    }
    for (const auto& liveSet : file.liveSets()) {
        requireOwnBytes(file, liveSet);
        if (liveSet.layerNames().size() != 4) std::abort();
        for (const auto* tone : liveSet.layerTones()) requireInside(file.tones(), tone);
        for (const auto* user : liveSet.registrations()) requireInside(file.registrations(), user);
    }
    // Every use is listed once on the record used, by a user that names it.
    std::size_t uses = 0;
    // Counts uses from the side of the users, leaving out init records. A registration with both a
    // solo and a percussion tone adds 2, even when both are the same tone.
    for (const auto& reg : file.registrations()) {
        if (!reg.isInit()) uses += (reg.soloTone() != nullptr) + (reg.percTone() != nullptr);
    }
    for (const auto& liveSet : file.liveSets()) {
        if (liveSet.isInit()) continue;
        for (const auto* tone : liveSet.layerTones()) uses += tone != nullptr;
    }
    std::size_t listed = 0;
    // Counts the same uses from the side of the tones. The back references are checked one by one
    // here, and the totals are compared afterwards, which also catches a use that no tone lists.
    for (const auto& tone : file.tones()) {
        requireOwnBytes(file, tone);
        for (const auto* user : tone.registrations()) {
            requireInside(file.registrations(), user);
            if (user->soloTone() != &tone && user->percTone() != &tone) std::abort();
        }
        for (const auto* user : tone.liveSets()) {
            requireInside(file.liveSets(), user);
            // Held in a local so that the iterator found and end() belong to the same container.
            const auto layerTones = user->layerTones();
            if (std::ranges::find(layerTones, &tone) == layerTones.end()) std::abort();
        }
        listed += tone.registrations().size() + tone.liveSets().size();
    }
    if (listed != uses) std::abort();
    // The streamed dump is always one valid JSON document.
    std::ostringstream out;
    cli::writeDumpJson(file, "fuzz.svd", out);
    if (!nlohmann::json::accept(out.str())) std::abort();
    return 0;
}
