/*
 * Shows a picture that, once tapped, bounces and then calls LibCrosspromoV3. Two signals drive it
 * besides touch: the remote configuration, compared with isOn_, and the games cache, which puts
 * the badge on or takes it off. The tap and the switching share one named tween, and enabled_
 * keeps further taps out while a bounce runs.
 */
#include "promotion/crosspromo/crosspromo_button.hpp"

#include "promotion/crosspromo/lib_crosspromo_v3.hpp"
#include "toolkit/ui_effects.hpp"

namespace ashvolo::crosspromo {
namespace {

struct Look {
    const char* picture;
    Size size;
    Size badgeSize;
    Point badgePosition;
};

constexpr Look plainLook{"more_tolvik_games.png", {88, 83}, {25, 25}, {35, -12}};
constexpr Look miniLook{"more_tolvik_mini.png", {55, 33}, {15, 15}, {21, -13}};

constexpr double sunkBelowScreen = 12;
constexpr double vanishedScale = 0.01;
/// The button runs one tween at a time, under this name.
constexpr const char* transition = "transition";

const Look& lookOf(CrosspromoButton::Art art) {
    return art == CrosspromoButton::Art::mini ? miniLook : plainLook;
}

bool isSwitchedOn(const App& app) {
    // A setting that has not been given counts as off.
    return app.tolvik_settings.more_tolvik_games.value_or(false);
}

}  // namespace

CrosspromoButton::CrosspromoButton(App& app, LibCrosspromoV3& crosspromo, Art kind)
    : Group(app.engine), app_(app), crosspromo_(crosspromo), art_(kind), isOn_(isSwitchedOn(app)) {
    debugLog(app)("Creating crosspromo button");
    const Look& look = lookOf(kind);
    button_ = addImage(art(look.picture), look.size);
    button_->onTouch([this](const Touch& event) {
        if (enabled_) touch(event);
        return true;
    });

    const Screen& screen = engine.screen;
    // The margin is 5 in portrait, otherwise 10. In landscape the plain picture, 88 x 83, is
    // centred 44 + 10 = 54 from the right edge and 41.5 - 12 = 29.5 above the bottom, so its
    // lowest 12 units lie off the screen.
    const double margin = screen.height() > screen.width() ? 5 : 10;
    moveTo({screen.right() - look.size.width / 2 - margin,
            screen.bottom() - look.size.height / 2 + sunkBelowScreen});
    isVisible = isOn_;

    app.remote_config_event.connect(*this, [this](const RemoteConfigEvent&) { remote_config_event(); });
    crosspromo.games.new_crosspromo_apps.connect(*this, [this](bool status) { new_crosspromo_apps(status); });
}

void CrosspromoButton::touch(const Touch& touch) {
    if (touch.phase == Phase::began) button_->takeFocus(touch);
    if (!touch.isOver() || !button_->bounds().contains(touch.position)) return;

    // Cleared before the bounce, so that a second tap within its 400 ms does not call
    // new_crosspromo twice.
    enabled_ = false;
    app_.sounds.play_sound("button_sound");
    const auto open = [this] {
        crosspromo_.new_crosspromo();
        enabled_ = true;
    };
    ui_effects::bounce(
        app_, *this,
        {.steps = {.times = {100ms, 90ms, 80ms, 70ms, 60ms}, .callback = open, .name = transition},
         .scales_x = {1.1, 0.91, 1.08, 0.93, 1},
         .scales_y = {0.9, 1.09, 0.92, 1.07, 1}});
}

void CrosspromoButton::remote_config_event() {
    // Most settings can change without touching this one; going on regardless would cut off a
    // tap's bounce.
    if (isSwitchedOn(app_) == isOn_) return;
    isOn_ = enabled_ = isSwitchedOn(app_);
    named(transition).cancel();

    if (isOn_) {
        setScale(vanishedScale);
        ui_effects::bounce(
            app_, *this,
            {.steps = {.times = {150ms, 70ms, 60ms}, .name = transition}, .scales = {1.1, 0.9, 1}});
        // After prefetch the cache saves the next list without fetching its icons, which would
        // leave a grid that waits for them short.
        if (!crosspromo_.crosspromo_obj) crosspromo_.games.prefetch();
    } else {
        named(transition) = tween({.scale = vanishedScale}, 150ms).then([this] { isVisible = false; });
    }
}

void CrosspromoButton::new_crosspromo_apps(bool status) {
    const Look& look = lookOf(art_);
    // Repeating a status is harmless: a second true finds the badge in place and adds no other.
    if (!status)
        exclamation_.remove();
    else if (!exclamation_)
        exclamation_ = addImage(art("new_mini.png"), look.badgeSize, look.badgePosition);
}

void CrosspromoButton::onRemove() {
    debugLog(app_)("Destroying crosspromo button");
}

}  // namespace ashvolo::crosspromo
