/*
 * Loads the catalogues into translators owned by the application, first the program's with English
 * as the fallback, then Qt's, installing a translator only once its file has loaded.
 */
#include "gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gui {

void installTranslations(QCoreApplication& application, const QLocale& language) {
    const auto install = [&](const QLocale& locale, const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&application);
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        // Freed at once, since the application would otherwise keep the empty translator until it
        // ends.
        delete translator;
        return false;
    };
    const QString program = QStringLiteral("svd-browser");
    const QString builtIn = QStringLiteral(":/i18n");
    // In a language without a catalogue, the English one gives the plural forms.
    if (!install(language, program, builtIn)) install(QLocale(QLocale::English), program, builtIn);
    // The result is ignored: without this catalogue Qt's own texts stay English.
    install(language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace gui
