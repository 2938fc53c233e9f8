// Text from the lists (UTF-8) as Qt text, the core's titles and sentences in
// the user's language, and names in menu commands.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

#include "svd/Message.h"

namespace gui {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A title of the shared vocabulary (a kind, a column, a mode), marked for
// translation where it is defined, in the user's language.
inline QString shownTitle(std::string_view title) {
    return QCoreApplication::translate("Vocabulary", std::string(title).c_str());
}

// A sentence composed by the core, in the user's language: its template
// translated (with the plural form its count asks for), then its facts filled in.
inline QString shownMessage(const svd::Message& message) {
    const int count = message.count ? static_cast<int>(*message.count) : -1;
    const QString text = QCoreApplication::translate("Messages", std::string(message.text).c_str(), nullptr, count);
    return QString::fromStdString(svd::fillArgs(text.toStdString(), message.args));
}

// `name` (of a record, a file, a window) as part of a menu command's text:
// an "&" in it stays an ampersand instead of marking the shortcut letter.
inline QString literalActionText(QString name) { return name.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace gui
