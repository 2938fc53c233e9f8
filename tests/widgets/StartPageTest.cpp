// The empty window's start page, and what a window says of a backup that
// ends early.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/DocumentWindow.h"
#include "app/LibraryWindow.h"
#include "app/StartPage.h"
#include "gui/ListPage.h"
#include "gui/Palette.h"

using namespace widgettest;
using svd::RecordKind;

// Runs whole applications over small backups written to one temporary folder and reads what their
// windows show. started() builds an application whose recent list and library lie in that folder,
// so a later application finds what an earlier one opened. The first test depends on this: it
// opens two files, drops the application and expects both on the next one's start page. The other
// two cut a written backup short and check the notes, the emptied list and the dimmed cells. Qt
// Test runs the slots in the order they are declared, with cleanup() after each test.
class StartPageTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so the recent list carries over from one test to the next.
    // The first test expects exactly 2 recent backups, so tests that open other files have to stay
    // behind it.
    QTemporaryDir dir_;

    std::unique_ptr<app::Application> started() {
        auto application = std::make_unique<app::Application>(dir_.filePath("recently-used.xbel"));
        // QFAIL returns from the lambda alone: the running test is marked as failed, but its
        // remaining steps still run.
        application->setWarningPresenter([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        // Answers with no files in place of a dialog, so that the click on the Open button in the
        // first test has nothing to wait for.
        application->setFileChooser([](bool) { return QStringList{}; });
        application->setLibraryPath(QFile::encodeName(dir_.filePath("library.sqlite")).toStdString());
        application->start();
        return application;
    }

private slots:
    void cleanup() { QApplication::closeAllWindows(); }

    void theStartPageOpensARecentBackup() {
        QDir(dir_.path()).mkpath("stick");
        svdtest::FileSpec fifty = smallBackup("JP50");
        // The model code decides the third column checked below: "JP50" reads JUPITER-50, while
        // the default "JPTR" of smallBackup() reads JUPITER-80.
        const QString a = writeFile(dir_, "stick/BACKUP.SVD", svdtest::writeSVD(fifty));
        const QString b = writeFile(dir_, "older.svd", svdtest::writeSVD(smallBackup()));
        {
            // Opened once, so that they are recent.
            auto earlier = started();
            earlier->openFiles({b});
            // Opening goes on after the call returns. Waiting here fixes the order: b is finished
            // before a begins, so a is the newer one and stands in row 0.
            QTRY_VERIFY(!earlier->isOpening());
            earlier->openFiles({a});
            QTRY_VERIFY(!earlier->isOpening());
        }
        QApplication::closeAllWindows();
        auto application = started();
        app::DocumentWindow* window = application->windows().front();
        auto* page = child<app::StartPage>(window, "startPage");
        // isHidden() reports the widget's own state, so it can be asked before the window is
        // shown, when isVisible() would be false whatever the page does.
        QVERIFY(!page->isHidden());
        QVERIFY(window->tabs()->isHidden());
        QTreeWidget* recent = child<QTreeWidget>(page, "recentBackups");
        QCOMPARE(recent->topLevelItemCount(), 2);
        const QTreeWidgetItem* newest = recent->topLevelItem(0);
        QCOMPARE(newest->text(0), QString("BACKUP.SVD"));
        QCOMPARE(newest->text(1), dir_.filePath("stick"));
        QCOMPARE(newest->text(2), QString("JUPITER-50"));
        QVERIFY(!newest->text(3).isEmpty());
        QCOMPARE(recent->topLevelItem(1)->text(2), QString("JUPITER-80"));

        // The keyboard starts on the recent backups.
        window->show();
        window->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus can be compared only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), recent);

        // Open… and Open Library are the window's own commands.
        QSignalSpy open(window, &app::FamilyWindow::openRequested);
        QTest::mouseClick(child<QPushButton>(page, "startOpenButton"), Qt::LeftButton);
        QCOMPARE(open.size(), 1);
        QSignalSpy library(window, &app::FamilyWindow::libraryRequested);
        QTest::mouseClick(child<QPushButton>(page, "startLibraryButton"), Qt::LeftButton);
        QCOMPARE(library.size(), 1);
        QVERIFY(application->libraryWindow() != nullptr);
        // The library window may have taken the activation. It is closed so that the keys below
        // reach the backup window.
        application->libraryWindow()->close();

        // Down to the older backup, Return opens it here.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        recent->setFocus();
        // Moves from row 0, BACKUP.SVD, to row 1, older.svd; the window title below proves which
        // one Return opened.
        QTest::keyClick(recent, Qt::Key_Down);
        QTest::keyClick(recent, Qt::Key_Return);
        QTRY_VERIFY(window->hasDocument());
        // Still one window: the backup went into the empty window instead of opening a second.
        QCOMPARE(application->windows().size(), 1);
        QCOMPARE(window->windowTitle(), QString("older.svd"));
        QVERIFY(page->isHidden());
        QVERIFY(!window->tabs()->isHidden());
    }

    void aBackupThatEndsEarlySaysWhereAndWhy() {
        // Cut inside live set 2: tones are gone altogether.
        std::vector<std::uint8_t> data = svdtest::writeSVD(smallBackup());
        const svd::SVDFile whole(data);
        const auto liveSet2 = whole.liveSets()[1].bytes();
        // The distance between the two pointers is live set 2's offset in the file. Keeping 100
        // bytes beyond it leaves live set 1 whole and live set 2 broken, hence "4 announced, 1
        // kept". The offset is worked out before resize() changes the data, and the uncut file is
        // not read afterwards.
        data.resize(static_cast<std::size_t>(liveSet2.data() - whole.fileData().data()) + 100);
        const QString path = writeFile(dir_, "cut.svd", data);
        auto application = started();
        application->openFile(path);
        QTRY_VERIFY(!application->isOpening());
        app::DocumentWindow* window = application->windows().front();
        QCOMPARE(child<QLabel>(window, "truncationNote")->text(),
                 QString("This backup ends early: the live set section ends early: 4 announced, 1 kept."));
        window->tabs()->setCurrentWidget(window->page(RecordKind::tone));
        gui::ListPage* tones = window->page(RecordKind::tone);
        auto* empty = child<QLabel>(table(tones)->viewport(), "emptyListMessage");
        QCOMPARE(empty->text(), QString("This backup ends before its tones"));
        // The 100 bytes left of live set 2 do not make a row; the list holds just the whole live
        // set 1.
        QCOMPARE(table(window->page(RecordKind::liveSet))->model()->rowCount(), 1);
    }

    void aPartNamingARecordTheFileLacksSaysWhichDimmed() {
        // Cut inside live set 2: registration "Show" plays live sets 1 and 3,
        // live set 1 plays a preset and tone 1.
        std::vector<std::uint8_t> data = svdtest::writeSVD(smallBackup());
        const svd::SVDFile whole(data);
        data.resize(static_cast<std::size_t>(whole.liveSets()[1].bytes().data() - whole.fileData().data()) + 100);
        auto application = started();
        application->openFile(writeFile(dir_, "cut.svd", data));
        QTRY_VERIFY(!application->isOpening());
        app::DocumentWindow* window = application->windows().front();
        // Finds the column by its shown heading, so the cases don't depend on column order. An
        // unknown heading gives an invalid index, which the loop below reports.
        const auto cell = [&](RecordKind kind, int row, const QString& title) {
            const QAbstractItemModel* model = table(window->page(kind))->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->headerData(column, Qt::Horizontal).toString() == title) return model->index(row, column);
            }
            return QModelIndex();
        };
        const QColor dimmed = gui::colorFor(lists::Color::secondaryLabelColor, QApplication::palette());
        struct Case {
            QModelIndex index;
            QString text;
            bool dim;
        };
        // References in smallBackup() count from 0 and the shown numbers from 1: "Show" has lower
        // live set 2, which reads "live set 3", and solo tone 0, which reads "tone 1". Presets
        // need no record of the file, so their names survive the cut.
        const Case cases[] = {
            {cell(RecordKind::registration, 0, "Upper"), "Grand Piano", false},
            {cell(RecordKind::registration, 0, "Lower"), "(missing live set 3)", true},
            {cell(RecordKind::registration, 0, "Solo"), "(missing tone 1)", true},
            {cell(RecordKind::registration, 0, "Percussion"), "Standard 1", false},
            {cell(RecordKind::liveSet, 0, "Layer 1"), "Concert Grand", false},
            {cell(RecordKind::liveSet, 0, "Layer 2"), "(missing tone 1)", true},
        };
        for (const Case& c : cases) {
            QVERIFY(c.index.isValid());
            QCOMPARE(c.index.data().toString(), c.text);
            // Compares two truths, so it also fails when a cell that has its record is dimmed. A
            // cell without a colour of its own gives an invalid QColor, which differs from the
            // dimmed one.
            QCOMPARE(c.index.data(Qt::ForegroundRole).value<QColor>() == dimmed, c.dim);
        }
        // The search looks at names, never at what a missing record reads.
        gui::ListPage* registrations = window->page(RecordKind::registration);
        typeAndReturn(field(registrations, "part2SearchField"), "missing");
        QCOMPARE(table(registrations)->model()->rowCount(), 0);
    }
};

QTEST_MAIN(StartPageTest)
#include "StartPageTest.moc"
