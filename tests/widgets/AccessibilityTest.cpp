// What a screen reader hears of a list page, and whether the lists' colours
// read on light and dark colour schemes.
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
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
            // What an empty field is for reads as well as dimmed text.
            QVERIFY2(gui::contrastRatio(field->palette().color(QPalette::PlaceholderText),
                                        field->palette().color(QPalette::Base)) >= gui::minimumContrast,
                     qPrintable(field->objectName()));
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

    // The checked mode shows when it has the keyboard focus.
    void theCheckedModeShowsItsFocus() {
        gui::ListPage page(svd::RecordKind::tone);
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        auto* all = page.findChild<gui::ModeButton*>("modeAll");
        QVERIFY(all->isChecked());
        page.recordTable()->setFocus();
        QTRY_VERIFY(page.recordTable()->hasFocus());
        const QImage unfocused = all->grab().toImage();
        all->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(all->hasFocus());
        const QImage focused = all->grab().toImage();
        QCOMPARE(focused.size(), unfocused.size());
        QVERIFY(focused != unfocused);
        // The ring is in the text colour, which reads against the selection colour.
        const QColor ring = focused.pixelColor(1, focused.height() / 2);
        QVERIFY2(gui::contrastRatio(ring, all->palette().color(QPalette::Highlight)) >= 3,
                 qPrintable(ring.name()));
    }

    // Every marking against both row colours of light and dark schemes: the
    // WCAG ratio of the colour as it shows (composited over the row), at
    // least 4.5:1; and each marking visibly apart from plain text and from
    // the others (CIELAB distance), the purple and the blue still coloured.
    void markingsKeepTheirContrastOnLightAndDarkSchemes_data() {
        QTest::addColumn<QPalette>("palette");
        const auto scheme = [](const char* base, const char* alternate, const char* text, QColor placeholder) {
            QPalette palette;
            palette.setColor(QPalette::Base, QColor(base));
            palette.setColor(QPalette::AlternateBase, QColor(alternate));
            palette.setColor(QPalette::Text, QColor(text));
            palette.setColor(QPalette::PlaceholderText, placeholder);
            return palette;
        };
        QStyle* fusion = QStyleFactory::create("Fusion");
        QTest::newRow("Fusion") << fusion->standardPalette();
        delete fusion;
        // Placeholders as Qt makes them: the text at half opacity.
        QTest::newRow("light, translucent placeholder") << scheme("#ffffff", "#f7f7f7", "#000000", QColor(0, 0, 0, 128));
        QTest::newRow("dark, translucent placeholder")
            << scheme("#2d2d2d", "#353535", "#eeeeee", QColor(0xee, 0xee, 0xee, 128));
        QTest::newRow("placeholder as the text") << scheme("#ffffff", "#e9e9e9", "#000000", QColor("#000000"));
        QTest::newRow("Breeze") << scheme("#fcfcfc", "#eff0f1", "#232627", QColor("#707d8a"));
        QTest::newRow("Breeze Dark") << scheme("#232629", "#31363b", "#fcfcfc", QColor("#a1a9b1"));
        QTest::newRow("dark, dim placeholder") << scheme("#1e1e1e", "#2d2d2d", "#eeeeee", QColor("#5a5a5a"));
        QTest::newRow("dark blue") << scheme("#0d1b2a", "#1b263b", "#e0e1dd", QColor("#415a77"));
    }
    void markingsKeepTheirContrastOnLightAndDarkSchemes() {
        QFETCH(QPalette, palette);
        const QColor base = palette.color(QPalette::Base);
        const QColor alternate = palette.color(QPalette::AlternateBase);
        const QColor text = gui::colorFor(lists::Color::labelColor, palette);
        QList<QColor> seen;
        for (const lists::Color color : {lists::Color::labelColor, lists::Color::secondaryLabelColor,
                                         lists::Color::systemPurpleColor, lists::Color::systemBlueColor}) {
            const QColor shown = gui::colorFor(color, palette);
            const QByteArray what = lists::colorName(color).data() + QByteArray(" ") + shown.name().toLatin1();
            QCOMPARE(shown.alpha(), 255);
            QVERIFY2(gui::contrastRatio(shown, base) >= gui::minimumContrast, what);
            QVERIFY2(gui::contrastRatio(shown, alternate) >= gui::minimumContrast, what);
            for (const QColor& other : seen) {
                QVERIFY2(gui::colorDifference(shown, other) >= gui::minimumDifference, what + " near " + other.name().toLatin1());
            }
            if (color == lists::Color::systemPurpleColor || color == lists::Color::systemBlueColor) {
                QVERIFY2(gui::chroma(shown) >= gui::minimumChroma, what);
            }
            qInfo("%s: %.2f:1 on %s, %.2f:1 on %s, %.0f from plain text", what.constData(),
                  gui::contrastRatio(shown, base), qPrintable(base.name()), gui::contrastRatio(shown, alternate),
                  qPrintable(alternate.name()), gui::colorDifference(shown, text));
            seen << shown;
        }
        QCOMPARE(seen.front(), text);
    }

    // The colours are worked out once per palette; a palette changed in
    // place (a scheme switched from light to dark) gets its own.
    void markingsFollowAPaletteChangedInPlace() {
        QPalette palette;
        palette.setColor(QPalette::Base, QColor("#ffffff"));
        palette.setColor(QPalette::AlternateBase, QColor("#f7f7f7"));
        palette.setColor(QPalette::Text, QColor("#000000"));
        const QColor light = gui::colorFor(lists::Color::systemBlueColor, palette);
        palette.setColor(QPalette::Base, QColor("#2d2d2d"));
        palette.setColor(QPalette::AlternateBase, QColor("#353535"));
        palette.setColor(QPalette::Text, QColor("#eeeeee"));
        const QColor dark = gui::colorFor(lists::Color::systemBlueColor, palette);
        QVERIFY2(dark != light, qPrintable(dark.name()));
        QVERIFY(gui::contrastRatio(dark, QColor("#2d2d2d")) >= gui::minimumContrast);
        QCOMPARE(gui::colorFor(lists::Color::labelColor, palette), QColor("#eeeeee"));
    }

    void theMeasuresThemselves() {
        // Black on white is 21:1, a colour on itself 1:1; WCAG's grey #767676
        // is the lightest that keeps 4.5:1 on white.
        QCOMPARE(qRound(gui::contrastRatio(Qt::black, Qt::white)), 21);
        QCOMPARE(gui::contrastRatio(QColor("#336699"), QColor("#336699")), 1.0);
        QVERIFY(gui::contrastRatio(QColor("#767676"), Qt::white) >= 4.5);
        QVERIFY(gui::contrastRatio(QColor("#777777"), Qt::white) < 4.5);
        // CIELAB: white is L 100, black L 0, a grey has no colour.
        QCOMPARE(qRound(gui::colorDifference(Qt::black, Qt::white)), 100);
        QVERIFY(gui::chroma(QColor("#808080")) < 0.01);
        QVERIFY(gui::chroma(QColor("#ff0000")) > 100);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
