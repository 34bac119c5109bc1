/*
 * Leads through one emergency after another by callbacks and delays. announce() picks mail or
 * phone, and either way startGame() deals the board and zooms in. The solved board brings up the
 * number panel; a press there sends the firefighter, clears the board and, unless all are won,
 * schedules the next announcement. accident_ runs ahead of the board: once a puzzle is dealt it
 * already holds the next one.
 */
#include "minigames/dispatcher/dispatcher_minigame.hpp"

#include "minigames/dispatcher/analytics.hpp"
#include "minigames/dispatcher/props.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr int emergencies = NumberPanel::buttonCount;
constexpr TweenTarget zoomedIn{.y = -40, .scale = 1.6}, zoomedOut{.y = 0, .scale = 1};

}  // namespace

DispatcherMinigame::DispatcherMinigame(App& app)
    : GameScene(app, SceneTraits::mission(constants::screens::dispatcher)),
      desk_(game->addGroup()),
      accident_(&engine.random.pick(constants::accidents)) {
    desk_->addImage("images/dispatch-bcg.png", {704, 360}, Screen::center)
        ->onTouch([this](const Touch& touch) {
            board_->moveHeldCard(touch);
            return false;
        });
    // Added between the background and the table, so that he stands behind the table.
    addFirefighter();
    desk_->addImage("images/dispatch-table.png", {704, 360}, Screen::center);
    desk_->addImage("images/dispatch-monitor.png", {260, 196}, {168, 128});
    board_ = desk_->add<Board>(app, [this] { onBoardSolved(); });
    addMail();
    addPhone();
    numberPanel_ = desk_->add<NumberPanel>(app, [this](int number) { buttonMinigameButtonPressed(number); });
    addProps(app, *desk_);
    const auto shine = desk_->addImage("images/comp-shine.png", Size{417, 270} * 0.52, {159, 113});
    shine->blend = Blend::add;
    shine->alpha = 0.3;

    announce();
    hud_ = addHud();
    hud_->progressBar->isVisible = true;
}

void DispatcherMinigame::addFirefighter() {
    firefighter_ = desk_->add<Firefighter>(app);
    // The bar moves with the thumbs-up, not with the win: the second of five sets 2 / 5 = 0.4.
    firefighter_->onThumbsUp = [this] {
        hud_->progressBar->setProgress(static_cast<double>(numOfWonGames_) / emergencies);
    };
    firefighter_->onGone = [this] {
        if (numOfWonGames_ == emergencies) hud_->showCompletePopup();
    };
}

void DispatcherMinigame::addMail() {
    const auto windows = desk_->addGroup();
    mail_ = desk_->add<MailIcon>(app, [this, windows] {
        windows->add<Message>(app, mailWindow, *accident_, [this] { startGame(); });
    });
}

void DispatcherMinigame::addPhone() {
    const auto aboveTheDesk = game->addGroup();
    phone_ = desk_->add<Phone>(app);
    phone_->onAnswered = [this, aboveTheDesk] {
        bubble_ = aboveTheDesk->add<Message>(app, phoneBubble, *accident_, [this] { endCall(); });
    };
    phone_->onHandsetTouched = [this] { endCall(); };
}

void DispatcherMinigame::tick(double dt) {
    board_->update(dt);
    numberPanel_->update(dt);
    firefighter_->update(dt);
}

void DispatcherMinigame::announce() {
    engine.random.oneIn(2) ? mail_->showMailNotification() : phone_->startPhoneRinging();
}

void DispatcherMinigame::endCall() {
    // With the bubble and the raised handset both gone, neither can end the call a second time.
    bubble_.remove();
    phone_->dropPhone();
    startGame();
}

void DispatcherMinigame::startGame() {
    // Dealt first, as the draw replaces the accident that the message told of.
    board_->deal(*accident_);
    drawNextAccident();
    desk_->tween(zoomedIn, 1500ms, easing::inOutSine);
}

// Draws until the accident differs, so that none comes twice running. The table needs at least two
// entries, or the loop would not end.
void DispatcherMinigame::drawNextAccident() {
    const Accident* last = accident_;
    while (accident_ == last) accident_ = &engine.random.pick(constants::accidents);
}

void DispatcherMinigame::onBoardSolved() {
    ++numOfWonGames_;
    // Leaves time for the board's tick, which settles after 750 ms, before the desk zooms out.
    after(1500ms, [this] {
        numberPanel_->show();
        desk_->tween(zoomedOut, 500ms, easing::inOutSine);
    });
}

void DispatcherMinigame::buttonMinigameButtonPressed(int number) {
    firefighter_->send();
    // The board empties after a fade of 500 ms, well before the next deal: the next announcement
    // comes 7 s from here at the earliest.
    board_->resetSlotsAndItems();
    logEvent(app, "buttonPress", fmt::format("numberButtonPressed{}", number));
    // After the last win nothing more is scheduled; the popup comes from the firefighter's onGone.
    if (numOfWonGames_ == emergencies) return;
    after(5000ms, [this] {
        numberPanel_->hide();
        after(1000ms, [this] { scheduleNewGame(); });
    });
}

void DispatcherMinigame::scheduleNewGame() {
    after(engine.random.integer(1000, 3000) * 1ms, [this] { announce(); });
}

}  // namespace ashvolo::dispatcher
