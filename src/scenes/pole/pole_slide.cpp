/*
 * Runs the slide as a loop of five rising tools. The constructor takes over the alarm and queues
 * the tools below the screen; tick moves the stripe, sends missed tools round again and watches
 * for an empty tools_ group. Contacts with the hero's body swing his hand out and decide the
 * catch, and a caught tool leaves the group only once it has reached his hand. The empty group
 * starts slideOut, which ends the scene.
 */
#include "scenes/pole/pole_slide.hpp"

#include "core/common.hpp"
#include "core/constants.hpp"

namespace ashvolo::pole {
namespace {

// The order is shuffled for each slide, but there are always two tools on the right and three on
// the left.
constexpr std::array toolSides{Side::right, Side::right, Side::left, Side::left, Side::left};
constexpr int toolCount = toolSides.size();
constexpr double spawnDistance = 640, riseSpeed = 300, toolScale = 0.6;
constexpr double bellVolume = 0.3;

}  // namespace

class RisingTool final : public Image {
public:
    // The centre line is 240, so a tool rises at x 310 on the right or 170 on the left. Its body
    // is 0.6 * 0.8 = 0.48 of the picture's size, so the edges of the picture do not touch.
    RisingTool(Engine& engine, const Tool& tool, Side side, double y)
        : Image(engine, tool.picture(), tool.size()), side(side) {
        moveTo({240 + 70 * directionOf(side), y});
        setScale(toolScale);
        addBody(
            {.type = BodyType::kinematic, .shape = BoxShape{tool.size() * toolScale * 0.8}, .friction = 0.2})
            .setVelocity({0, -riseSpeed});
    }

    const Side side;
    bool collected = false;
};

PoleSlide::PoleSlide(App& app)
    : GameScene(app, {.screen = constants::screens::pole,
                      .backTo = "office",
                      .exitCheck = SceneTraits::ExitCheck::afterTick}),
      bellChannel_(std::exchange(app.gamedata.bellSoundChannel, {})) {
    // Without gravity the tools keep the constant speed they are given.
    engine.physics.setGravity({0, 0});
    app.sounds.fade(bellChannel_, bellVolume, 1000ms);

    game->addImage("images/pole-bcg.png", {704, 360}, Screen::center)->onTouch([this](const Touch& touch) {
        if (touch.phase == Phase::began) hero_->switchSide(touch.position.x < 240 ? Side::left : Side::right);
        return true;
    });
    stripe_ = game->addImage("images/pole-stripe.png", {305, 36}, {240, 330});
    game->addImage("images/pole.png", {24, 360}, {240, -20})->anchor.y = 0;

    hero_ = game->add<Slider>(app);
    hero_->onCollision([this](const Collision& collision) { onContact(collision); });
    spawnTools();

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
}

// Tools start 640 apart and rise 300 a second, so one passes about every 2.1 seconds.
void PoleSlide::spawnTools() {
    const auto kinds = common::randomNumbersFromRange(app, 0, constants::handTools - 1, toolCount);
    const auto sides = common::randomizeTable(app, toolSides);
    tools_ = game->addGroup();
    for (int k = 0; k < toolCount; ++k)
        tools_->add<RisingTool>(constants::tools[kinds[k]], sides[k],
                                3 * engine.screen.height() + spawnDistance * k);
}

// The hand goes out for a tool on either side; only the check at the end of contact compares
// sides. A collected tool still has its body while it flies to the hand, hence the flag.
void PoleSlide::onContact(const Collision& collision) {
    auto* tool = dynamic_cast<RisingTool*>(&collision.other);
    if (!tool || tool->collected) return;
    // The catch is decided as the tool leaves his reach, so a late swing still counts.
    if (collision.phase == ContactPhase::began)
        hero_->extendHand();
    else if (hero_->canCatch(tool->side))
        collect(*tool);
}

void PoleSlide::collect(RisingTool& tool) {
    tool.collected = true;
    hud_->progressBar->setProgress(++collectedItems_ / static_cast<double>(toolCount));

    // The body must stop, or its upward speed would work against the tween.
    tool.body().setVelocity({});
    const Point hand = hero_->handPosition();
    tool.tween({.x = hand.x, .y = hand.y, .scale = 0.1}, 300ms).then([this, &tool] {
        hero_->contractHand();
        tool.after(10ms, [&tool] { tool.remove(); });
    });
}

void PoleSlide::tick(double dt) {
    const double height = engine.screen.height();
    stripe_->y -= dt * height;
    if (stripe_->y < -0.2 * height) stripe_->y = 1.1 * height;

    bringBackMissedTools();
    // isComplete_ keeps this from starting a new exit on each tick while the group stays empty.
    if (tools_->numChildren() == 0 && !isComplete_) slideOut();
    hero_->update(dt);
}

// The foremost tool is either caught or sent behind the last, so the gaps stay 640: with five left
// it moves down 5 * 640 = 3200. For the last one or two the floor of two screen heights makes sure
// it re-enters from below the screen.
void PoleSlide::bringBackMissedTools() {
    const double round = std::max(tools_->numChildren() * spawnDistance, 2 * engine.screen.height());
    for (const auto& tool : tools_->children())
        if (tool->y < -tool->height()) tool->y += round;
}

void PoleSlide::slideOut() {
    isComplete_ = true;
    after(500ms, [this] { app.sounds.play_sound("wohoo"); });
    hero_->tween({.y = 1.5 * engine.screen.height()}, 1000ms, easing::inQuad).then([this] {
        endGameSafe(app.gamedata.skipGarage ? app.gamedata.nextMinigame : "garageMinigame");
    });
}

// Going back to the hub or straight to the mission stops the alarm. The exchange leaves this scene
// without the channel either way.
void PoleSlide::onEndGame(const std::string& nextScene) {
    if (nextScene == "garageMinigame")
        app.gamedata.bellSoundChannel = std::exchange(bellChannel_, {});
    else
        app.sounds.stop_sound(std::exchange(bellChannel_, {}));
}

}  // namespace ashvolo::pole
