// Identical records: the records of a kind whose bytes equal those of at
// least one other record of the kind, grouped by their bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "svd/SVDFile.h"

namespace lists {

// For each record (by position): the position of the first record with the
// same bytes, or nothing when no other record has them. Each record is hashed
// once; only records whose hashes agree are compared.
std::vector<std::optional<std::size_t>> duplicateGroups(std::span<const std::span<const std::uint8_t>> records);

}  // namespace lists
