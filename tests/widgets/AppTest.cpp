// The application on real widgets: start-up, opening files, window reuse,
// warnings, and windows closing.
#include <QApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "gui/ListPage.h"
#include "gui/Translations.h"

using namespace widgettest;

// Runs a real app::Application with its real windows through public calls, then checks titles,
// table rows, warnings and the list of recent files. A test starts its own application with
// startedApp(), writes backups into the shared temporary folder and opens them, mostly with
// openAndWait(), because reading finishes later on the event loop. The warning presenter puts
// texts into warnings_ instead of showing them. init() empties that list and removes the recent
// list's file before each test, and cleanup() closes the windows left after it. Widgets are mostly
// found by object name, so renaming one in the program breaks the test that looks for it.
class AppTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // A test that needs a missing file must use a name that no other test writes.
    QTemporaryDir dir_;
    // One entry per presented warning, as "title | text", so its size is the number of warnings
    // and a check can cover title and text at once.
    QStringList warnings_;

    // The presenter goes in before start(), so a warning raised during start-up is caught too. It
    // captures this, so the application must not outlive the test object; the tests keep it in a
    // local variable.
    std::unique_ptr<app::Application> startedApp() {
        auto application = std::make_unique<app::Application>(recentPath());
        application->setWarningPresenter([this](const QString& title, const QString& text) {
            warnings_ << title + " | " + text;
        });
        application->start();
        return application;
    }
    // Returns the full path of the written file. The content comes from smallBackup(), which is
    // where the row counts checked below come from: 4 registrations, 4 live sets and 6 tones.
    QString validFile(const QString& name, const std::string& model = "JPTR") {
        return writeFile(dir_, name, svdtest::writeSVD(smallBackup(model)));
    }
    // Opens `path` and waits until it is read.
    static void openAndWait(app::Application& application, const QString& path) {
        application.openFile(path);
        // Runs the event loop until reading ends or the time limit passes. On a timeout the macro
        // records the failure and returns from this helper only, so the calling test goes on to
        // its next line.
        QTRY_VERIFY(!application.isOpening());
    }
    // The application and init() must use the same path, or one test's recent files would show up
    // in the next.
    QString recentPath() const { return dir_.filePath("recently-used.xbel"); }
    // Keeps the order of windows(), so comparing the result checks the order of the windows as
    // well as their number.
    static QStringList titles(const app::Application& application) {
        QStringList titles;
        for (const app::DocumentWindow* window : application.windows()) titles << window->windowTitle();
        return titles;
    }
    static QTableView* table(const app::DocumentWindow* window, svd::RecordKind kind) {
        return window->page(kind)->findChild<QTableView*>("recordTable");
    }

