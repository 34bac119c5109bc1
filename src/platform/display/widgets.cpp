/*
 * Turns touches into button callbacks and into the movement of scrolled content. Both controls
 * filter touches through follows(), so that one finger at a time drives them. In the scroll view,
 * the touch handler moves the content with the finger, while the frame handler samples its speed
 * and, after release, rolls it on until it rests or glides back between its ends.
 */
#include "platform/display/widgets.hpp"

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr double overscrollGive = 0.5;  // Of the finger's way, past the content's ends.
constexpr double rollFriction = 0.95;   // Of the speed, kept from step to step.
constexpr double overscrollFriction = 0.6;
constexpr double restingSpeed = 0.1;  // Units per step.
constexpr Duration springBackTime = 300ms;

/// Whether the touch is the one that a control follows; it takes the first that begins on it.
bool follows(Node& control, std::optional<int>& finger, const Touch& touch) {
    // A finger that has lost the focus gives way to a new touch; while it has it, a second finger
    // is turned away.
    if (touch.phase == Phase::began && (!finger || !control.hasFocus({.finger = *finger}))) {
        finger = touch.finger;
        control.takeFocus(touch);
    }
    if (finger != touch.finger) return false;
    // True is still returned, so that the caller handles the end of the touch.
    if (touch.isOver()) finger.reset();
    return true;
}

}  // namespace

Button::Button(Engine& engine, const ButtonStyle& style, Callback onRelease)
    : Group(engine), onRelease(std::move(onRelease)), style_(style) {
    if (style.image) {
        plate_ = addImage(*style.image, style.size);
    } else {
        const auto plate = addRoundedRect(style.size, 3, {}, style.fill);
        plate->strokeWidth = 0.5;
        plate->strokeColor = Color::grey(0.55);
        plate_ = plate;
    }
    label_ = addText(style.label, {.size = style.fontSize, .color = colors::black});
    onTouch([this](const Touch& touch) { return handle(touch); });
}

bool Button::handle(const Touch& touch) {
    if (!follows(*this, finger_, touch)) return true;

    const bool isInside = Rect::anchored(style_.size, anchor).contains(toLocal(touch.position));
    showPressed(isInside && !touch.isOver());
    // A touch that ends outside the button goes to onCancel below.
    if (touch.phase == Phase::moved) return true;

    // A copy, because the callback may replace itself.
    const Callback callback = touch.phase == Phase::began               ? onPress
                              : touch.phase == Phase::ended && isInside ? onRelease
                                                                        : onCancel;
    if (callback) callback();
    return true;
}

void Button::showPressed(bool pressed) {
    if (!style_.image) plate_->color = pressed ? style_.pressedFill : style_.fill;
}

ScrollView::ScrollView(Engine& engine, Size size, Axis axis)
    : Group(engine), scrollLength(axis == Axis::horizontal ? size.width : size.height), axis_(axis) {
    clip = size;
    addTouchArea(size);
    content = addGroup();
    // Only after clip and content are set, since place() dereferences both.
    place(0);
    onTouch([this](const Touch& touch) { return handle(touch); });
    onFrame([this] { roll(); });
}

void ScrollView::scrollTo(double position, Duration duration, Callback onDone) {
    isRolling_ = false;
    glide_.cancel();
    glide_ = animate(duration, easing::outQuad, [this, from = position_, position](double share) {
                 place(std::lerp(from, position, share));
             }).then(std::move(onDone));
}

void ScrollView::takeOver(const Touch& touch) {
    // Otherwise follows() would turn the new touch away while the old finger has the focus.
    finger_.reset();
    handle({Phase::began, touch.finger, touch.position, touch.position});
}

bool ScrollView::handle(const Touch& touch) {
    if (!follows(*this, finger_, touch)) return true;

    const double finger = along(toLocal(touch.position));
    if (touch.phase == Phase::began) {
        glide_.cancel();
        velocity_ = 0;
        previous_ = position_;
        // Keeps the content from jumping: grabbed at 10 with the position at -30, this is -40, and
        // the finger at 25 asks for -15.
        grabOffset_ = position_ - finger;
    } else if (touch.phase == Phase::moved && !isLocked) {
        const double wanted = finger + grabOffset_;
        // With bounces, half the excess past an end is shown: 40 asked for beyond a rest of 0
        // gives 20.
        place(std::lerp(nearestRest(wanted), wanted, bounces ? overscrollGive : 0));
    }
    isRolling_ = touch.isOver();
    if (onScrollTouch) onScrollTouch(touch);
    return true;
}

void ScrollView::roll() {
    if (finger_) {
        // Sampled even when the finger is still, so that holding it before release sheds the speed
        // by halves: 8, 4, 2.
        velocity_ = std::lerp(velocity_, position_ - previous_, 0.5);
        previous_ = position_;
    }
    if (!isRolling_) return;

    const double next = position_ + velocity_, rest = nearestRest(next);
    place(bounces ? next : rest);
    velocity_ *= next == rest ? rollFriction : overscrollFriction;
    if (std::abs(velocity_) >= restingSpeed) return;
    isRolling_ = false;
    if (position_ != rest) scrollTo(rest, springBackTime);
}

void ScrollView::place(double position) {
    position_ = position;
    const Point corner{-clip->width / 2, -clip->height / 2};
    content->moveTo(corner + (axis_ == Axis::horizontal ? Point{position, 0} : Point{0, position}));
}

double ScrollView::nearestRest(double position) const {
    const double window = along({clip->width, clip->height});
    // Positions run from 0 down: a window of 100 over a length of 250 allows -150 to 0. Content
    // shorter than the window rests at 0 alone, and the bounds stay in order for the clamp.
    return std::clamp(position, std::min(0.0, window - scrollLength), 0.0);
}

}  // namespace ashvolo
