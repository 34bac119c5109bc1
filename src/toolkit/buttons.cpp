/*
 * Turns nodes into buttons and builds the shared ones. addButtonReleaseEvents hangs a
 * ButtonBehaviour on a node; it tracks one finger from press to release, and an accepted release
 * either runs the callback at once or hands it to bounceAnimation, which calls it after its last
 * step. The button classes and the corner buttons go through this same path and differ in picture,
 * place and scale.
 */
#include "toolkit/buttons.hpp"

#include "core/common.hpp"
#include "toolkit/fonts.hpp"

namespace ashvolo {
namespace {

constexpr double pressedScale = 1.1;
constexpr Color pressedTint = Color::grey(0.9);
constexpr double cornerMargin = 30;

/// The touch handler of one button.
class ButtonBehaviour {
public:
    ButtonBehaviour(App& app, Node& object, Callback callback, commonUI::ButtonFeel feel)
        : app_(app), object_(object), callback_(std::move(callback)), feel_(std::move(feel)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == Phase::began && !finger_) {
            common::print(app_, "Touch began");
            finger_ = touch.finger;
            object_.takeFocus(touch);
            setInside(true);
        } else if (touch.finger != finger_) {
            // Reached by a second finger, and also by a move or release while no finger is held,
            // since a number never equals an empty optional. Presses and moves are swallowed here;
            // releases are reported as unhandled.
            return !touch.isOver();
        } else if (touch.phase == Phase::moved) {
            follow(touch);
        } else {
            // A cancelled touch, or one that ends outside, finishes the press without a call. The
            // state is cleared before accept(), so the callback finds the button released.
            const bool isAccepted = isInside_ && touch.phase == Phase::ended;
            finger_.reset();
            setInside(false);
            if (isAccepted) accept();
        }
        return true;
    }

private:
    void follow(const Touch& touch) {
        const bool isInside =
            object_.localBounds().value_or(Rect{}).contains(object_.toLocal(touch.position));
        if (isInside == isInside_) return;
        if (!isInside) common::print(app_, "Touch is outside bounds:");
        setInside(isInside);
    }

    void setInside(bool isInside) {
        isInside_ = isInside;
        // A button that rests at 0.65 swells to 0.715 and returns to 0.65, so original_scale has
        // to be the scale at which the node rests.
        object_.tween({.scale = feel_.original_scale * (isInside ? pressedScale : 1)}, 200ms,
                      easing::outQuad);
        // A node that is not a Drawable has no colour to change and only swells.
        if (auto* drawable = dynamic_cast<Drawable*>(&object_))
            drawable->color = isInside ? pressedTint : colors::white;
    }

    void accept() {
        if (!feel_.sound.empty()) {
            common::print(app_, "Snd name:{}", feel_.sound);
            app_.sounds.play_sound(feel_.sound);
        }
        // The callback is copied into the bounce, not moved, because the button must serve later
        // presses too.
        if (feel_.bounces)
            commonUI::bounceAnimation(object_, callback_, feel_.original_scale);
        else if (callback_)
            callback_();
    }

    App& app_;
    Node& object_;
    Callback callback_;
    commonUI::ButtonFeel feel_;
    std::optional<int> finger_;
    bool isInside_ = false;
};

Point topLeftCorner(const App& app) {
    return app.engine.screen.origin + Point{cornerMargin + app.utils.get_safe_offset(), cornerMargin};
}

}  // namespace

void commonUI::addButtonReleaseEvents(App& app, Node& object, Callback callback, ButtonFeel feel) {
    object.onTouch(ButtonBehaviour(app, object, std::move(callback), std::move(feel)));
}

void commonUI::bounceAnimation(Node& object, Callback callback, double original_scale) {
    struct Step {
        Duration start, time;
        double scale;
        Easing easing;
    };
    // Each step has its own start, so they are all launched together. The step at 450 ms is still
    // running when the next begins at 525 ms, and the last holds the resting scale until 675 ms,
    // which is when the callback is due.
    static constexpr Step steps[] = {
        {0ms, 150ms, 1, easing::inSine},      {150ms, 150ms, 1.12, easing::outSine},
        {300ms, 150ms, 0.98, easing::inSine}, {450ms, 150ms, 1.08, easing::outSine},
        {525ms, 75ms, 1, easing::inSine},     {600ms, 75ms, 1, easing::outSine},
    };

    Tween last;
    for (const Step& step : steps)
        last = object.tween({.scale = step.scale * original_scale}, step.time, step.easing).delay(step.start);
    last.then(std::move(callback));
}

PopButton::PopButton(App& app, const File& file, Size size, Point position, Callback callback)
    : Image(app.engine, file, size) {
    moveTo(position);
    commonUI::addButtonReleaseEvents(app, *this, std::move(callback));
}

void PopButton::show() {
    isVisible = true;
    setScale(0.01);
    // Stops a hide() that is still running, which would otherwise shrink the button again and make
    // it invisible at its end.
    popping_.cancel();
    popping_ = tween({.scale = 1}, 1000ms, easing::outBounce);
}

void PopButton::hide() {
    popping_.cancel();
    popping_ = tween({.scale = 0.01}, 200ms, easing::outSine).then([this] { isVisible = false; });
}

TextButton::TextButton(App& app, const std::string& text, Callback callback, bool isFullSize)
    : Group(app.engine) {
    constexpr double plateHeight = 37, middleX = 7.5;

    label = addText(text, {.font = fonts::display, .size = 15}, {0, -1});
    // The two end plates add 45 to the middle one, so the whole is 20 wider than the label and
    // centred on it: a label of 100 gives a middle of 75 and a plate from -60 to 60. Labels under
    // 70 share a plate of 90.
    const double middle = std::max(label->width(), 70.0) - 25;
    addImage("images/interface/IAP-btn_1.png", {30, plateHeight}, {middleX - middle / 2, 0})->anchor.x = 1;
    addImage("images/interface/IAP-btn_2.png", {middle, plateHeight}, {middleX, 0});
    addImage("images/interface/IAP-btn_3.png", {15, plateHeight}, {middleX + middle / 2, 0})->anchor.x = 0;
    label->toFront();

    y = 40;
    setScale(isFullSize ? 1 : 0.65);
    if (callback)
        commonUI::addButtonReleaseEvents(app, *this, std::move(callback), {.original_scale = xScale});
}

Handle<PopButton> commonUI::homeButton(App& app, Group& parent, Callback callback) {
    return parent.add<PopButton>(app, "images/interface/home-btn.png", Size{59, 59}, topLeftCorner(app),
                                 std::move(callback));
}

Handle<PopButton> commonUI::closeButton(App& app, Group& parent, Callback callback) {
    return parent.add<PopButton>(app, "images/interface/close-btn.png", Size{50, 49}, topLeftCorner(app),
                                 std::move(callback));
}

Handle<PopButton> commonUI::confirmButton(App& app, Group& parent, Callback callback) {
    // Mirrors the top-left corner through the centre, which keeps the same margins: with a centre
    // of {240, 160}, {30, 30} becomes {450, 290}.
    const Point bottomRight = Screen::center * 2 - topLeftCorner(app);
    return parent.add<PopButton>(app, "images/interface/tick-btn.png", Size{58, 53}, bottomRight,
                                 std::move(callback));
}

Handle<Image> commonUI::imageButton(App& app, Group& parent, const std::string& path, Size size,
                                    Callback callback) {
    const auto image = parent.addImage(common::imagePath(path), size);
    addButtonReleaseEvents(app, *image, std::move(callback), {.bounces = false});
    return image;
}

}  // namespace ashvolo
