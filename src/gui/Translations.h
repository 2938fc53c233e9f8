// The program's texts in the user's language.
#pragma once

#include <QLocale>

class QCoreApplication;

namespace gui {

// Installs the translations for `language` (the system's by default): the program's own
// (built in) and Qt's (its dialogs' buttons), where there are any. The
// program's English catalogue, which holds only plural forms, stands in for
// a language it has none for.
void installTranslations(QCoreApplication& application, const QLocale& language = QLocale());

}  // namespace gui
