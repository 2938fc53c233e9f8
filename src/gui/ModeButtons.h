// The mode choice of a list page: one button per dependency mode, of which
// exactly one is checked. Screen readers hear them as radio buttons of one
// group, and the checked one stands out in every colour scheme.
#pragma once

#include <QButtonGroup>
#include <QPushButton>
#include <QWidget>

#include "lists/Vocabulary.h"

namespace gui {

class ModeButton : public QPushButton {
    Q_OBJECT
public:
    ModeButton(lists::DependencyMode mode, QWidget* parent = nullptr);
    lists::DependencyMode mode() const { return mode_; }

private:
    lists::DependencyMode mode_;
};

class ModeButtons : public QWidget {
    Q_OBJECT
public:
    explicit ModeButtons(QWidget* parent = nullptr);

    lists::DependencyMode mode() const;
    // Checks `mode`'s button without reporting a choice.
    void setMode(lists::DependencyMode mode);
    ModeButton* button(lists::DependencyMode mode) const;

signals:
    // The user chose `mode`.
    void modeChosen(lists::DependencyMode mode);

private:
    QButtonGroup* group_;
};

// The object name of a mode's button: "modeAll", "modeSelected"...
QString modeObjectName(lists::DependencyMode mode);

}  // namespace gui

Q_DECLARE_METATYPE(lists::DependencyMode)
