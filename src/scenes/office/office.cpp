/*
 * Builds the hub and turns touches into the choice of the next scene. Cast, accident and route are
 * drawn once, as the scene is constructed, and stay fixed for the visit. The hero, his bubble, the
 * pole and the red button lead to openMinigame, which starts the alarm and his run; takeRoute
 * picks the scene once he has dropped out of sight. The dispatcher, the other bubble and the
 * wardrobe door end the scene without a run. onEndGame then hands the alarm on or fades it out.
 */
#include "scenes/office/office.hpp"

#include "core/common.hpp"
#include "platform/display/widgets.hpp"
#include "scenes/office/props.hpp"
#include "toolkit/daily_reward.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo::office {

// Members are initialised in the order the class declares them, so the random draws come in that
// order too. getNextMinigame returns only accidents that have a mission, which is what makes the
// dereference of accident_.minigame below valid.
Office::Office(App& app)
    : GameScene(app, {.screen = constants::screens::office, .backTo = "menu"}),
      cast_(drawCast(engine.random, app.session.solvedMinigames)),
      firstBubbleDelay_(engine.random.integer(2000, 4000)),
      accident_(getNextMinigame(engine.random, app.gamedata.lastMinigame)),
      route_(drawRoute(engine.random)) {
    engine.print("############ selected minigame: " + *accident_.minigame);

    game->addImage("images/office-bcg.png", {704, 360}, Screen::center);
    addRedButton();
    bell_ = game->add<Bell>();
    bell_->moveTo({140, 80});
    game->add<Printout>(app);
    addWardrobeDoor();
    if (cast_.hero) addMainCharacter();

    game->addImage("images/office-table-shadow.png", {177, 78}, {400, 300});
    game->addImage("images/office-chair.png", {96, 142}, {455, 240});
    if (cast_.dispatcher) addDispatcher();
    game->addImage("images/office-table.png", {147, 143}, {370, 270});
    addCoffee(app, *game);
    addNewspaper(app, *game);

    addBubbles();
    holeMask_ = game->addImage("images/office-hole.png", {201, 55}, {-45, 340});
    holeMask_->anchor = {0, 1};
    addOverlay();
}

// Either handle can be empty, since drawCast may leave one of the two out.
void Office::tick(double dt) {
    if (hero_) hero_->update(dt);
    if (dispatcher_) dispatcher_->update(dt);
}

void Office::onPress(Node& node, Phase phase, const std::string& label, Callback action) {
    const auto press = [this, label, action = std::move(action)] {
        commonUI::logEvent(app, "office", "buttonPress", label);
        action();
    };
    node.onTouch(phase, press, Touches::consume);
}

void Office::addRedButton() {
    constexpr Size size{51, 49};
    constexpr Point position{230, 110};

    game->addImage("images/office-red-btn-plate.png", size, position);
    const auto button = game->add<Button>(ButtonStyle{.size = size, .image = "images/office-red-btn.png"});
    button->moveTo(position);
    button->onPress = [button] { button->setScale(0.9); };
    button->onCancel = [button] { button->setScale(1); };
    // With no hero in, the button just springs back. openMinigame hides only the hero's bubble, so
    // the dispatcher's is hidden here.
    button->onRelease = [this, button] {
        if (isRunningToPole()) return;
        button->setScale(1);
        if (!hero_) return;
        openMinigame();
        commonUI::logEvent(app, "office", "objectTouched", "redButton");
        sittingBubble_->hide();
    };
}

void Office::addWardrobeDoor() {
    onPress(*game->addTouchArea({80, 160}, {337, 116}), Phase::ended, "wardrobe", [this] {
        app.sounds.play_sound("openItem");
        endGameSafe("wardrobe");
    });
}

void Office::addMainCharacter() {
    hero_ = game->add<Hero>(app);
    // The first touch brings up the accident, and a touch while it shows accepts it. The bubbles
    // are made later, in addBubbles, but the handler reads them only when a touch arrives.
    onPress(*hero_->touchArea, Phase::ended, "standingCharacter", [this] {
        if (standingBubble_->isShowing())
            openMinigame();
        else
            showBubble(*standingBubble_);
    });

    // This handler does not pick a phase; once the run has begun, openMinigame turns further
    // events away.
    game->addTouchArea({80, 300}, {50, 160})->onTouch([this](const Touch&) {
        commonUI::logEvent(app, "office", "buttonPress", "pole");
        openMinigame();
        return false;
    });
}

