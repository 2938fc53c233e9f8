// The windows' catalogues: each language loads from the program itself, its
// texts and the shared vocabulary's titles are translated, and counted texts
// take the language's plural forms.
#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <sys/stat.h>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/LibraryWindow.h"
#include "gui/CellText.h"
#include "gui/LibraryModels.h"
#include "gui/ListPage.h"
#include "gui/Text.h"
#include "gui/Translations.h"
#include "library/Library.h"
#include "lists/RecordCells.h"
#include "svd/SVDFileLoader.h"

namespace {

// Looks texts up after gui::installTranslations() has put a language's catalogue on the
// application, and compares them with the wording expected per language. The data slots supply a
// language and its texts; the test slots install it first and then build models, pages or windows,
// so that these read translated text. The installed translators are state shared by all rows,
// which is why cleanup() removes them. Here n is the count that selects a plural form and fills in
// %n or %Ln; the default -1 means a text without a count.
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
        // The German row's expected title belongs to the source text "Search names", the other
        // rows' to "Tones", so this depends on the row's tag. Wrapping the name in a QByteArray
        // compares characters; two plain char pointers would compare addresses.
        const bool searchTitle = QTest::currentDataTag() == QByteArray("German");
        QTEST(translated("Vocabulary", searchTitle ? "Search names" : "Tones"), "title");
        // The source text itself says "backup(s)". Reading "in 1 backup" and "in 3 backups"
        // therefore takes a catalogue with plural forms even in English, and in the French row,
        // which falls back to English.
        QTEST(translated("gui::LibraryGroupsModel", "in %Ln backup(s)", 1), "oneBackup");
        QTEST(translated("gui::LibraryGroupsModel", "in %Ln backup(s)", 3), "threeBackups");
    }
    // Sentences the core composes (why a file ends early, why it is refused,
    // a record it lacks) read wholly in the window's language, their facts
    // and counts filled in.
    void composedTextsAreTranslatedWithTheirFacts_data() {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("truncation");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("notUsed");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << "the live set section ends early: 4 announced, 1 kept"
                                 << "ends early, after 5 bytes (before the \"REG\" block at byte 16)"
                                 << "(missing live set 123)" << "NOT USED";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "der Abschnitt der Live Sets ist unvollständig: 4 angegeben, 1 erhalten"
                                << "endet vorzeitig, nach 5 Bytes (vor dem „REG“-Block bei Byte 16)"
                                << "(Live Set 123 fehlt)" << "NICHT VERWENDET";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan)
                                  << "ライブ・セットのセクションが不完全です（4 件中 1 件を保持）"
                                  << "は途中で終わっています（5 バイトのみ。バイト 16 の「REG」ブロックより前）"
                                  << "（ライブ・セット 123 なし）" << "使用なし";
    }
    void composedTextsAreTranslatedWithTheirFacts() {
        QFETCH(QLocale, language);
        gui::installTranslations(*qApp, language);
        // The braces hold the kind, the announced count and the kept count, so 4 and 1 must turn
        // up in this order in the English and German sentences, and as 4 件中 1 件 in the Japanese
        // one.
        QTEST(gui::shownMessage(svd::describeTruncation({svd::RecordKind::liveSet, 4, 1})), "truncation");
        // Five bytes end before byte 16, where the message places the "REG" block, so the text has
        // to name both numbers and the block.
        const std::uint8_t start[] = {0, 0, 'S', 'V', 'D'};
        QTEST(gui::shownMessage(svd::describeProblem(svd::SVDFile(start))), "cut");
        QTEST(gui::shownMessage(lists::missingRecordMessage({svd::RecordKind::liveSet, 123})), "missing");
        // The lower part a JUPITER-50 file lacks.
        const svd::FieldInfo& lower = *svd::findField(svd::RecordKind::registration, svd::FieldId::lower);
        QTEST(gui::shownCellText(lists::fieldCell(lower, {}, false)), "notUsed");
        // Each part column holds its missing record's text whole.
        for (const svd::RecordKind kind : {svd::RecordKind::registration, svd::RecordKind::liveSet}) {
            // Built after the language is installed, since the column widths have to suit the
            // translated texts. Leaving the loop body destroys the page before the next kind's is
            // made.
            gui::ListPage page(kind);
            const QTableView* table = page.findChild<QTableView*>("recordTable");
            const auto columns = svd::fields(kind);
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // Only fields that play another record can show a missing one; other columns have
                // no such text to hold.
                if (!columns[c].plays) continue;
                const QString text = gui::shownMessage(lists::missingRecordMessage({*columns[c].plays, 2560}));
                // Table columns stand in the order of svd::fields(), so c serves for both. The
                // width must exceed the bare text, measured in the table's own font, by at least 8
                // pixels; a failure prints the text that did not fit.
                QVERIFY2(table->columnWidth(static_cast<int>(c)) >= table->fontMetrics().horizontalAdvance(text) + 8,
                         qPrintable(text));
            }
        }
    }

    // Why the library could not index a file reads in the window's
    // language, whichever language indexed it.
    void theLibrarysProblemsAreTranslated_data() {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringList{"Not indexed: ends early, after 5 bytes (before the \"REG\" block at byte 16)",
                                                "Not indexed: cannot be read: it is not a regular file"};
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringList{"Nicht indiziert: endet vorzeitig, nach 5 Bytes (vor dem „REG“-Block bei Byte 16)",
                                               "Nicht indiziert: kann nicht gelesen werden: Es ist keine normale Datei"};
        QTest::newRow("Japanese")
            << QLocale(QLocale::Japanese, QLocale::Japan)
            << QStringList{"インデックス未作成: このファイルは途中で終わっています（5 バイトのみ。バイト 16 の「REG」ブロックより前）",
                           "インデックス未作成: このファイルを読み取れません: 通常のファイルではありません"};
    }
    void theLibrarysProblemsAreTranslated() {
        QFETCH(QLocale, language);
        QTemporaryDir dir;
        widgettest::writeFile(dir, "cut.svd", {0, 0, 'S', 'V', 'D'});
        // A named pipe has a backup's file name but is no regular file, which gives the second
        // expected note. Opening a pipe for reading normally blocks until someone writes to it, so
        // an indexer that simply opened it would hang this test.
        QCOMPARE(::mkfifo(dir.filePath("pipe.svd").toLocal8Bit().constData(), 0600), 0);
        library::Library lib(dir.filePath("library.sqlite").toStdString());
        // Indexed before the language is installed, and with the previous row's translators
        // already removed. The notes can then be right only if they are translated when shown, not
        // when stored.
        lib.add({dir.path().toStdString()});
        gui::installTranslations(*qApp, language);
        gui::LibraryBackupsModel backups;
        // Opens the database a second time, for reading, so the problems come from what was stored
        // and not from the memory of lib. The list of backups is left empty, so the rows are the
        // problems alone.
        backups.setContents({}, library::Library(lib.file(), library::Library::Access::read).problems());
        QStringList notes;
        for (int row = 0; row < backups.rowCount(); ++row) {
            notes << backups.index(row, gui::LibraryBackupsModel::Notes).data().toString();
        }
        // Compares the whole list: exactly two notes, cut.svd before pipe.svd. The database, which
        // lies in the same folder, must not add a third.
        QTEST(notes, "notes");
    }

    // Every column title of the library window reads whole, in the longer
    // languages too.
    void theLibraryWindowsTitlesAreWhole_data() {
        QTest::addColumn<QLocale>("language");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
    }
    void theLibraryWindowsTitlesAreWhole() {
        QFETCH(QLocale, language);
        // Comes before the application and its library window are made, so that their headers are
        // built and sized with the translated titles.
        gui::installTranslations(*qApp, language);
        QTemporaryDir dir;
        app::Application application(dir.filePath("recently-used.xbel"));
        application.setLibraryPath(dir.filePath("library.sqlite").toStdString());
        application.showLibrary();
        app::LibraryWindow* window = application.libraryWindow();
        QVERIFY(window != nullptr);
        for (const char* name : {"libraryBackupsTable", "libraryResultsView"}) {
            const auto* view = window->findChild<QAbstractItemView*>(name);
            QVERIFY2(view != nullptr, name);
            // A table calls its header horizontalHeader(), a tree header(). The cast to QTableView
            // gives null for anything but a table, and such a view is then taken as a tree.
            const QHeaderView* header = qobject_cast<const QTableView*>(view) != nullptr
                                            ? qobject_cast<const QTableView*>(view)->horizontalHeader()
                                            : qobject_cast<const QTreeView*>(view)->header();
            // The last column fills the rest of the width.
            for (int column = 0; column + 1 < header->count(); ++column) {
                // The size hint is the width a section needs to show its title whole; a narrower
                // section would cut it off. The message names the title that fails.
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(header->model()->headerData(column, Qt::Horizontal).toString()));
            }
        }
        // The application is a local of this function, so its windows are closed while it still
        // exists.
        QApplication::closeAllWindows();
    }

    // The next row's language replaces this one's.
    void cleanup() {
        // Finds the translators as children of the application object. findChildren() returns a
        // list of its own, so deleting the objects inside the loop does not disturb it.
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
