/*
 * Builds a panel with a wrapping, selectable text label and room for buttons after it, hidden at
 * first. showMessage fills the label, recolours the panel for the tone and makes it visible.
 * Buttons join the same row through addButton, and the caller connects them to their actions.
 */
#include "gui/MessageBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace gui {

MessageBar::MessageBar(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(10, 6, 6, 6);
    label_ = new QLabel(this);
    label_->setObjectName("messageText");
    label_->setWordWrap(true);
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->addWidget(label_, 1);
    hide();
}

void MessageBar::showMessage(const QString& text, Tone tone) {
    label_->setText(text);
    setAccessibleName(text);
    // A tint of the palette's own colours, so that dark schemes read as well.
    QPalette shaded = palette();
    // Read from a fresh default palette and not from the bar's own, which setPalette below has
    // changed: otherwise a second message would tint a tint.
    const QColor base = QPalette().color(QPalette::Window);
    const QColor tint = tone == Tone::warning ? QColor(0xF2, 0xA9, 0x00) : QPalette().color(QPalette::Highlight);
    const auto mix = [](const QColor& a, const QColor& b, double share) {
        return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                                static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                                static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
    };
    // A share of 0.22 keeps 78% of the window colour: a channel of 255 mixed with a tint channel
    // of 0 becomes about 199.
    shaded.setColor(QPalette::Window, mix(base, tint, 0.22));
    setPalette(shaded);
    show();
}

QString MessageBar::text() const { return label_->text(); }

QPushButton* MessageBar::addButton(const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    layout_->addWidget(button);
    return button;
}

}  // namespace gui
