/*
 * Shows progress as the height of window_, a container that holds the fill image. setProgress()
 * clamps and stores the value, then resizes the container at once or by a tween with a pulse.
 */
#include "toolkit/progress_bar.hpp"

#include "core/common.hpp"

namespace ashvolo {
namespace {

constexpr Size barSize{32, 256};
constexpr double restScale = 0.8, pulseScale = 0.84, edgeMargin = 28;

}  // namespace

ProgressBar::ProgressBar(App& app) : Group(app.engine), app_(app) {
    setScale(restScale);
    moveTo({engine.screen.left() + edgeMargin + app.utils.get_safe_offset(), Screen::center.y});
    addImage("images/interface/progressbar-background.png", barSize);
    // Container and fill are both anchored at the bar's bottom edge, so a growing height extends
    // upwards.
    window_ = addContainer({barSize.width, 0}, {0, barSize.height / 2});
    window_->anchor.y = 1;
    window_->addImage("images/interface/progressbar-fill.png", barSize)->anchor.y = 1;
}

void ProgressBar::layAcrossTheTop() {
    rotation = 90;
    moveTo({Screen::center.x, engine.screen.top() + edgeMargin});
}

void ProgressBar::setProgress(double progress, bool animate) {
    progress = common::clamp(progress, 0, 1);
    // An unchanged value leaves a running animation alone, even when `animate` is false.
    if (progress == progress_) return common::print(app_, "Progress bar progress is the same.");
    progress_ = progress;
    common::print(app_, "Set progressbar:{} animate:{}", progress, animate);

    // An older fill would go on overwriting the new height. Progress 0.5 means 128 of 256.
    window_->cancelTweens();
    if (!animate) return window_->resize({barSize.width, barSize.height * progress});

    cancelTweens();
    // A pulse that was cut short may have left the bar enlarged.
    setScale(restScale);
    if (progress > 0) tween({.scale = pulseScale}, 500ms, easing::continuousLoop).repeat(3);
    window_->tween({.height = barSize.height * progress}, 400ms, easing::inOutSine).then([this] {
        if (progress_ > 0) app_.sounds.play_sound("actionComplete");
    });
}

}  // namespace ashvolo
