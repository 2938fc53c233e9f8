/*
 * Turns the records of a parsed file into uniform views by walking their schema fields, and hashes
 * such a view over its kind, bytes and names, so equal records get equal hashes.
 */
#include "library/ListAdapter.h"

#include <xxhash.h>

namespace library {

void forEachRecord(const svd::SVDFile& file, svd::RecordKind kind, const std::function<void(const RecordView&)>& visit) {
    svd::visitKind(kind, [&]<typename Record>(const Record*) {
        using Schema = svd::Schema<Record>;
        // One view serves all records of the kind; each pass overwrites its fields, so a visitor
        // that keeps anything must copy it.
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

std::int64_t contentHash(svd::RecordKind kind, const RecordView& record, std::string& scratch) {
    scratch.assign(1, static_cast<char>(kind));
    scratch.append(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
    scratch += record.name;
    for (std::size_t p = 0; p < partCount(kind); ++p) {
        // The marker byte keeps an absent part apart from an empty one: absent adds 00, empty adds
        // 01 00, and "Pad" adds 01 P a d 00.
        scratch += record.parts[p] ? '\x01' : '\x00';
        if (record.parts[p]) (scratch += *record.parts[p]) += '\x00';
    }
    return static_cast<std::int64_t>(XXH3_64bits(scratch.data(), scratch.size()));
}

}  // namespace library
