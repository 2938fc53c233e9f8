#include "lists/Links.h"

#include "lists/RecordTraits.h"

namespace lists {

namespace {

template <typename Record>
void addLink(std::vector<RecordLink>& links, ColumnId column, const Record* target) {
    if (target == nullptr) return;
    links.push_back({column, RecordTraits<Record>::kind, target->orderNr(), std::string(RecordTraits<Record>::name(*target))});
}

}  // namespace

std::vector<RecordLink> linksOf(const RecordList& list, std::size_t row) {
    std::vector<RecordLink> links;
    const svd::SVDFile* file = list.file();
    if (file == nullptr || row >= list.rowCount()) return links;
    const auto index = static_cast<std::size_t>(list.orderNrAt(row) - 1);
    switch (list.kind()) {
    case RecordKind::registration: {
        const svd::SVDRegistration& registration = file->registrations()[index];
        addLink(links, ColumnId::part1, registration.upperLiveSet());
        addLink(links, ColumnId::part2, registration.lowerLiveSet());
        addLink(links, ColumnId::part3, registration.soloTone());
        addLink(links, ColumnId::part4, registration.percTone());
        break;
    }
    case RecordKind::liveSet: {
        const svd::SVDLiveSet& liveSet = file->liveSets()[index];
        const auto tones = liveSet.layerTones();
        for (std::size_t layer = 0; layer < tones.size(); ++layer) {
            addLink(links, static_cast<ColumnId>(static_cast<int>(ColumnId::part1) + static_cast<int>(layer)), tones[layer]);
        }
        break;
    }
    case RecordKind::tone: break;
    }
    return links;
}

}  // namespace lists
