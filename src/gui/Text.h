// Text from the lists (UTF-8) as Qt text.
#pragma once

#include <QString>

#include <string_view>

namespace gui {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace gui
