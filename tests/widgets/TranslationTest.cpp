// The windows' catalogues: each language loads from the program itself, its
// texts and the shared vocabulary's titles are translated, and counted texts
// take the language's plural forms.
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include "gui/Translations.h"

namespace {

QString translated(const char* context, const char* text, int n = -1) {
    return QCoreApplication::translate(context, text, nullptr, n);
}

}  // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void eachLanguageTranslatesTextsTitlesAndCounts_data() {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("oneBackup");
        QTest::addColumn<QString>("threeBackups");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "&File" << "Tones"
                                 << "in 1 backup" << "in 3 backups";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "&Datei" << "Namen durchsuchen"
                                << "in 1 Backup" << "in 3 Backups";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "ファイル(&F)" << "トーン"
                                  << "バックアップ 1 件" << "バックアップ 3 件";
        // A language without a catalogue keeps the English texts and their plural forms.
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "&File" << "Tones" << "in 1 backup"
                                << "in 3 backups";
    }
    void eachLanguageTranslatesTextsTitlesAndCounts() {
        QFETCH(QLocale, language);
        gui::installTranslations(*qApp, language);
        QTEST(translated("app::FamilyWindow", "&File"), "file");
        const bool searchTitle = QTest::currentDataTag() == QByteArray("German");
        QTEST(translated("Vocabulary", searchTitle ? "Search names" : "Tones"), "title");
        QTEST(translated("gui::LibraryGroupsModel", "in %n backup(s)", 1), "oneBackup");
        QTEST(translated("gui::LibraryGroupsModel", "in %n backup(s)", 3), "threeBackups");
    }
    // The next row's language replaces this one's.
    void cleanup() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
