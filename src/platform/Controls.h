// Small controls: a segmented control whose segments carry tags, a check
// box with an action, and a layout constraint that can be switched on and off.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString title;
        int tag;
    };
    SegmentedControl(const std::vector<Segment>& segments, QWidget* parent = nullptr);

    // The tag of the selected segment; 0 when none is selected.
    int selectedTag() const;
    void setSelectedSegment(int index);
    int segmentCount() const { return static_cast<int>(buttons_.size()); }
    // Runs when the user selects a segment.
    void setAction(std::function<void(SegmentedControl&)> action) { action_ = std::move(action); }
    // As a click on segment `index`.
    void clickSegment(int index);

private:
    QButtonGroup group_;
    std::vector<QAbstractButton*> buttons_;
    std::function<void(SegmentedControl&)> action_;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& title, QWidget* parent = nullptr);
    bool isOn() const { return isChecked(); }
    void setAction(std::function<void(CheckBox&)> action) { action_ = std::move(action); }

private:
    std::function<void(CheckBox&)> action_;
};

// A constraint on the window's layout: while active, `item` needs at least
// `minimumWidth`; inactive, it needs nothing.
class LayoutConstraint {
public:
    LayoutConstraint(QWidget* item, int minimumWidth) : item_(item), minimumWidth_(minimumWidth) {}
    bool isActive() const { return active_; }
    void setActive(bool active);
    static void deactivateConstraints(const std::vector<LayoutConstraint*>& constraints);

private:
    QWidget* item_;
    int minimumWidth_;
    bool active_ = true;
};

}  // namespace platform
