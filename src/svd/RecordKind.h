// The three kinds of record a backup holds, in file order, and the words
// every layer uses for them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Marks a title that the windows show in the user's language. It stands for
// the English text itself; the translation tools collect it by this name.
#define SVD_TRANSLATABLE(context, text) text
// The same for a text counted by "%n", which takes the language's plural forms.
#define SVD_TRANSLATABLE_COUNTED(context, text) text

namespace svd {

enum class RecordKind : std::uint8_t { registration, liveSet, tone };
inline constexpr std::array<RecordKind, 3> allKinds{RecordKind::registration, RecordKind::liveSet, RecordKind::tone};

struct KindInfo {
    RecordKind kind;
    std::string_view cliName;   // "live-sets": svd-tool's KIND argument
    std::string_view jsonKey;   // "liveSets": the key of the kind in JSON
    std::string_view singular;  // "live set": in messages
    std::string_view plural;    // "live sets": in messages, for more than one
    std::string_view title;     // "Live Sets": the tab
};
const KindInfo& kindInfo(RecordKind kind);
std::optional<RecordKind> kindFromCliName(std::string_view name);

}  // namespace svd
