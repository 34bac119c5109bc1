/*
 * Makes the hub's props, which log a touch and play a short animation without changing the scene's
 * course.
 */
#include "scenes/office/props.hpp"

#include "toolkit/screen_hooks.hpp"

namespace ashvolo::office {
namespace {

void logTouch(App& app, const std::string& prop) {
    commonUI::logEvent(app, "office", "objectTouched", prop);
}

}  // namespace

// The clip hides whatever part of the paper lies outside the printer's slot.
Printout::Printout(App& app) : Group(app.engine), app_(app) {
    clip = Size{47, 37};
    moveTo({135, 132});
    rotation = 2;
    paper_ = addImage("images/office-paper.png", {47, 40});
    onTouch(Phase::began, [this] {
        logTouch(app_, "printer");
        // Clears what an earlier touch left pending on the paper, so that fades and printings do
        // not overlap.
        paper_->cancelTasks();
        paper_->tween({.alpha = 0}, 500ms, easing::inOutSine).then([this] { print(); });
    });
}

void Printout::print() {
    // At y 50 the sheet starts beyond the clip, which is 37 high. It moves from 500ms to 2500ms,
    // and the sound joins at 800ms.
    paper_->y = 50;
    paper_->rotation = -30;
    paper_->alpha = 1;
    paper_->after(800ms, [this] { app_.sounds.play_sound("printer"); });
    paper_->tween({.y = 0, .rotation = 0}, 2000ms, easing::inOutSine).delay(500ms);
}

void addCoffee(App& app, Group& room) {
    const auto coffee = room.addImage("images/office-coffee.png", {29, 25}, {350, 210});
    coffee->onTouch(Phase::ended, [&app, coffee] {
        logTouch(app, "coffee");
        // From rest at 350 it goes to 355, then 345, then 355 again.
        coffee->tween({.x = coffee->x > 350 ? 345 : 355}, 250ms, easing::outSine);
        app.sounds.play_sound("moveItem");
    });
}

void addNewspaper(App& app, Group& room) {
    constexpr double restY = 230;

    const auto newspaper = room.addImage("images/office-newspaper.png", {55, 28}, {385, restY});
    newspaper->onTouch([&app, newspaper](const Touch&) {
        // Above 229 the paper is in its hop, and the touch is swallowed without effect.
        if (newspaper->y <= restY - 1) return true;
        logTouch(app, "newspaper");
        newspaper->cancelTweens();
        newspaper->tween({.y = restY - 10}, 250ms, easing::outSine);
        newspaper->tween({.y = restY}, 500ms, easing::outBounce).delay(250ms);
        app.sounds.play_sound("newspaper");
        return true;
    });
}

}  // namespace ashvolo::office
