// The compare window: one row per changed slot, the filter and the unchanged
// switch, and opening a slot in A's or B's window.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "WidgetTestSupport.h"
#include "app/Application.h"
#include "app/CompareWindow.h"
#include "app/DocumentWindow.h"
#include "gui/CompareModel.h"
#include "gui/ListPage.h"
#include "lists/RecordList.h"

using namespace widgettest;
using svd::RecordKind;

class CompareWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QStringList warnings_;

    // A and B: B renames tone 1, edits tone 2 (a partial), replaces live
    // set 3 by a copy of live set 1, and adds a tone.
    void writePair(QString& a, QString& b) {
        svdtest::FileSpec before = smallBackup();
        svdtest::FileSpec after = before;
        after.tones[0].name = "Saw Lead 2";
        after.tones[1].partials[0] = svdtest::PartialSpec::oscillator(3);
        after.liveSets[2] = after.liveSets[0];
        after.tones.push_back({"New Tone"});
        a = writeFile(dir_, "before.svd", svdtest::writeSVD(before));
        b = writeFile(dir_, "after.svd", svdtest::writeSVD(after));
    }
    static QStringList column(const QTableView* table, int column) {
        QStringList texts;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            texts << table->model()->index(row, column).data().toString();
        }
        return texts;
    }

private slots:
    void cleanup() { QApplication::closeAllWindows(); }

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
        emit windowMenu->aboutToShow();
        auto* compareMenu = application.windows()[0]->findChild<QMenu*>("compareWithMenu");
        QCOMPARE(compareMenu->actions().size(), 1);
        compareMenu->actions()[0]->trigger();
        QTRY_COMPARE(application.compareWindowList().size(), 1);
        app::CompareWindow* compare = application.compareWindowList()[0];
        QCOMPARE(compare->windowTitle(), QString("before.svd ↔ after.svd"));

        QTableView* tones = compare->table(RecordKind::tone);
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), (QStringList{"1", "2", "7"}));
        QCOMPARE(column(tones, gui::CompareModel::Change), (QStringList{"renamed", "edited", "added"}));
        QCOMPARE(column(tones, gui::CompareModel::NameBefore), (QStringList{"Saw Lead", "Pad 10", ""}));
        QCOMPARE(column(tones, gui::CompareModel::NameAfter), (QStringList{"Saw Lead 2", "Pad 10", "New Tone"}));
        QTableView* lives = compare->table(RecordKind::liveSet);
        QCOMPARE(column(lives, gui::CompareModel::Change), QStringList{"replaced"});
        QCOMPARE(column(lives, gui::CompareModel::MovedFrom), QStringList{"1"});
        QVERIFY(column(lives, gui::CompareModel::Parts)[0].contains("layer 1: “Pad 2” → “Concert Grand”"));
        // Registrations 1 and 4 now use other names for their live set parts,
        // but their own bytes are the same: nothing listed.
        QCOMPARE(compare->table(RecordKind::registration)->model()->rowCount(), 0);

        // The filter and the switch.
        auto* filter = compare->findChild<QComboBox*>("changeFilter");
        filter->setCurrentIndex(filter->findText("Edited"));
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), QStringList{"2"});
        QTest::mouseClick(compare->findChild<QCheckBox*>("showUnchanged"), Qt::LeftButton);
        QCOMPARE(column(tones, gui::CompareModel::OrderNr), (QStringList{"2", "3", "4", "5", "6"}));
        filter->setCurrentIndex(0);
        QCOMPARE(tones->model()->rowCount(), 7);

        // Opening a slot: B's record, or A's from the "before" column.
        emit tones->activated(tones->model()->index(0, gui::CompareModel::NameAfter));
        QTRY_VERIFY(!application.isOpening());
        app::DocumentWindow* windowB = application.windows()[1];
        QCOMPARE(windowB->tabs()->currentWidget(), windowB->page(RecordKind::tone));
        QCOMPARE(orderNrs(windowB->page(RecordKind::tone)->list().document()->selectedTones), std::vector<std::int64_t>{1});
        // With the unchanged slots shown, live set 3 is the third row.
        emit lives->activated(lives->model()->index(2, gui::CompareModel::NameBefore));
        QTRY_VERIFY(!application.isOpening());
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
        application.setFileChooser([b](bool) { return QStringList{b}; });
        application.compareWith(application.windows()[0]);
        QTRY_COMPARE(application.compareWindowList().size(), 1);
        QCOMPARE(application.compareWindowList()[0]->model(RecordKind::tone)->counts().changed(), 3u);
        // A second file that is no backup is reported; no compare opens.
        application.setFileChooser([this](bool) { return QStringList{writeFile(dir_, "notes.svd", {'n', 'o'})}; });
        application.compareWith(application.windows()[0]);
        QTRY_COMPARE(warnings_.size(), 1);
        QVERIFY(warnings_[0].contains("notes.svd"));
        QCOMPARE(application.compareWindowList().size(), 1);
    }
};

QTEST_MAIN(CompareWindowTest)
#include "CompareWindowTest.moc"
