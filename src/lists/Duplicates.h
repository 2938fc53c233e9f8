// Identical records: the records of a kind whose bytes equal those of at
// least one other record of the kind, grouped by their bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "svd/SVDFile.h"

namespace lists {

// For each record (by position): the position of the first record with the
// same bytes, or nothing when no other record has them.
std::vector<std::optional<std::size_t>> duplicateGroups(std::span<const std::span<const std::uint8_t>> records);

// The same for the `count` records whose bytes `bytesOf(position)` answers.
std::vector<std::optional<std::size_t>> duplicateGroups(
    std::size_t count, const std::function<std::span<const std::uint8_t>(std::size_t)>& bytesOf);

}  // namespace lists
