/*
 * Builds a picture in a frame and opens it from almost nothing; a press runs this backwards and
 * ends with the owner's callback. The style sets only the look, the timing and the label, so both
 * kinds of message share one path.
 */
#include "minigames/dispatcher/message.hpp"

#include "minigames/dispatcher/analytics.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr double shutScale = 0.001;

}  // namespace

Message::Message(App& app, const MessageStyle& style, const Accident& accident, Callback onClosed)
    : Group(app.engine), onClosed_(std::move(onClosed)) {
    moveTo(style.position);
    addImage(style.frame, style.frameSize, style.framePosition);
    picture_ = addImage(accident.picture(), {130, 91}, style.picturePosition);
    picture_->tween({.scale = 0.8}, 750ms, easing::continuousLoop).repeat(forever);
    // `app` is held by reference and has to outlive the message.
    picture_->onTouch(Phase::began, [this, &app, label = style.label] {
        logEvent(app, "buttonPress", label);
        close();
    });

    setScale(shutScale);
    tween({.scale = 1}, style.openingTime, style.opening);
    app.sounds.play_sound(accident.sound);
}

void Message::close() {
    picture_->cancelTasks();  // Its pulse, and its ear for a second press.
    // An early press can come while the opening tween still runs, and both would then set the
    // scale.
    cancelTweens();
    tween({.scale = shutScale}, 300ms, easing::inQuad).then([this] {
        remove();
        onClosed_();
    });
}

}  // namespace ashvolo::dispatcher
