/*
 * Builds a grey background, a draggable Toy and a bar with two buttons, each in a layer of the
 * game object. The toy runs on named tweens and a timer: its centre turns for five seconds, rests
 * for one and turns again, while the front layer turns without a break. The Pause button flips the
 * game's paused state, which the toy checks before it takes a touch.
 */
#include "scenes/developer/scene_demo.hpp"

#include "core/common.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo::developer {
namespace {

/// A sphere that spins and rests by turns, with a satellite around it. Let go, it glides back to its start.
class Toy final : public Object {
public:
    Toy(App& app, Point start) : Object(app), start_(start) {
        moveTo(start);
        add_layer("back");
        center_ = add_group("center", "back");
        center_->addCircle(30, {}, Color::rgb(238, 64, 53));
        // Sits off the centre, for the turning of a plain disc could not be seen.
        center_->addCircle(3, {20, 0});

        const auto front = add_layer("front");
        items["satelite"] = front->addCircle(10, {70, 0}, Color::rgb(63, 95, 168));
        transitions["rotate_satelite"] =
            front->tween({.rotation = 359}, 10s).repeat(forever, [this] { center_->rotation = 0; });
        onTouch([this](const Touch& event) { return touch(event); });
    }

    void start() { rotate_center(); }

private:
    // Clears its own tween and timer first, so a second call restarts the cycle rather than
    // running two side by side.
    void rotate_center() {
        cancel_transition("rotate_center_trans");
        cancel_timer("rotate_center_timer");
        transitions["rotate_center_trans"] = center_->tween({.rotation = 359}, 5s).then([this] {
            center_->rotation = 0;
            set_next_rotation();
        });
    }

    void set_next_rotation() {
        timers["rotate_center_timer"] = after(1s, [this] { rotate_center(); });
    }

    void park() { transitions["park"] = tween({.x = start_.x, .y = start_.y}, 1s); }

    bool touch(const Touch& event) {
        if (is_paused()) return false;
        if (event.phase == Phase::began) {
            takeFocus(event);
            cancel_transition("park");
            // Keeps the toy from jumping to the finger: touched at {250, 170} while at {240, 160},
            // grip_ is {10, 10}, and a move to {300, 200} puts it at {290, 190}.
            grip_ = event.position - position();
            app.sounds.play_sound("grab");
        } else if (hasFocus(event)) {
            event.isOver() ? park() : moveTo(event.position - grip_);
        }
        return true;
    }

    const Point start_;
    Point grip_;
    Handle<Group> center_;
};

}  // namespace

SceneDemo::SceneDemo(App& app) : GameScene(app, {.backTo = "menu", .stopsSounds = true}) {
    game->on_pause = [&app](bool isPaused) { common::print(app, "GAME PAUSED: {}", isPaused); };
    game->on_destroy = [&app] { common::print(app, "DESTROYING GAME"); };

    game->items["bg"] =
        game->add_layer("back")->addRect(engine.screen.size(), Screen::center, Color::grey(0.9));
    const auto toy = game->add_layer("front")->add<Toy>(app, Screen::center);
    game->items["player"] = toy;
    toy->start();
    addBar(*game->add_layer("interface"));
}

void SceneDemo::addBar(Group& layer) {
    const auto bar = layer.add<Object>(app);
    game->items["interface"] = bar;
    bar->moveTo({Screen::center.x, app.utils.calcY(30)});

    const Size size{engine.screen.width() - 10, 40};
    const auto plate = bar->add_layer("back")->addRect(size);
    plate->strokeWidth = 1;
    plate->strokeColor = Color::grey(0.4);
    bar->items["bg"] = plate;

    const auto front = bar->add_layer("front");
    const auto addButton = [&](const std::string& label, double x, Callback action) {
        // Copies action, since the parameter ends with the call to addButton while the button
        // keeps the lambda.
        const auto button = front->add<Button>(ButtonStyle{.size = {50, 30}, .label = label}, [this, action] {
            app.sounds.buttonSound();
            action();
        });
        button->x = x;
        return button;
    };
    // On a screen 480 wide the plate is 470, so the buttons sit 205 to either side of its middle,
    // 30 in from its ends.
    const double end = size.width / 2 - 30;
    bar->items["home_button"] = addButton("Menu", -end, [this] { goHome(); });
    bar->items["pause_button"] = addButton("Pause", end, [this] { game->pause(!game->is_paused()); });
}

void SceneDemo::goHome() {
    engine.scenes.gotoScene("menu", app.nextSceneEffect());
}

}  // namespace ashvolo::developer
