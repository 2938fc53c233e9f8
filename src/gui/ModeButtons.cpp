/*
 * Builds a row of checkable buttons, one for each entry of lists::allModes, and ties them together
 * in an exclusive button group. The group's ids are the mode values themselves, so mode(),
 * setMode() and button() convert between the two by a cast and keep no state of their own. A click
 * travels from the group's idClicked to modeChosen, while setMode checks a button without that
 * signal. The first button made also installs a factory that gives Qt's accessibility layer the
 * roles for the buttons and their row.
 */
#include "gui/ModeButtons.h"
#include "gui/Text.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>

namespace gui {

namespace {

// A mode button as assistive technology sees it: a radio button, checked or not.
class ModeButtonAccessible : public QAccessibleWidget {
public:
    explicit ModeButtonAccessible(ModeButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        // The '&' marks the keyboard mnemonic in a button's text and would be noise when read
        // aloud.
        if (kind == QAccessible::Name) return button()->text().remove('&');
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // click() takes the same way as a mouse click, so the group emits idClicked and modeChosen
        // follows; setChecked would change the button silently.
        if (name == pressAction() && button()->isEnabled()) button()->click();
    }

private:
    // The cast holds because the constructor takes nothing but a ModeButton.
    ModeButton* button() const { return static_cast<ModeButton*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("gui::ModeButton") && object != nullptr && object->isWidgetType()) {
        return new ModeButtonAccessible(static_cast<ModeButton*>(object));
    }
    // The buttons' row is announced as the group they form, not as filler.
    if (className == QLatin1String("gui::ModeButtons") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    // Null leaves the object to Qt's other accessibility factories.
    return nullptr;
}


}  // namespace

QString modeObjectName(lists::DependencyMode mode) {
    switch (mode) {
    case lists::DependencyMode::all: return QStringLiteral("modeAll");
    case lists::DependencyMode::selected: return QStringLiteral("modeSelected");
    case lists::DependencyMode::inUse: return QStringLiteral("modeInUse");
    case lists::DependencyMode::notInUse: return QStringLiteral("modeNotInUse");
    case lists::DependencyMode::duplicates: return QStringLiteral("modeDuplicates");
    }
    return {};
}

ModeButton::ModeButton(lists::DependencyMode mode, QWidget* parent)
    : QPushButton(shownTitle(lists::modeInfo(mode).title), parent), mode_(mode) {
    // A function-local static is initialised once, so the factory is installed with the first
    // button and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(modeObjectName(mode));
    setCheckable(true);
}

ModeButtons::ModeButtons(QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this)) {
    setObjectName("modeButtons");
    setAccessibleName(tr("Show"));
    setAccessibleDescription(tr("Which records the list shows"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    group_->setExclusive(true);
    for (const lists::DependencyMode mode : lists::allModes) {
        auto* button = new ModeButton(mode, this);
        group_->addButton(button, static_cast<int>(mode));
        layout->addWidget(button);
    }
    // An exclusive group does not let its checked button be unchecked by a click, so from here on
    // checkedId() names a mode and not -1.
    button(lists::DependencyMode::all)->setChecked(true);
    // The checked mode in the palette's selection colours, so that it stands
    // out as plainly as a selected row; with the focus, a ring in the text
    // colour, which reads against the selection colour and the window alike.
    setStyleSheet(QStringLiteral("QPushButton:checked { background-color: palette(highlight); "
                                 "color: palette(highlighted-text); border: 1px solid palette(highlight); "
                                 "padding: 4px 10px; }"
                                 "QPushButton:checked:focus { border: 2px solid palette(text); padding: 3px 9px; }"
                                 "QPushButton { padding: 4px 10px; }"));
    // idClicked comes from clicks and not from setChecked. A click on the button already checked
    // is reported too, so a receiver may get the same mode twice.
    connect(group_, &QButtonGroup::idClicked, this,
            [this](int id) { emit modeChosen(static_cast<lists::DependencyMode>(id)); });
}

lists::DependencyMode ModeButtons::mode() const { return static_cast<lists::DependencyMode>(group_->checkedId()); }

void ModeButtons::setMode(lists::DependencyMode mode) { button(mode)->setChecked(true); }

ModeButton* ModeButtons::button(lists::DependencyMode mode) const {
    return static_cast<ModeButton*>(group_->button(static_cast<int>(mode)));
}

}  // namespace gui
