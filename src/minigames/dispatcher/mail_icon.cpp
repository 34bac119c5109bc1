/*
 * One flag links the notification, the pulse and the touch. Each beat starts the opposite one when
 * it ends, until a touch lowers the flag.
 */
#include "minigames/dispatcher/mail_icon.hpp"

#include <utility>

#include "minigames/dispatcher/analytics.hpp"

namespace ashvolo::dispatcher {

MailIcon::MailIcon(App& app, Callback onOpened)
    : Image(app.engine, "images/dispatch-comp-mail.png", Size{52, 52}), app_(app) {
    moveTo({210, 175});
    anchor.y = 1;
    isVisible = false;
    onTouch(Phase::ended, [this, onOpened] {
        // Reads and clears the flag in one go, so a second touch during the last beat opens
        // nothing.
        if (!std::exchange(animatingMail_, false)) return;
        logEvent(app_, "buttonPress", "mail");
        onOpened();
    });
}

void MailIcon::showMailNotification() {
    animatingMail_ = true;
    setScale(0.001);
    app_.sounds.play_sound("dispatcherMail");
    pulse(true);
}

void MailIcon::pulse(bool grows) {
    // After a touch the icon stays until the running beat ends, 500ms at the most.
    isVisible = animatingMail_;
    if (!animatingMail_) return;
    Tween beat =
        grows ? tween({.scale = 1}, 500ms, easing::outBounce) : tween({.scale = 0.8}, 500ms, easing::outSine);
    beat.then([this, grows] { pulse(!grows); });
}

}  // namespace ashvolo::dispatcher