private slots:
    // Set once for all tests, so the expected titles and warnings do not depend on the language of
    // the machine.
    void initTestCase() {
        // Counted texts as an English reader writes them: "Cannot open 21 files".
        gui::installTranslations(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void init() {
        warnings_.clear();
        // Removing a file that is not there just returns false, so this also works before the
        // first test.
        QFile::remove(recentPath());
    }
    // Runs after a failed test too, where a check returned early and left windows open. The test's
    // local application has already been destroyed by then.
    void cleanup() { QApplication::closeAllWindows(); }

    void startsWithOneEmptyWindow() {
        auto application = startedApp();
        QCOMPARE(titles(*application), QStringList{"Open a Jupiter-80/50 SVD file"});
        QVERIFY(!application->windows()[0]->hasDocument());
        QVERIFY(application->windows()[0]->isVisible());
    }

    // Help > Manual (F1) shows the window guide, pictures included, in one reused window.
    void helpManualShowsTheGuide() {
        auto application = startedApp();
        app::DocumentWindow* window = application->windows()[0];
        auto* manual = window->findChild<QAction*>("manualAction");
        QVERIFY(manual != nullptr);
        QCOMPARE(manual->shortcut(), QKeySequence(QKeySequence::HelpContents));
        manual->trigger();
        // Looks afresh at each call, so the same lambda can count before and after the second
        // trigger. Only visible top-level widgets count; a hidden manual window would not.
        const auto browsers = [] {
            QList<QTextBrowser*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == "manualBrowser" && widget->isVisible()) found << qobject_cast<QTextBrowser*>(widget);
            }
            return found;
        };
        QCOMPARE(browsers().size(), 1);
        QTextBrowser* browser = browsers()[0];
        // qobject_cast gives null when the widget with that name is not a QTextBrowser.
        QVERIFY(browser != nullptr);
        QTextDocument* document = browser->document();
        // The first block holds the heading without its Markdown sign only if the text was parsed
        // as Markdown.
        QCOMPARE(document->begin().text(), QString("SVD Browser manual"));  // the heading, rendered
        QVERIFY(document->toPlainText().contains("Duplicates"));
        QVERIFY(!document->toPlainText().contains("](screenshot"));  // no Markdown left as text
        // Asks the document for the picture by the name used in the manual. A name that cannot be
        // resolved gives an empty QVariant and so a null image.
        const QImage picture =
            document->resource(QTextDocument::ImageResource, QUrl("screenshot-tones.png")).value<QImage>();
        QVERIFY(!picture.isNull());
        // The second trigger must bring back the window already open: the count stays at 1.
        manual->trigger();
        QCOMPARE(browsers().size(), 1);
        browser->close();
    }

    // What a screen reader hears: every control in a window's accessible
    // tree has a name, the hidden ones (the tool bar's extension button) included.
    void everyControlOfAWindowIsNamed() {
        auto application = startedApp();
        openAndWait(*application, validFile("named.svd"));
        app::DocumentWindow* window = application->windows()[0];
        // Roles that a user operates or that group such controls. Nodes with other roles may stay
        // unnamed, but their children are still visited.
        const QList<QAccessible::Role> controls = {
            QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
            QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::Table,       QAccessible::List,
            QAccessible::Tree,       QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::PageTabList,
            QAccessible::Grouping,
        };
        QStringList unnamed;
        int seen = 0;
        // A std::function rather than auto, because the lambda calls itself by name.
        std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* node) {
            if (controls.contains(node->role())) {
                ++seen;
                // A name of spaces only counts as missing.
                if (node->text(QAccessible::Name).trimmed().isEmpty()) {
                    // Reports the role's number and the object name, as some nodes have no QObject
                    // behind them and then only the role can be given.
                    unnamed << QString("%1 %2").arg(node->role()).arg(node->object() ? node->object()->objectName() : "");
                }
            }
            // A table's children are its cells, named by the model.
            if (node->role() == QAccessible::Table || node->role() == QAccessible::List) return;
            for (int i = 0; i < node->childCount(); ++i) {
                // child() may return null for an index, and visit() uses its node without
                // checking.
                if (QAccessibleInterface* child = node->child(i)) visit(child);
            }
        };
        visit(QAccessible::queryAccessibleInterface(window));
        // Guards against an empty pass: if the tree could not be walked, unnamed would be empty as
        // well.
        QVERIFY(seen > 20);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    void theFirstFileFillsTheStartUpWindowAndTheNextGetsItsOwn() {
        auto application = startedApp();
        app::DocumentWindow* startUp = application->windows()[0];
        openAndWait(*application, validFile("first.svd"));
        // Compares pointers, so it proves that the very same window was filled, not replaced by a
        // new one.
        QCOMPARE(application->windows(), QList<app::DocumentWindow*>{startUp});
        QCOMPARE(startUp->windowTitle(), QString("first.svd"));
        QCOMPARE(table(startUp, svd::RecordKind::registration)->model()->rowCount(), 4);
        QCOMPARE(table(startUp, svd::RecordKind::liveSet)->model()->rowCount(), 4);
        QCOMPARE(table(startUp, svd::RecordKind::tone)->model()->rowCount(), 6);

        // The suffix in capitals must be accepted, and the title keeps the spelling of the file
        // name.
        openAndWait(*application, validFile("SECOND.SVD"));
        QCOMPARE(titles(*application), (QStringList{"first.svd", "SECOND.SVD"}));
        // The same file again, even by another name for it: its window comes forward.
        openAndWait(*application, dir_.path() + "/./SECOND.SVD");
        QCOMPARE(application->windows().size(), 2);
        // Each successful open is noted once per file, the newest first.
        const auto recent = application->recentDocuments().recentDocuments();
        QCOMPARE(recent.size(), 2U);
        QCOMPARE(recent[0].path, dir_.filePath("SECOND.SVD"));
        QCOMPARE(recent[1].path, dir_.filePath("first.svd"));
    }

    void afterTheStartUpWindowClosesAFileGetsANewWindow() {
        auto application = startedApp();
        // A QPointer turns null when the window is deleted, which a plain pointer could not show.
        QPointer<app::DocumentWindow> startUp = application->windows()[0];
        startUp->close();
        // Deletion comes after close() has returned, so the event loop has to run before the
        // check.
        QTRY_VERIFY(startUp.isNull());  // deleted on close
        // The application itself goes on without windows and can still open files.
        QVERIFY(application->windows().isEmpty());
        openAndWait(*application, validFile("later.svd"));
        QCOMPARE(titles(*application), QStringList{"later.svd"});
    }

    void closingOneOfThreeWindowsKeepsTheOthersInOrder() {
        auto application = startedApp();
        openAndWait(*application, validFile("a.svd"));
        openAndWait(*application, validFile("b.svd"));
        openAndWait(*application, validFile("c.svd"));
        // "a.svd" took the start-up window, so the three windows are a, b and c, and index 1 is
        // "b.svd".
        application->windows()[1]->close();
        QTRY_COMPARE(titles(*application), (QStringList{"a.svd", "c.svd"}));
        // A file opened while two windows are open gets a new one.
        openAndWait(*application, validFile("d.svd"));
        QCOMPARE(application->windows().size(), 3);
    }

    void badFilesAreReportedAndChangeNothing() {
        auto application = startedApp();
        auto noReg = svdtest::writeSVD(smallBackup());
        // Damages only the "REG" block; the "SVD" signature at byte 2 stays whole, so the file
        // passes that check and fails at the next.
        noReg[16] = 'X';
        const struct {
            QString path;
            QString reason;
        } cases[] = {
            {dir_.filePath("missing.svd"), "cannot be read: No such file or directory"},
            {writeFile(dir_, "text.svd", {'t', 'e', 'x', 't'}), "is not a JUPITER-80/50 backup (no \"SVD\" signature at byte 2)"},
            {writeFile(dir_, "noreg.svd", noReg), "is not a JUPITER-80/50 backup (no \"REG\" block at byte 16)"},
            {dir_.path(), "cannot be read: it is a folder"},
            {writeFile(dir_, "empty.svd", {}), "is empty"},
        };
        for (const auto& c : cases) {
            // Emptied for each case, so the size of 1 below counts this file's warning alone.
            warnings_.clear();
            openAndWait(*application, c.path);
            QCOMPARE(warnings_.size(), 1);
            QVERIFY2(warnings_[0].contains(c.path) && warnings_[0].contains(c.reason), qPrintable(warnings_[0]));
        }
        // After five failures the start-up window is still the only one, still empty and still
        // ready for a file.
        QCOMPARE(titles(*application), QStringList{"Open a Jupiter-80/50 SVD file"});
        QVERIFY(!application->windows()[0]->hasDocument());
        QVERIFY(application->recentDocuments().recentDocuments().empty());
        // Not just an empty list: a failed open must not even create the file on disk.
        QVERIFY(!QFile::exists(recentPath()));
    }

    void theFailuresOfOneRequestAreReportedTogether() {
        auto application = startedApp();
        const QString good = validFile("good.svd");
        QStringList paths{good};
        for (int i = 0; i < 20; ++i) paths << dir_.filePath(QString("missing-%1.svd").arg(i));
        writeFile(dir_, "text.svd", {'t', 'e', 'x', 't'});
        paths << dir_.filePath("text.svd");
        // One call with 22 paths: 1 good, 20 missing and 1 that is no backup. The failures must be
        // gathered over the whole call, not shown one by one.
        application->openFiles(paths);
        // A file that may be a backup gets its window at once; one that is
        // not there gets none. A window whose file fails goes again.
        QCOMPARE(application->windows().size(), 2);
        QTRY_VERIFY(!application->isOpening());
        QCOMPARE(titles(*application), QStringList{"good.svd"});
        QCOMPARE(warnings_.size(), 1);
        // 20 missing files and "text.svd" make 21.
        QVERIFY(warnings_[0].startsWith("Cannot open 21 files | "));
        QCOMPARE(warnings_[0].count("cannot be read: No such file or directory."), 20);
        QVERIFY(warnings_[0].contains("text.svd” is not a JUPITER-80/50 backup"));
        // i runs from 0 to 19, so this is the last missing file: the list in the warning is not
        // cut short.
        QVERIFY(warnings_[0].contains(dir_.filePath("missing-19.svd")));
    }

    void aWindowWaitingForItsFileSaysSo() {
        auto application = startedApp();
        app::DocumentWindow* window = application->windows()[0];
        // Sets the waiting state by hand, with no read behind it, so it lasts until
        // showLoading({}) below ends it.
        window->showLoading("big.svd");
        QCOMPARE(window->windowTitle(), QString("Opening big.svd…"));
        QVERIFY(window->isLoading());
        auto* indicator = window->findChild<QWidget*>("loadingIndicator");
        QVERIFY(indicator != nullptr);
        // The indicator comes after a delay, so this check has to stand before anything that runs
        // the event loop.
        QVERIFY(!indicator->isVisible());  // not for a quick load
        QTRY_VERIFY(indicator->isVisible());
        // A file opened meanwhile does not take the waiting window.
        openAndWait(*application, validFile("other.svd"));
        // The first window has no document yet, but since it is loading it does not count as free.
        QCOMPARE(application->windows().size(), 2);
        QCOMPARE(application->windows()[1]->windowTitle(), QString("other.svd"));
        window->showLoading({});
        QVERIFY(!indicator->isVisible());
        QCOMPARE(window->windowTitle(), QString("Open a Jupiter-80/50 SVD file"));
    }

    void aTruncatedFileOpensWithANote() {
        auto application = startedApp();
        auto data = svdtest::writeSVD(smallBackup());
        // The last 10 bytes belong to tone 6, so that tone is incomplete and 5 of the 6 remain.
        data.resize(data.size() - 10);
        openAndWait(*application, writeFile(dir_, "cut.svd", data));
        app::DocumentWindow* window = application->windows()[0];
        auto* note = window->findChild<QLabel*>("truncationNote");
        QVERIFY(note != nullptr);
        QTRY_VERIFY(note->isVisible());
        // A cut file still counts as opened: the note in the window replaces a warning.
        QVERIFY(warnings_.isEmpty());
        QCOMPARE(table(window, svd::RecordKind::tone)->model()->rowCount(), 5);
    }

    void aNameThatIsNotUtf8OpensByItsBytes() {
        auto application = startedApp();
        // The folder's name is encoded as the file system has it. The byte e9 would start a longer
        // UTF-8 sequence, but a full stop follows, so the name cannot be decoded as UTF-8.
        const QByteArray path = QFile::encodeName(dir_.path()) + "/caf\xe9.svd";  // Latin-1, not UTF-8
        const auto data = svdtest::writeSVD(smallBackup());
        // Written with fopen, since the path has to reach the system as these exact bytes, without
        // passing through a QString.
        FILE* out = std::fopen(path.constData(), "wb");
        QVERIFY(out != nullptr);
        std::fwrite(data.data(), 1, data.size(), out);
        std::fclose(out);
        application->openNativeFiles({path});
        QTRY_VERIFY(!application->isOpening());
        QVERIFY2(warnings_.isEmpty(), qPrintable(warnings_.join('\n')));
        QCOMPARE(application->windows()[0]->nativePath(), path);
        // Only the start is checked, as how the undecodable byte is shown is not fixed here.
        QVERIFY(application->windows()[0]->windowTitle().startsWith("caf"));
        QCOMPARE(application->recentDocuments().recentDocuments().front().localPath, path);
        std::remove(path.constData());
    }

    void aNewWindowTakesTheSizeTabAndColumnsOfTheLastOneClosed() {
        auto application = startedApp();
        app::DocumentWindow* first = application->windows()[0];
        // Size, tab and column width are set on a window without a document, so the layout is kept
        // even when no file was opened in it.
        first->resize(700, 500);
        first->tabs()->setCurrentIndex(2);
        QTableView* tones = table(first, svd::RecordKind::tone);
        tones->setColumnWidth(1, 222);
        first->close();
        // Waits for the window to go; otherwise the next file would not need a new window and
        // nothing would be restored.
        QTRY_VERIFY(application->windows().isEmpty());
        openAndWait(*application, validFile("next.svd"));
        app::DocumentWindow* next = application->windows()[0];
        QCOMPARE(next->size(), QSize(700, 500));
        QCOMPARE(next->tabs()->currentIndex(), 2);
        QCOMPARE(table(next, svd::RecordKind::tone)->columnWidth(1), 222);
    }

    void theChosenFileOpensAfterTheDialogHasGone() {
        auto application = startedApp();
        const QString path = validFile("chosen.SVD");
        // Answers only when several files may be chosen; a call for a single file would get an
        // empty list and the test would fail. "other.svd" is written here, when the lambda is
        // made, not when it is called.
        application->setFileChooser([path, other = validFile("other.svd")](bool several) {
            return several ? QStringList{path, other} : QStringList{};
        });
        application->chooseFile();
        // Not at once: the files go in a moment later, several at once.
        QVERIFY(!application->windows()[0]->hasDocument());
        QTRY_COMPARE(titles(*application), (QStringList{"chosen.SVD", "other.svd"}));
        // Cancelling changes nothing.
        application->setFileChooser([](bool) { return QStringList(); });
        application->chooseFile();
        // When nothing should happen there is no state to wait for, so a fixed pause gives a
        // wrongly opened file time to appear.
        QTest::qWait(300);
        QCOMPARE(application->windows().size(), 2);
    }
};

// Makes a main() that creates the QApplication and runs the private slots in the order they are
// declared.
QTEST_MAIN(AppTest)
#include "AppTest.moc"
