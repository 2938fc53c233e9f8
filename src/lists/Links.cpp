/*
 * Finds the records a list row refers to by walking the schema's fields of role part and turning
 * each live set or tone such a field points to into a link.
 */
#include "lists/Links.h"

#include "svd/RecordSchema.h"

namespace lists {

namespace {

template <typename Target>
void addLink(std::vector<RecordLink>& links, svd::FieldId column, const Target* target) {
    if (target == nullptr) return;
    using Schema = svd::Schema<Target>;
    links.push_back({column, Schema::kind, target->orderNr(), std::string(Schema::name(*target))});
}

}  // namespace

std::vector<RecordLink> linksOf(const RecordList& list, std::size_t row) {
    std::vector<RecordLink> links;
    const svd::SVDFile* file = list.file();
    if (file == nullptr || row >= list.rowCount()) return links;
    // A shown row is not a file position once the list is filtered or sorted, so the index comes
    // from the order number: number 5 is index 4.
    const auto index = static_cast<std::size_t>(list.orderNrAt(row) - 1);
    svd::visitKind(list.kind(), [&]<typename Record>(const Record*) {
        const Record& record = svd::Schema<Record>::records(*file)[index];
        for (const svd::Field<Record>& field : svd::Schema<Record>::fields()) {
            if (field.info.role != svd::FieldRole::part) continue;
            const svd::FieldValue value = field.value(record);
            addLink(links, field.info.id, value.liveSet);
            addLink(links, field.info.id, value.tone);
        }
    });
    return links;
}

}  // namespace lists
