// A bar across the top of a window's content that tells of something the
// user should know (the file changed on disk, a backup ends early), with a
// button or two to act on it. Hidden until it has something to say.
#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace gui {

class MessageBar : public QFrame {
    Q_OBJECT
public:
    enum class Tone { information, warning };

    explicit MessageBar(QWidget* parent = nullptr);

    // Shows `text` (plain text) in `tone`'s colours.
    void showMessage(const QString& text, Tone tone = Tone::information);
    QString text() const;
    QLabel* label() const { return label_; }
    // A button at the bar's end; it stays until the bar goes.
    QPushButton* addButton(const QString& text, const QString& objectName);

private:
    QLabel* label_ = nullptr;
    QHBoxLayout* layout_ = nullptr;
};

}  // namespace gui
