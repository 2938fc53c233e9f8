// The compare window: one row per changed slot, the filter and the unchanged
// switch, and opening a slot in A's or B's window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QTableWidget>

#include <sstream>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTranslator>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "cli/DiffCommand.h"
#include "gui/CompareModel.h"
#include "gui/MessageBar.h"
#include "gui/Translations.h"
#include "gui/ListPage.h"
#include "lists/RecordList.h"

using namespace widgettest;
using svd::RecordKind;

// Compares pairs of backups through app::Application and checks what the compare window lists,
// filters, copies, exports and opens. Tests build their files from smallBackup(), change or cut
// them, write them to the temporary folder and start the compare by a direct call, from the Window
// menu or through the file chooser. The window appears later, so they wait for it in
// compareWindowList() and then read its tables with column(). The expected exports come from
// cli::writeDiff on the same files, which holds the window and the command line to one output.
// cleanup() closes the windows and empties warnings_ after each test.
class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    // The text of each warning, without its title. Tests that expect none check at their end that
    // it is still empty.
    QStringList warnings_;

    // A and B: B renames tone 1, edits tone 2 (a partial), replaces live
    // set 3 by a copy of live set 1, and adds a tone.
    void writePair(QString& a, QString& b) {
        svdtest::FileSpec before = smallBackup();
        svdtest::FileSpec after = before;
        // Indexes start at 0 and slots at 1, so tones[0] is tone 1.
        after.tones[0].name = "Saw Lead 2";
        // The name stays "Pad 10", so the slot reads "edited" and not "renamed".
        after.tones[1].partials[0] = svdtest::PartialSpec::oscillator(3);
        after.liveSets[2] = after.liveSets[0];
        // smallBackup() has 6 tones, so the new one becomes slot 7 and has no counterpart in A.
        after.tones.push_back({"New Tone"});
        a = writeFile(dir_, "before.svd", svdtest::writeSVD(before));
        b = writeFile(dir_, "after.svd", svdtest::writeSVD(after));
    }
    // Reads through the view's model, so it gives only the rows that pass the filters, in the
    // order shown.
    static QStringList column(const QTableView* table, int column) {
        QStringList texts;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            texts << table->model()->index(row, column).data().toString();
        }
        return texts;
    }

    // A compare of the files at `a` and `b`, through the application.
    app::CompareWindow* compareFiles(app::Application& application, const QString& a, const QString& b) {
        application.setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        // The application takes native file names as bytes, so the QString paths are encoded
        // first.
        application.compareFiles(QFile::encodeName(a), QFile::encodeName(b));
        // On failure QTRY_COMPARE does a plain return, which does not compile in a function that
        // returns a pointer. The lambda returns void and takes that return.
        [&] { QTRY_COMPARE(application.compareWindowList().size(), 1); }();
        // After a timeout the list is empty and value(0) gives null, where operator[] would be out
        // of range.
        return application.compareWindowList().value(0);
    }
    // A file that cannot be opened reads as empty, so a missing export shows up as a difference
    // from the expected bytes.
    static QByteArray readAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What svd-tool diff prints for the two files.
    static QByteArray diffOutput(const QString& a, const QString& b, cli::DiffFormat format) {
        std::ostringstream out;
        const auto bytes = [](const QString& path) {
            const QByteArray data = readAll(path);
            return std::vector<std::uint8_t>(data.begin(), data.end());
        };
        const svd::SVDFile fileA(bytes(a));
        const svd::SVDFile fileB(bytes(b));
        cli::writeDiff(fileA, a.toStdString(), fileB, b.toStdString(), format, out, false);
        return QByteArray::fromStdString(out.str());
    }

