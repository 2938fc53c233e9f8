// The program's texts in the user's language.
#pragma once

class QCoreApplication;

namespace gui {

// Installs the translations for the system's language: the program's own
// (built in) and Qt's (its dialogs' buttons), where there are any. English,
// the language of the texts themselves, needs none.
void installTranslations(QCoreApplication& application);

}  // namespace gui
