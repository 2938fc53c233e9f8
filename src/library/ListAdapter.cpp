#include "library/ListAdapter.h"

#include "lists/RecordTraits.h"

namespace library {

namespace {

constexpr std::array<lists::SearchField, maxPartCount> partFields{
    lists::SearchField::part1, lists::SearchField::part2, lists::SearchField::part3, lists::SearchField::part4};

template <typename Record>
void visitAll(std::span<const Record> records, std::size_t parts,
              const std::function<void(const RecordView&)>& visit) {
    using Traits = lists::RecordTraits<Record>;
    RecordView view;
    for (const Record& record : records) {
        view.orderNr = record.orderNr();
        view.name = Traits::name(record);
        for (std::size_t i = 0; i < maxPartCount; ++i) {
            view.parts[i] = i < parts ? Traits::searchName(record, partFields[i]) : std::nullopt;
        }
        view.inUse = Traits::inUse(record);
        visit(view);
    }
}

}  // namespace


void forEachRecord(const svd::SVDFile& file, Kind kind, const std::function<void(const RecordView&)>& visit) {
    switch (kind) {
    case Kind::registrations: visitAll(file.registrations(), partCount(kind), visit); break;
    case Kind::liveSets: visitAll(file.liveSets(), partCount(kind), visit); break;
    case Kind::tones: visitAll(file.tones(), partCount(kind), visit); break;
    }
}

}  // namespace library
