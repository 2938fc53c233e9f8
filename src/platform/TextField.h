// Text entry fields that report to a delegate the way the lists expect:
// each edit, the delete-backward command before it changes the text, and
// the end of editing with the movement that ended it.
#pragma once

#include <QLineEdit>

namespace platform {

class TextField;

// How editing ended.
enum class TextMovement { other = 0, tab = 17, backtab = 18, returnKey = 16 };

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // The delete-backward key, before the text changes.
    virtual void textFieldWillDeleteBackward(TextField& field) = 0;
    // The user changed the text (typing, deleting, cutting, pasting, the clear button).
    virtual void controlTextDidChange(TextField& field) = 0;
    virtual void controlTextDidEndEditing(TextField& field, TextMovement movement) = 0;
};

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);
    void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
    std::string stringValue() const { return text().toStdString(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TextFieldDelegate* delegate_ = nullptr;
    bool endedByReturn_ = false;
};

// A search field: a text field with a clear button.
class SearchField : public TextField {
    Q_OBJECT
public:
    explicit SearchField(QWidget* parent = nullptr);
};

}  // namespace platform
