#include "library/ListAdapter.h"

namespace library {

void forEachRecord(const svd::SVDFile& file, svd::RecordKind kind, const std::function<void(const RecordView&)>& visit) {
    svd::visitKind(kind, [&]<typename Record>(const Record*) {
        using Schema = svd::Schema<Record>;
        RecordView view;
        for (const Record& record : Schema::records(file)) {
            view.orderNr = record.orderNr();
            view.name = Schema::name(record);
            std::size_t part = 0;
            for (const svd::Field<Record>& field : Schema::fields()) {
                if (field.info.role != svd::FieldRole::part && field.info.role != svd::FieldRole::partial) continue;
                if (part < maxPartCount) view.parts[part++] = field.value(record).text;
            }
            view.inUse = svd::inUse(record);
            view.bytes = file.recordBytes(record);
            visit(view);
        }
    });
}

}  // namespace library
