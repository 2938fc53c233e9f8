// What a screen reader hears of a list page, and whether the lists' colours
// read on light and dark colour schemes.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "WidgetTestSupport.h"
#include "gui/ListPage.h"
#include "gui/ModeButtons.h"
#include "gui/Palette.h"

using namespace widgettest;

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName() {
        gui::ListPage page(svd::RecordKind::tone);
        page.show();
        const auto named = [](QWidget* widget) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            return accessible != nullptr && !accessible->text(QAccessible::Name).isEmpty();
        };
        for (QLineEdit* field : page.findChildren<QLineEdit*>()) {
            QVERIFY2(named(field), qPrintable(field->objectName()));
            for (QToolButton* clear : field->findChildren<QToolButton*>()) {
                QVERIFY2(clear->accessibleName().startsWith("Clear "), qPrintable(field->objectName()));
            }
        }
        for (QTableView* table : page.findChildren<QTableView*>()) {
            QVERIFY2(named(table), qPrintable(table->objectName()));
        }
        QCOMPARE(page.findChild<QTableView*>("recordTable")->accessibleName(), QString("Tones"));
        QCOMPARE(page.findChild<QLineEdit*>("part2SearchField")->accessibleName(), QString("Search Partial 2"));
    }

    void theModesAreOneGroupOfRadioButtons() {
        gui::ListPage page(svd::RecordKind::liveSet);
        page.show();
        auto* all = page.findChild<gui::ModeButton*>("modeAll");
        auto* inUse = page.findChild<gui::ModeButton*>("modeInUse");
        QAccessibleInterface* allAccessible = QAccessible::queryAccessibleInterface(all);
        QAccessibleInterface* inUseAccessible = QAccessible::queryAccessibleInterface(inUse);
        QCOMPARE(allAccessible->role(), QAccessible::RadioButton);
        QCOMPARE(allAccessible->text(QAccessible::Name), QString("All"));
        QVERIFY(allAccessible->state().checked);
        QVERIFY(!inUseAccessible->state().checked);
        // Pressing through the accessible action chooses the mode.
        inUseAccessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(inUseAccessible->state().checked);
        QVERIFY(!allAccessible->state().checked);
        QCOMPARE(page.list().mode(), lists::DependencyMode::inUse);
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(page.findChild<QWidget*>("modeButtons"));
        QCOMPARE(group->role(), QAccessible::Grouping);
        QCOMPARE(group->text(QAccessible::Name), QString("Show"));
        QCOMPARE(allAccessible->parent()->role(), QAccessible::Grouping);
    }

    void markingsKeepTheirContrastOnLightAndDarkSchemes_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("alternate");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("placeholder");
        QTest::newRow("light") << QColor("#ffffff") << QColor("#f5f5f5") << QColor("#000000") << QColor("#a0a0a0");
        QTest::newRow("dark") << QColor("#1e1e1e") << QColor("#2d2d2d") << QColor("#eeeeee") << QColor("#5a5a5a");
        QTest::newRow("dark blue") << QColor("#0d1b2a") << QColor("#1b263b") << QColor("#e0e1dd") << QColor("#415a77");
    }
    void markingsKeepTheirContrastOnLightAndDarkSchemes() {
        QFETCH(QColor, base);
        QFETCH(QColor, alternate);
        QFETCH(QColor, text);
        QFETCH(QColor, placeholder);
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::AlternateBase, alternate);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::PlaceholderText, placeholder);
        QList<QColor> seen;
        for (const lists::Color color : {lists::Color::labelColor, lists::Color::secondaryLabelColor,
                                         lists::Color::systemPurpleColor, lists::Color::systemBlueColor}) {
            const QColor shown = gui::colorFor(color, palette);
            QVERIFY2(gui::contrastRatio(shown, base) >= gui::minimumContrast, qPrintable(shown.name()));
            QVERIFY2(gui::contrastRatio(shown, alternate) >= gui::minimumContrast, qPrintable(shown.name()));
            QVERIFY2(!seen.contains(shown), qPrintable(shown.name()));  // the markings stay apart
            seen << shown;
        }
        // The ratio itself: black on white is 21:1, a colour on itself 1:1.
        QCOMPARE(qRound(gui::contrastRatio(Qt::black, Qt::white)), 21);
        QCOMPARE(gui::contrastRatio(base, base), 1.0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
