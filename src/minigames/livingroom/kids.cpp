/*
 * Lets one kid per turn peek or duck on a timer, and keeps a list of those in the beam, of which
 * the first is led. A kid gets out either by being led past the left edge or by being near it when
 * the beam leaves; both ways end in save(), which reuses the Kid for another child or retires it,
 * and then tells the owner.
 */
#include "minigames/livingroom/kids.hpp"

#include "core/common.hpp"

namespace ashvolo::livingroom {
namespace {

using enum SofaSide;

constexpr double finishX = 20;

constexpr PathPoint armchairPath[]{
    {{435, 268}, 0.6, inFront},
    {{310, 250}, 0.6, inFront},
    {{150, 250}, 0.6, inFront},
    {{-80, 220}, 0.6, inFront},
};
constexpr PathPoint leftOfSofaPath[]{
    {{150, 230}, 0.6, behind},
    {{-80, 220}, 0.6, behind},
};
constexpr PathPoint aroundSofaPath[]{
    {{300, 225}, -0.6, behind}, {{400, 225}, -0.6, behind}, {{420, 250}, -0.6, inFront},
    {{420, 250}, 0.6, inFront}, {{150, 250}, 0.6, inFront}, {{-80, 220}, 0.6, inFront},
};

constexpr KidPlan kid1{{435, 268}, -10, {{40, 40}, {0, -65}}, armchairPath};
constexpr KidPlan kid2{{200, 220}, 0, {{60, 50}, {0, -85}}, leftOfSofaPath};
constexpr KidPlan kid3{{300, 225}, 0, {{50, 50}, {0, -75}}, aroundSofaPath};

}  // namespace

Kids::Kids(App& app, Callback onSaved)
    : Group(app.engine), app_(app), onSaved_(std::move(onSaved)), kidDresses_(app), sadSounds_(app, 5s, 10s) {
    // The order of adding is the drawing order: two kids start behind the couch and the third in
    // front of it.
    kids_[1] = addKid(kid2);
    kids_[2] = addKid(kid3);
    addImage("images/livingroom-couch.png", {292, 102}, {240, 200});
    kids_[0] = addKid(kid1);
    playHideAndSeek();
}

Handle<Kid> Kids::addKid(const KidPlan& plan) {
    return add<Kid>(app_, plan, kidDresses_.takeNext());
}

void Kids::playHideAndSeek() {
    Kid& kid = *engine.random.pick(kids_);
    const bool isPlaying = kid.canHide() && !isLit(kid);
    if (isPlaying) kid.peekOrDuck();
    // A picked kid that is lit, led or gone does nothing, and the next pick follows after 200 to
    // 700 ms. A peek or duck is followed by 2000 to 2500 ms of rest.
    after((isPlaying ? 2000ms : 200ms) + engine.random.integer(0, 500) * 1ms, [this] { playHideAndSeek(); });
}

void Kids::onBeamContact(Kid& kid, ContactPhase phase) {
    if (phase == ContactPhase::began) {
        if (!isLit(kid)) flashlightKids_.push_back(&kid);
    } else if (std::erase(flashlightKids_, &kid) > 0) {
        if (kid.isWaiting()) kid.lookSad();
        checkForFinishPositions();
    }
}

Kid* Kids::litKid() const {
    return !flashlightKids_.empty() && flashlightKids_.front()->isWaiting() ? flashlightKids_.front()
                                                                            : nullptr;
}

bool Kids::isLit(Kid& kid) const {
    return common::tableContains(flashlightKids_, &kid);
}

void Kids::turnLitKid() {
    if (Kid* kid = litKid()) kid->turnToAndFro(clock_);
}

void Kids::leadLitKid(double dt) {
    Kid* kid = litKid();
    if (!kid || !kid->canWalk()) return;
    kid->walk(dt);

    // xScale may be negative. At a drawn width of 60 the kid is done walking below x = -60: with
    // the screen's left edge at 0 it is saved at once, as -61 + 30 < 0, but with the edge at -40
    // it still has to run off.
    const double width = kid->width() * std::abs(kid->xScale);
    if (kid->x >= -width) return;
    // A wide screen still shows the kid here, and nobody vanishes in plain view.
    const bool isOutOfSight = kid->x + width / 2 < engine.screen.left();
    isOutOfSight ? save(*kid) : sendOff(*kid);
}

void Kids::checkForFinishPositions() {
    for (const auto& kid : kids_)
        if (kid->isWaiting() && kid->x < finishX) sendOff(*kid);
}

void Kids::sendOff(Kid& kid) {
    kid.runOff([this, &kid] { save(kid); });
}

void Kids::save(Kid& kid) {
    playKidSaved(app_);
    std::erase(flashlightKids_, &kid);
    destroyOrResetKid(kid);
    ++savedKidCount_;
    onSaved_();
}

void Kids::destroyOrResetKid(Kid& kid) {
    // With 5 to save and 3 in the room, the first two saved pass 0 < 2 and 1 < 2 and come back.
    // The third fails 2 < 2 and retires, which leaves 2 on the scene; the fourth and fifth then
    // fail 3 < 3 and 4 < 4.
    if (savedKidCount_ < toSave - kidsOnScene_) {
        kid.comeBack(kidDresses_.takeNext());
    } else {
        kid.leaveForGood();
        --kidsOnScene_;
    }
}

void Kids::update(double dt) {
    clock_ += dt;
    sadSounds_.update(dt, savedKidCount_ < toSave);
    for (const auto& kid : kids_) kid->update(dt);
}

}  // namespace ashvolo::livingroom