private slots:
    // Runs after failed tests too, so a warning or window left by one of them cannot disturb the
    // next.
    void cleanup() {
        QApplication::closeAllWindows();
        warnings_.clear();
    }

    void aTruncatedBIsSaidAsSuch() {
        const QString a = writeFile(dir_, "whole.svd", svdtest::writeSVD(smallBackup()));
        std::vector<std::uint8_t> cut = svdtest::writeSVD(smallBackup());
        // A tone takes 168 bytes. Cutting 2 * 168 removes tones 5 and 6, and 20 more leave tone 4
        // with 148 of its 168 bytes, so it is dropped as well.
        cut.resize(cut.size() - 2 * 168 - 20);  // inside tone 4: tones 1 to 3 are kept
        const QString b = writeFile(dir_, "cut.svd", cut);
        app::Application application(dir_.filePath("recently-used.xbel"));
        app::CompareWindow* compare = compareFiles(application, a, b);
        auto* banner = child<gui::MessageBar>(compare, "truncationBanner");
        // isHidden() looks at the bar's own state only, so the check does not depend on the
        // compare window being on screen.
        QVERIFY(!banner->isHidden());
        QCOMPARE(banner->text(), QString("B (“cut.svd”) ends early: the tone section ends early: 6 announced, 3 kept. "
                                         "Its slots past the end read “not in B (file ends early)”, not “removed”."));
        QTableView* tones = compare->table(RecordKind::tone);
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), (QStringList{"4", "5", "6"}));
        QCOMPARE(column(tones, gui::CompareModel::Change), QStringList(3, "not in B (file ends early)"));
        // Slots lost to the cut are counted apart from changes: 0 changed and 3 not in B. Counting
        // them as removed would blame an edit for what the file's early end caused.
        QCOMPARE(compare->model(RecordKind::tone)->counts().changed(), 0U);
        QCOMPARE(compare->model(RecordKind::tone)->counts().notInB, 3U);
        auto* tabs = child<QTabWidget>(compare, "compareTabs");
        // The tab shows both numbers, the changes in brackets and the missing slots after them.
        QCOMPARE(tabs->tabText(2), QString("Tones (0) · 3 not in B"));
        QVERIFY(child<QLabel>(compare, "compareSummary")->text().contains("Tones: 0 changed, 0 moved, 3 not in B: the file ends early"));
        // Turned round, the slots are not in A.
        compare->swapSides();
        QCOMPARE(column(compare->table(RecordKind::tone), gui::CompareModel::Change),
                 QStringList(3, "not in A (file ends early)"));
        QVERIFY(banner->text().startsWith("A (“cut.svd”) ends early"));
        QCOMPARE(child<QLabel>(compare, "sideALabel")->text().contains("cut.svd"), true);
    }

    // The counts of every kind, in a language longer than English, are
    // shown whole at the window's first size.
    void theSummaryIsShownWholeInGerman() {
        gui::installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
        // Takes the translators off again in its destructor, which also runs when a check returns
        // early. Without it the tests that follow would compare English texts with German ones.
        // Declared before the application, it is destroyed after it.
        struct Untranslated {
            ~Untranslated() {
                for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
                    // Taken out of use before it is deleted. The loop runs over a list that
                    // findChildren has already built, so deleting children of qApp does not
                    // disturb it.
                    QCoreApplication::removeTranslator(translator);
                    delete translator;
                }
            }
        } untranslated;
        const std::vector<std::uint8_t> whole = svdtest::writeSVD(smallBackup());
        const svd::SVDFile decoded(whole);
        // Inside registration 2: every kind has slots past the end of B.
        const auto at = static_cast<std::size_t>(decoded.registrations()[1].bytes().data() - decoded.fileData().data());
        const QString a = writeFile(dir_, "whole.svd", whole);
        // Keeps registration 1 whole and 10 bytes of registration 2. That leaves 3 of 4
        // registrations, all 4 live sets and all 6 tones missing, the numbers in the summary
        // below.
        const QString b = writeFile(dir_, "cut.svd", std::vector<std::uint8_t>(whole.begin(), whole.begin() + at + 10));
        app::Application application(dir_.filePath("recently-used.xbel"));
        app::CompareWindow* compare = compareFiles(application, a, b);
        // The widths and heights below mean something only once the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(compare));
        auto* summary = child<QLabel>(compare, "compareSummary");
        QCOMPARE(summary->text(), QString("Registrations: 0 geändert, 0 verschoben, 3 nicht in B: Die Datei endet "
                                          "vorzeitig · Live Sets: 0 geändert, 0 verschoben, 4 nicht in B: Die Datei "
                                          "endet vorzeitig · Tones: 0 geändert, 0 verschoben, 6 nicht in B: Die Datei "
                                          "endet vorzeitig"));
        // Makes sure the case is a real one: on a single line the text would not fit, so the
        // checks below do test wrapping.
        QVERIFY(summary->fontMetrics().horizontalAdvance(summary->text()) > summary->width());
        // Wider than one line: wrapped, with room for every line.
        QVERIFY(summary->minimumSizeHint().width() <= summary->width());
        // The height may follow the width only after another layout pass, so it is polled.
        QTRY_VERIFY(summary->height() >= summary->heightForWidth(summary->width()));
        QVERIFY(summary->isVisible());
    }

    void changedPartialsAndOtherSettingsAreShown() {
        svdtest::FileSpec before = smallBackup();
        svdtest::FileSpec after = before;
        // Saw Lead: partials Saw, a PCM wave, SuperSaw to Saw, Saw, Saw.
        after.tones[0].partials = {svdtest::PartialSpec::oscillator(0), svdtest::PartialSpec::oscillator(0),
                                   svdtest::PartialSpec::oscillator(0)};
        std::vector<std::uint8_t> bytesAfter = svdtest::writeSVD(after);
        // Two bytes of tone 2 that neither its name nor a partial is read from.
        const svd::SVDFile decoded(bytesAfter);
        // The offset of tone 2 in the whole file, so that the two edits can be given as positions
        // within the record.
        const auto at = static_cast<std::size_t>(decoded.tones()[1].bytes().data() - decoded.fileData().data());
        // Changed in the raw bytes because the spec has no field for them here. Bytes 40 and 41
        // are neighbours, which matters for the detail pane below.
        bytesAfter.at(at + 40) = 0x12;
        bytesAfter.at(at + 41) = 0x34;
        const QString a = writeFile(dir_, "before.svd", svdtest::writeSVD(before));
        const QString b = writeFile(dir_, "after.svd", bytesAfter);
        app::Application application(dir_.filePath("recently-used.xbel"));
        app::CompareWindow* compare = compareFiles(application, a, b);
        QTableView* tones = compare->table(RecordKind::tone);
        // The first kind with changes is shown.
        QCOMPARE(child<QTabWidget>(compare, "compareTabs")->currentWidget(), tones);
        const QStringList parts = column(tones, gui::CompareModel::Parts);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0], QString("partial 2: “JD Fat Saw” (pcm) → “Saw” (saw); "
                                   "partial 3: “SuperSaw” (superSaw) → “Saw” (saw)"));
        // With no name or partial to tell of, the row gives only the number of differing bytes.
        QCOMPARE(parts[1], QString("other settings differ (2 bytes)"));

        // The detail pane: the differing bytes, A beside B.
        clickRows(tones, {1});
        auto* detail = child<QTableWidget>(compare, "byteDetailTable");
        // The two neighbouring bytes share one row. It starts at 0x0028, which is 40, counted from
        // the start of the record and not of the file.
        QCOMPARE(detail->rowCount(), 1);
        QCOMPARE(detail->item(0, 0)->text(), QString("0x0028"));
        QCOMPARE(detail->item(0, 1)->text(), QString("00 00"));
        QCOMPARE(detail->item(0, 2)->text(), QString("12 34"));
        QVERIFY(child<QLabel>(compare, "byteDetailTitle")->text().startsWith("Tone 2: 2 bytes of 168 differ"));
    }

    void copiesExportsAndAnswersItsKeys() {
        QString a;
        QString b;
        writePair(a, b);
        app::Application application(dir_.filePath("recently-used.xbel"));
        app::CompareWindow* compare = compareFiles(application, a, b);
        compare->show();
        // Shortcuts and hasFocus() work only in the active window, so the key presses below have
        // to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(compare));
        QTableView* tones = compare->table(RecordKind::tone);
        // The registrations have no changes, so the live sets come first. The keys below are sent
        // to the tone table, so its tab is brought to the front next.
        QCOMPARE(child<QTabWidget>(compare, "compareTabs")->currentWidget(), static_cast<QWidget*>(compare->table(RecordKind::liveSet)));
        child<QTabWidget>(compare, "compareTabs")->setCurrentWidget(tones);

        // Ctrl+C: the selected rows with their headings, as TSV and CSV.
        clickRows(tones, {0, 2});
        QTest::keyClick(tones, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        // Fields without a value stay empty but keep their tabs, so each line has the same six
        // columns.
        QCOMPARE(copied->text(), QString("#\tChange\tName before\tName after\tMoved from\tParts changed\n"
                                         "1\trenamed\tSaw Lead\tSaw Lead 2\t\t\n"
                                         "7\tadded\t\tNew Tone\t\t\n"));
        QVERIFY(copied->hasFormat("text/csv"));

        // Export: the bytes svd-tool diff writes.
        QCOMPARE(compare->exportComparison(dir_.filePath("diff.json"), gui::ExportFormat::json), QString());
        QCOMPARE(readAll(dir_.filePath("diff.json")), diffOutput(a, b, cli::DiffFormat::json));
        QCOMPARE(compare->exportComparison(dir_.filePath("diff.csv"), gui::ExportFormat::csv), QString());
        QCOMPARE(readAll(dir_.filePath("diff.csv")), diffOutput(a, b, cli::DiffFormat::csv));
        // Checks one known row as well, since two equally wrong outputs would pass the comparison
        // above.
        QVERIFY(readAll(dir_.filePath("diff.csv")).contains("tone,2,edited,Pad 10,Pad 10,,partial 1: "));
        QCOMPARE(compare->exportPdf(dir_.filePath("diff.pdf")), QString());
        QVERIFY(readAll(dir_.filePath("diff.pdf")).startsWith("%PDF"));

        // Ctrl+F goes to the name filter, which narrows every tab.
        QTest::keyClick(tones, Qt::Key_F, Qt::ControlModifier);
        auto* name = child<QLineEdit>(compare, "nameFilter");
        QVERIFY(name->hasFocus());
        // Small letters find "New Tone", so case does not matter. No listed live set matches, so
        // that table is empty although its tab is not in front.
        QTest::keyClicks(name, "new");
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), QStringList{"7"});
        QCOMPARE(compare->table(RecordKind::liveSet)->model()->rowCount(), 0);
        // Escape clears the filters, then closes; Ctrl+W and Ctrl+Q are there.
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QString());
        QCOMPARE(tones->model()->rowCount(), 3);
        QVERIFY(child<QAction>(compare, "closeWindowAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)));
        QVERIFY(child<QAction>(compare, "quitAction")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Q)));
        // Set before the key press, since the window deletes itself and compare would then point
        // to nothing.
        QPointer<app::CompareWindow> alive = compare;
        QTest::keyClick(tones, Qt::Key_Escape);
        QTRY_VERIFY(alive.isNull());
        QVERIFY(warnings_.isEmpty());
    }

    void comparesTwoOpenWindowsAndOpensASlot() {
        QString a;
        QString b;
        writePair(a, b);
        app::Application application(dir_.filePath("recently-used.xbel"));
        application.setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application.start();
        application.openFiles({a, b});
        QTRY_VERIFY(!application.isOpening());
        QCOMPARE(application.windows().size(), 2);
        // The Window menu offers the other open backup.
        auto* windowMenu = application.windows()[0]->findChild<QMenu*>("windowMenu");
        // Emitted by hand, so the menu gets its entries without being opened on screen.
        emit windowMenu->aboutToShow();
        auto* compareMenu = application.windows()[0]->findChild<QMenu*>("compareWithMenu");
        // Two backups are open and the window's own is not offered, which leaves one entry.
        QCOMPARE(compareMenu->actions().size(), 1);
        compareMenu->actions()[0]->trigger();
        QTRY_COMPARE(application.compareWindowList().size(), 1);
        app::CompareWindow* compare = application.compareWindowList()[0];
        // The window whose menu was used is A and the chosen one is B.
        QCOMPARE(compare->windowTitle(), QString("before.svd ↔ after.svd"));

        QTableView* tones = compare->table(RecordKind::tone);
        // Tones 3 to 6 are equal on both sides and are left out until the switch below is set.
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), (QStringList{"1", "2", "7"}));
        QCOMPARE(column(tones, gui::CompareModel::Change), (QStringList{"renamed", "edited", "added"}));
        QCOMPARE(column(tones, gui::CompareModel::NameBefore), (QStringList{"Saw Lead", "Pad 10", ""}));
        QCOMPARE(column(tones, gui::CompareModel::NameAfter), (QStringList{"Saw Lead 2", "Pad 10", "New Tone"}));
        QTableView* lives = compare->table(RecordKind::liveSet);
        QCOMPARE(column(lives, gui::CompareModel::Change), QStringList{"replaced"});
        // Live set 3 of B is a copy of live set 1, so the row names slot 1 as its source.
        QCOMPARE(column(lives, gui::CompareModel::MovedFrom), QStringList{"1"});
        QVERIFY(column(lives, gui::CompareModel::Parts)[0].contains("layer 1: “Pad 2” (synth) → “Concert Grand” (acoustic)"));
        // Registrations 1 and 4 now use other names for their live set parts,
        // but their own bytes are the same: nothing listed.
        QCOMPARE(compare->table(RecordKind::registration)->model()->rowCount(), 0);

        // The filter and the switch.
        auto* filter = compare->findChild<QComboBox*>("changeFilter");
        filter->setCurrentIndex(filter->findText("Edited"));
        // Of the three changed tones only tone 2 is "edited"; "renamed" and "added" are changes of
        // their own.
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), QStringList{"2"});
        QTest::mouseClick(compare->findChild<QCheckBox*>("showUnchanged"), Qt::LeftButton);
        // The switch adds the unchanged tones 3 to 6 to the filter's result. Tones 1 and 7 stay
        // out, as their kinds of change are not chosen.
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), (QStringList{"2", "3", "4", "5", "6"}));
        // The first entry lets every kind of change through, so all 7 slots show: 3 changed and 4
        // unchanged.
        filter->setCurrentIndex(0);
        QCOMPARE(tones->model()->rowCount(), 7);

        // Opening a slot: B's record, or A's from the "before" column.
        emit tones->activated(tones->model()->index(0, gui::CompareModel::NameAfter));
        QTRY_VERIFY(!application.isOpening());
        app::DocumentWindow* windowB = application.windows()[1];
        QCOMPARE(windowB->tabs()->currentWidget(), windowB->page(RecordKind::tone));
        // The window must also select the record, not just come forward with the right tab.
        QCOMPARE(orderNrs(windowB->page(RecordKind::tone)->list().document()->selectedTones), std::vector<std::int64_t>{1});
        // With the unchanged slots shown, live set 3 is the third row.
        emit lives->activated(lives->model()->index(2, gui::CompareModel::NameBefore));
        QTRY_VERIFY(!application.isOpening());
        // Both files were already open, so the windows keep their places: A at index 0 and B at
        // index 1.
        app::DocumentWindow* windowA = application.windows()[0];
        QCOMPARE(orderNrs(windowA->page(RecordKind::liveSet)->list().document()->selectedLiveSets),
                 std::vector<std::int64_t>{3});
        QVERIFY(warnings_.isEmpty());
    }

    void compareWithAsksForTheSecondBackup() {
        QString a;
        QString b;
        writePair(a, b);
        app::Application application(dir_.filePath("recently-used.xbel"));
        application.setWarningPresenter([this](const QString&, const QString& text) { warnings_ << text; });
        application.start();
        application.openFile(a);
        QTRY_VERIFY(!application.isOpening());
        // The chooser returns a fixed path, so compareWith() gets its second file without a
        // dialog. The file of the window passed in is side A.
        application.setFileChooser([b](bool) { return QStringList{b}; });
        application.compareWith(application.windows()[0]);
        QTRY_COMPARE(application.compareWindowList().size(), 1);
        // The renamed, the edited and the added tone make 3.
        QCOMPARE(application.compareWindowList()[0]->model(RecordKind::tone)->counts().changed(), 3u);
        // A second file that is no backup is reported; no compare opens.
        application.setFileChooser([this](bool) { return QStringList{writeFile(dir_, "notes.svd", {'n', 'o'})}; });
        application.compareWith(application.windows()[0]);
        QTRY_COMPARE(warnings_.size(), 1);
        QVERIFY(warnings_[0].contains("notes.svd"));
        // The one window left is the compare from before; the failed attempt neither added one nor
        // closed it.
        QCOMPARE(application.compareWindowList().size(), 1);
    }
};

// Runs the private slots in the order they are declared, all on one test object, so dir_ and its
// files are shared between them.
QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
