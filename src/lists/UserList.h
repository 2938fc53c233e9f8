// A table of users of the selected records ("Used by registrations", "Used by
// live sets"): order number and name of each user, in the order of the
// table's own sort keys, order-number order without any.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lists/RecordList.h"
#include "lists/Sorting.h"
#include "lists/Vocabulary.h"

namespace lists {

class UserList {
public:
    struct Row {
        std::int64_t orderNr;
        std::string_view name;
        // The live sets a registration plays the records through, named:
        // "3 Stack; 7 Strings"; empty for one that plays them only itself.
        std::string viaLiveSets;

        friend bool operator==(const Row&, const Row&) = default;
    };

    // `kind`: the kind of the users (registration or live set).
    explicit UserList(svd::RecordKind kind) : kind_(kind) {}

    svd::RecordKind kind() const { return kind_; }

    // Takes the users of this table's kind out of `users`, sorted by the
    // table's keys. Answers whether the rows changed.
    bool setUsers(const Users& users);

    // Answers where each row went, or nothing when the keys did not change.
    std::optional<std::vector<std::size_t>> setSortKeys(const SortKeys& keys);
    const SortKeys& sortKeys() const { return sortKeys_; }

    const std::vector<Row>& rows() const { return rows_; }
    // The columns as the users stand: "Via live set" only while the
    // registrations of live sets are included.
    std::span<const svd::FieldInfo> columns() const { return userColumns(kind_, showsVia_); }
    Cell cell(std::size_t row, svd::FieldId column) const;

private:
    svd::RecordKind kind_;
    SortKeys sortKeys_;
    std::vector<Row> rows_;
    bool showsVia_ = false;
};

}  // namespace lists
