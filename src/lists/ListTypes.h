// The vocabulary of the three lists: text colours, cells, the dependency
// modes and the search fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svd {
class SVDRegistration;
class SVDLiveSet;
}  // namespace svd

namespace lists {

// The lists' only marking; the widgets map these to the palette.
enum class Color : std::uint8_t { labelColor, secondaryLabelColor, systemPurpleColor, systemBlueColor };
std::string_view colorName(Color color);

struct Cell {
    std::string text;
    Color color = Color::labelColor;

    friend bool operator==(const Cell&, const Cell&) = default;
};

// The tags of the dependency control's segments.
enum class DependencyMode : int { all = 1, selected = 2, inUse = 3, notInUse = 4 };

// The five search fields: the record's name, then its parts (registrations),
// layers (live sets) or partials (tones).
enum class SearchField : std::uint8_t { name, layer1, layer2, layer3, layer4 };
inline constexpr std::size_t searchFieldCount = 5;

// The texts of the search fields in field order; absent for a field the list
// does not offer.
using SearchTexts = std::array<std::optional<std::string>, searchFieldCount>;

// Who uses the selected records, each once, in order-number order.
struct Users {
    std::vector<const svd::SVDRegistration*> registrations;
    std::vector<const svd::SVDLiveSet*> liveSets;
};

// Order numbers in the cells: plain decimal digits.
std::string orderNrText(std::int64_t orderNr);

}  // namespace lists
