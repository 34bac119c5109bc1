/*
 * Shows a picture in a cloud that grows on show and shrinks on hide. The tween handles are kept so
 * that hide can stop a growth still under way and ignore a second call.
 */
#include "scenes/office/bubble.hpp"

namespace ashvolo::office {

Bubble::Bubble(App& app, Point position, Side side, const File& picture, Size pictureSize)
    : Group(app.engine), app_(app) {
    // Side::right puts both images 50 to the right and flips the cloud with an xScale of -1.
    const double direction = side == Side::right ? 1 : -1;
    addImage("images/dispatch-cloud.png", {100, 83}, {50 * direction, -35})->xScale = -direction;
    addImage(picture, pictureSize, {50 * direction, -40});
    moveTo(position);
    isVisible = false;
}

void Bubble::show() {
    if (isShowing()) return;
    isVisible = true;
    setScale(0.01);
    growing_ = tween({.scale = 1}, 500ms, easing::outBounce);
    after(300ms, [this] { app_.sounds.play_sound("showBubble"); });
}

void Bubble::hide() {
    if (!isShowing() || shrinking_) return;
    growing_.cancel();
    // Visibility goes only when the tween ends, or the shrinking would not be seen.
    shrinking_ = tween({.scale = 0.01}, 500ms, easing::outSine).then([this] { isVisible = false; });
}

}  // namespace ashvolo::office