void Office::addDispatcher() {
    dispatcher_ = game->add<Dispatcher>(app);
    onPress(*dispatcher_->touchArea, Phase::began, "sittingCharacter", [this] {
        if (!sittingBubble_->isShowing()) return showBubble(*sittingBubble_);
        app.sounds.play_sound("select");
        endGameSafe("dispatcherMinigame");
    });
}

// Both bubbles are made whoever is in, because showBubble hides the two without checking the
// handles.
void Office::addBubbles() {
    standingBubble_ =
        game->add<Bubble>(app, Point{230, 140}, Bubble::Side::right, accident_.picture(), Size{103, 64});
    onPress(*standingBubble_, Phase::ended, "standingBubble", [this] { openMinigame(); });

    sittingBubble_ =
        game->add<Bubble>(app, Point{410, 140}, Bubble::Side::left, "images/sos-dispacher.png", Size{90, 63});
    onPress(*sittingBubble_, Phase::ended, "sittingBubble", [this] { endGameSafe("dispatcherMinigame"); });

    // When the hero is out, drawCast has put the dispatcher in, so the first bubble belongs to
    // someone who is there.
    after(firstBubbleDelay_, [this] { showBubble(hero_ ? *standingBubble_ : *sittingBubble_); });
}

void Office::addOverlay() {
    commonUI::homeButton(app, *game, [this] {
        commonUI::logEvent(app, "office", "buttonPress", "back");
        endGameSafe();
    });
    // It is made before the reward is paid, and counts the new coins when the dialog has closed.
    const auto coinsView = game->add<CoinsView>(app);
    // The cover goes in before the reward dialog, which therefore lies above it.
    addCover();
    dailyReward_ = commonUI::showDailyReward(app, *game, [this, coinsView] {
        coinsView->bounce();
        after(200ms, [coinsView] { coinsView->refresh(); });
    });
}

// A bubble that is still shrinking counts as showing, so a touch in that moment does not start it
// again.
void Office::showBubble(Bubble& bubble) {
    if (bubble.isShowing() || isRunningToPole()) return;
    standingBubble_->hide();
    sittingBubble_->hide();
    bubble.show();
}

// The guard lets one run start per visit. A second would ring the bell again and overwrite
// soundChannel_, leaving the first channel with nobody to fade it.
void Office::openMinigame() {
    if (gameEnded() || !hero_ || isRunningToPole()) return;
    startBellRinging();
    standingBubble_->hide();
    hero_->runToPole([this] { takeRoute(); });
}

void Office::startBellRinging() {
    soundChannel_ = app.sounds.play_sound("bell", {}, forever);
    bell_->startRinging();
}

// Storing lastMinigame keeps the next visit from drawing the same mission. With pole and garage
// both drawn, the pole comes first and skipGarage is false, so the slide leads on to the garage;
// with the pole alone it is true, and the slide leads straight to nextMinigame.
void Office::takeRoute() {
    app.gamedata.nextMinigame = app.gamedata.lastMinigame = accident_.minigame;
    if (route_.pole) {
        app.gamedata.skipGarage = !route_.garage;
        endGameSafe("poleMinigame");
    } else {
        endGameSafe(route_.garage ? "garageMinigame" : accident_.minigame);
    }
}

// The alarm rings on into the pole and garage scenes, which receive its channel through gamedata.
// For other scenes it fades here, unless the hero never ran and the channel is still empty.
void Office::onEndGame(const std::string& nextScene) {
    if (nextScene == "poleMinigame" || nextScene == "garageMinigame") {
        app.gamedata.bellSoundChannel = soundChannel_;
    } else if (soundChannel_) {
        common::print(app, "Stopping sound channel");
        app.sounds.fadeOut(soundChannel_, 300ms);
    }
    holeMask_->isVisible = false;
    // A dialog that was still fading would stand frozen over the cover.
    dailyReward_.remove();
}

}  // namespace ashvolo::office
