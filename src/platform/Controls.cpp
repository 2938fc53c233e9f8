/*
 * Wires Qt buttons to one replaceable action per control and switches a widget's minimum width.
 * The action is looked up at each click, so it may be set or replaced after construction.
 * Selecting through setSelectedSegment runs no action, while clickSegment does, as a user's click
 * would.
 */
#include "platform/Controls.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace platform {

SegmentedControl::SegmentedControl(const std::vector<Segment>& segments, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    group_.setExclusive(true);
    for (const Segment& segment : segments) {
        auto* button = new QPushButton(segment.title, this);
        button->setCheckable(true);
        button->setProperty("tag", segment.tag);
        // The id equals the button's index in buttons_, taken before the push.
        group_.addButton(button, static_cast<int>(buttons_.size()));
        buttons_.push_back(button);
        layout->addWidget(button);
    }
    connect(&group_, &QButtonGroup::idClicked, this, [this] {
        if (action_) action_(*this);
    });
}

int SegmentedControl::selectedTag() const {
    const QAbstractButton* checked = group_.checkedButton();
    // A segment tagged 0 reads the same as no selection.
    return checked != nullptr ? checked->property("tag").toInt() : 0;
}

void SegmentedControl::setSelectedSegment(int index) {
    if (index >= 0 && index < segmentCount()) buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

void SegmentedControl::clickSegment(int index) {
    if (index >= 0 && index < segmentCount()) buttons_[static_cast<std::size_t>(index)]->click();
}

CheckBox::CheckBox(const QString& title, QWidget* parent) : QCheckBox(title, parent) {
    connect(this, &QCheckBox::clicked, this, [this] {
        if (action_) action_(*this);
    });
}

void LayoutConstraint::setActive(bool active) {
    active_ = active;
    // Zero lifts the demand; either way the widget's earlier minimum width is overwritten.
    if (item_ != nullptr) item_->setMinimumWidth(active ? minimumWidth_ : 0);
}

void LayoutConstraint::deactivateConstraints(const std::vector<LayoutConstraint*>& constraints) {
    for (LayoutConstraint* constraint : constraints) constraint->setActive(false);
}

}  // namespace platform
