/*
 * Runs one puzzle from deal() to onSolved_. A touch on a card lifts it out of the strip into a
 * layer of its own, moveHeldCard() drags it, and letGo() either lands it on the slot for its tool
 * or sends it back. movingItems_ is off from the lift until the glide ends, so one card at a time
 * is under way. A landing then checks whether all slots are filled.
 */
#include "minigames/dispatcher/board.hpp"

#include "core/common.hpp"
#include "minigames/dispatcher/analytics.hpp"
#include "toolkit/particles.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr double slotGap = 5, slotPitch = Slot::side + slotGap;
constexpr double snapDistance = Card::side / 2;
constexpr Duration fadeTime = 500ms, glideTime = 250ms;

}  // namespace

Board::Board(App& app, Callback onSolved)
    : Group(app.engine),
      app_(app),
      onSolved_(std::move(onSolved)),
      background_(addImage("images/comp-zoom-bcg.png", monitorSize, monitorCenter)),
      slotsGroup_(addGroup({135, 55})),
      missionPlaceholder_(addGroup({78, 90})),
      missionTick_(addImage("images/comp-zoom-tick.png", {40, 38}, {240, 90})),
      strip_(addContainer({204, 60}, {158, 140})->add<Strip>()),
      droppedCardsLayer_(addGroup()) {
    background_->isVisible = missionTick_->isVisible = false;
    strip_->moveTo({-100, -30});
}

void Board::deal(const Accident& accident) {
    background_->isVisible = true;
    background_->alpha = 0;
    background_->tween({.alpha = 1}, fadeTime, easing::inOutSine);
    missionPlaceholder_->addImage(accident.picture(), {40, 28});
    addItems(common::randomizeTable(app_, constants::tools));
    addSlots(getAccidentItems(accident.slots));
    movingItems_ = true;
}

void Board::addItems(const std::vector<Tool>& tools) {
    for (const Tool& tool : tools) {
        const auto card = strip_->addCard(tool);
        card->onTouch([this, card](const Touch& touch) {
            if (touch.phase == Phase::began && card->enabled && movingItems_) lift(*card, touch);
            // False lets the touch go on to the desk's background, from which moveHeldCard() gets
            // the moves that follow.
            return false;
        });
    }
}

std::vector<Tool> Board::getAccidentItems(const std::vector<std::string>& names) const {
    std::vector<Tool> tools;
    for (const std::string& name : names) {
        common::print(app_, "Searching for accident:{}", name);
        const auto tool = std::ranges::find(constants::tools, name, &Tool::name);
        // An unknown name gets no slot.
        if (tool == constants::tools.end()) continue;
        common::print(app_, "Found accident item:{}", name);
        tools.push_back(*tool);
    }
    return tools;
}

void Board::addSlots(const std::vector<Tool>& tools) {
    const double rowWidth = slotPitch * tools.size() - slotGap;
    for (const Tool& tool : tools) {
        slots_.push_back(slotsGroup_->add<Slot>(tool));
        // The size counts the slot just added. Three tools make a row 121 wide with slots at
        // -18.5, 23.5 and 65.5; the middle one plus the group's x of 135 is 158.5, about the
        // monitor's centre. This needs slots_ to be empty at the start.
        slots_.back()->moveTo({-rowWidth / 2 + slotPitch * slots_.size(), 30});
    }
}

void Board::update(double dt) {
    // Covers a finger that is gone without a final touch having reached moveHeldCard().
    if (grip_ && grip_->finger.hasLeft(engine.input)) letGo();
    if (movingItems_) strip_->scroll(dt);
}

void Board::lift(Card& card, const Touch& touch) {
    movingItems_ = false;
    // The place is noted in the strip's coordinates, before the card changes its parent.
    grip_ = Grip{card, card.position(), CarryingFinger(touch)};
    droppedCardsLayer_->insertInPlace(card);
}

void Board::moveHeldCard(const Touch& touch) {
    if (!grip_ || !grip_->finger.made(touch)) return;
    touch.isOver() ? letGo() : grip_->card->moveTo(toLocal(touch.position));
}

void Board::letGo() {
    // Emptied first, so that a release is handled once. Both callers have checked that there is a
    // grip.
    const Grip grip = *std::exchange(grip_, {});
    Card& card = *grip.card;
    for (const auto& slot : slots_) {
        const Point miss = slotsGroup_->position() + slot->position() - card.position();
        // A miss of 19 on both axes still snaps, one of 20 on either does not.
        const bool isNear = std::abs(miss.x) < snapDistance && std::abs(miss.y) < snapDistance;
        if (slot->item == card.item && isNear) return land(card, *slot);
    }
    sendBack(card, grip.stripPlace);
}

void Board::land(Card& card, Slot& slot) {
    logEvent(app_, "cardDropped", card.item);
    card.enabled = false;
    slot.droppedItem = card;
    const Point goal = slotsGroup_->position() + slot.position();
    card.tween({.x = goal.x, .y = goal.y}, glideTime).then([this] {
        // Comes before the check, which turns it off again once the last slot is filled.
        movingItems_ = true;
        app_.sounds.play_sound("liftItem", 0.4);
        checkGameState();
    });
}

void Board::sendBack(Card& card, Point stripPlace) {
    // The strip stands still during the glide, so the gap is still in this place on arrival.
    const Point goal = toLocal(strip_->toStage(stripPlace));
    card.tween({.x = goal.x, .y = goal.y}, glideTime).then([this, &card, stripPlace] {
        strip_->insert(card);
        card.moveTo(stripPlace);
        movingItems_ = true;
    });
}

void Board::checkGameState() {
    if (std::ranges::any_of(slots_, [](const auto& slot) { return !slot->droppedItem; })) return;
    common::print(app_, "Game won!");
    movingItems_ = false;
    app_.sounds.play_sound("dispatcherThick");

    missionTick_->isVisible = true;
    missionTick_->setScale(0.01);
    // Grows from 100 to 500 ms, then settles until 750 ms.
    missionTick_->tween({.scale = 1.1}, 400ms, easing::outSine).delay(100ms);
    missionTick_->tween({.scale = 1}, 250ms, easing::inSine).delay(500ms);
    particles::spawnStars(*this, missionTick_->position());
    onSolved_();
}

void Board::resetSlotsAndItems() {
    missionPlaceholder_->removeChildren();
    missionTick_->isVisible = false;
    // The next deal() must come after this fade, or its cards and slots would be removed too.
    background_->tween({.alpha = 0}, fadeTime, easing::inOutSine).then([this] {
        background_->isVisible = false;
        slots_.clear();
        slotsGroup_->removeChildren();
        strip_->removeChildren();
        droppedCardsLayer_->removeChildren();
    });
}

}  // namespace ashvolo::dispatcher
