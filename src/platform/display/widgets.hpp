// Ready-made controls: a plain button and a scroll view.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo {

struct ButtonStyle {
    Size size{150, 30};
    std::string label{};
    double fontSize = 14;
    std::optional<File> image{};  ///< In place of the coloured plate.
    Color fill = Color::grey(0.85), pressedFill = Color::grey(0.7);
};

/// Follows one finger at a time and consumes every touch on it.
class Button : public Group {
public:
    Button(Engine& engine, const ButtonStyle& style, Callback onRelease = {});

    Callback onPress;
    Callback onCancel;   ///< The touch ended outside, or was cancelled.
    Callback onRelease;  ///< The touch ended inside.

    void setLabel(std::string label) { label_->setText(std::move(label)); }

private:
    bool handle(const Touch& touch);
    void showPressed(bool pressed);

    ButtonStyle style_;
    Handle<Drawable> plate_;
    Handle<Text> label_;
    std::optional<int> finger_;
};

/// A window, centred on its position, onto content that can be dragged along one axis and rolls on
/// when let go. The content's origin is the window's top-left corner while nothing is scrolled.
class ScrollView : public Group {
public:
    enum class Axis { horizontal, vertical };

    ScrollView(Engine& engine, Size size, Axis axis);

    Handle<Group> content;
    /// The length of the content along the axis; the window's own at first.
    double scrollLength;
    /// Whether the content can be pulled past its ends, from where it springs back.
    bool bounces = true;
    bool isLocked = false;
    /// Hears each event of the touch that the view follows, after the view has.
    std::function<void(const Touch&)> onScrollTouch;

    /// 0 at the start; negative once the content has moved left or up.
    double scrollPosition() const { return position_; }
    /// Ends any rolling. A new drag ends it in turn, and `onDone` is not called then.
    void scrollTo(double position, Duration duration, Callback onDone = {});
    /// Takes over a touch that began on something inside the view.
    void takeOver(const Touch& touch);

private:
    bool handle(const Touch& touch);
    void roll();
    void place(double position);
    double along(Point point) const { return axis_ == Axis::horizontal ? point.x : point.y; }
    double nearestRest(double position) const;

    Axis axis_;
    double position_ = 0, previous_ = 0, velocity_ = 0, grabOffset_ = 0;
    std::optional<int> finger_;
    Tween glide_;
    bool isRolling_ = false;
};

}  // namespace ashvolo
