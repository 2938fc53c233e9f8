// Text from the lists (UTF-8) as Qt text, and names in menu commands.
#pragma once

#include <QString>

#include <string_view>

namespace gui {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `name` (of a record, a file, a window) as part of a menu command's text:
// an "&" in it stays an ampersand instead of marking the shortcut letter.
inline QString literalActionText(QString name) { return name.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace gui
