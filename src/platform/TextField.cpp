/*
 * Turns line-edit events into delegate calls for edits, backward deletion and the end of editing.
 * Without a delegate the fields behave as plain line edits.
 */
#include "platform/TextField.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
    // Files dropped here open like files dropped anywhere on the window.
    setAcceptDrops(false);
    // textEdited, unlike textChanged, stays silent on setText(), so text set by the program is not
    // reported.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (delegate_ != nullptr) delegate_->controlTextDidChange(*this);
    });
}

void TextField::keyPressEvent(QKeyEvent* event) {
    if (delegate_ != nullptr) {
        if (event->key() == Qt::Key_Backspace) {
            // Called before the base class handles the key, so the delegate still sees the old
            // text and selection.
            delegate_->textFieldWillDeleteBackward(*this);
        } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // The base class goes first, so its own Return signals are sent before the delegate
            // hears that editing ended.
            QLineEdit::keyPressEvent(event);
            delegate_->controlTextDidEndEditing(*this, TextMovement::returnKey);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (delegate_ != nullptr) {
        const TextMovement movement = event->reason() == Qt::TabFocusReason       ? TextMovement::tab
                                      : event->reason() == Qt::BacktabFocusReason ? TextMovement::backtab
                                                                                  : TextMovement::other;
        delegate_->controlTextDidEndEditing(*this, movement);
    }
}

SearchField::SearchField(QWidget* parent) : TextField(parent) {
    setClearButtonEnabled(true);
}

}  // namespace platform
