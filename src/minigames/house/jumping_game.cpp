/*
 * Kids go round between two lists: trySpawning() moves one from `unusedKids_` to a window, and
 * poolKidsOffStage() takes it back once it has run off. In between, a sensor that rides on the net
 * notes in `jumpingObject_` the kid it stands under, updateJump() makes that kid leap after a
 * short wait, and the collision with the net counts as the catch. tick() drives the net and the
 * kids, while physics callbacks set `jumpingObject_` and free the windows.
 */
#include "minigames/house/jumping_game.hpp"

#include "core/common.hpp"

namespace ashvolo::house {
namespace {

constexpr std::array skins{"kid1", "kid2", "girl1", "girl2", "kid4"};

// In seconds.
constexpr double firstSpawnTime = 4.5, spawnTime = 1, timeToTakeCourage = 1;

// A caught kid still counts until it has left the stage.
constexpr int mostKidsInPlay = 2;
constexpr Point windowSill{0, 21};  ///< From the window's centre.
constexpr double offStageMargin = 10;
constexpr double netOffStageX = 700, netStartX = 300, truckParkedX = 470;

}  // namespace

// `elapsedSpawnTime_` holds the time left, not the time gone by. It begins at 4.5 seconds, just
// after the net sets out at 4.3.
JumpingGame::JumpingGame(App& app, CountryHouse& house, Truck& truck, ProgressBar& progressBar)
    : PhaseGame(app.engine),
      app_(app),
      house_(house),
      truck_(truck),
      progressBar_(progressBar),
      touchPad_(add<TouchPad>()),
      player_(add<Net>(app)),
      elapsedSpawnTime_(firstSpawnTime) {
    touchPad_->onTouched = [this](const Touch& touch) {
        if (touch.phase == Phase::ended) player_->stand();
    };
    addJumpDetector();
    addAtHydrant("images/country-hydrant.png");
    for (const char* skin : common::randomizeTable(app, skins)) createKid(skin);
}

/// A tall, thin sensor that rides on the net. It is dynamic, or it would not notice the standing kids.
void JumpingGame::addJumpDetector() {
    // Reaches from 480 above the net to 160 below, to meet kids in the windows; at 40 wide it does
    // so only when the net is nearly beneath them.
    jumpDetector_ = addGroup(player_->position());
    Body& body = jumpDetector_->addBody({.shape = BoxShape{.size = {40, 640}, .center = {0, -160}},
                                         .density = 0.1,
                                         .bounce = 1,
                                         .isSensor = true,
                                         .isFixedRotation = true});
    // Makes the sensor follow the net without being moved by hand.
    body.weldTo(player_->body(), player_->position());
}

void JumpingGame::createKid(std::string_view skin) {
    const auto kid = add<Kid>(app_, skin);
    kid->onCollision([this, kid](const Collision& collision) { onKidCollision(*kid, collision); });
    // After one bounce the kid drops past the net on to the ground.
    kid->onPreCollision([this, kid](Node& other) {
        // Answers false for one pair only, a bounced kid and the net; the kid's other contacts go
        // ahead.
        return &other != player_.get() || kid->status() != Kid::Status::bounced;
    });
    unusedKids_.push_back(kid);
}

void JumpingGame::onKidCollision(Kid& kid, const Collision& collision) {
    const bool began = collision.phase == ContactPhase::began;
    // A kid that is already in the air is left alone. On leaving, the note is cleared only if it
    // is about this kid: if the sensor meets a second kid before it leaves the first, the second
    // stays noted.
    if (&collision.other == jumpDetector_.get() && kid.status() == Kid::Status::atWindow) {
        if (began)
            jumpingObject_ = kid;
        else if (jumpingObject_ == kid)
            jumpingObject_ = {};
    }
    // The catch is counted as the contact ends, when the kid comes off the net.
    if (&collision.other == player_.get() && kid.status() == Kid::Status::jumping && !began) catchKid(kid);
}

void JumpingGame::catchKid(Kid& kid) {
    // Frees the window at once, though the kid is still on stage; lastWindowPosition_ can still
    // rule it out for the next one.
    occupiedWindows_[kid.windowIndex()] = false;
    jumpingObject_ = {};
    // The count goes up when bounce() calls back, not here. The second of five kids brings the bar
    // to 2/5 of progressShare.
    kid.bounce([this] { progressBar_.setProgress(progressShare * ++savedKids_ / savedKidsCount); });
}

// The times all count from this call: the truck drives from 3.0 to 4.0 seconds, its nose goes down
// at 3.7 and up again at 4.0, and the net walks from 4.3 to 6.3.
void JumpingGame::startIntroAnimation() {
    truck_.x = engine.screen.right() + 100;
    after(1650ms, [this] { app_.sounds.play_sound("truck"); });
    after(3000ms, [this] {
        truck_.tween({.x = truckParkedX}, 1000ms, easing::outSine);
        for (const auto& wheel : truck_.wheels) wheel->tween({.rotation = -359}, 1000ms, easing::outSine);
    });
    // It dips its nose as it brakes.
    after(3700ms, [this] { truck_.truck->tween({.rotation = -3}, 300ms, easing::outSine); });
    after(4000ms, [this] { truck_.truck->tween({.rotation = 0}, 300ms, easing::outSine); });
    after(4300ms, [this] {
        player_->x = netOffStageX;
        // allowMovement is set only on arrival, so that the walk and the finger don't both move
        // the net.
        player_->walkTo(netStartX, 2000ms, easing::linear).then([this] { player_->allowMovement = true; });
    });
}

void JumpingGame::startOutroAnimation(Callback onGone) {
    player_->walkTo(netOffStageX, 3000ms, easing::inOutSine).then(std::move(onGone));
}

void JumpingGame::tick(double dt) {
    // The net stands still under a kid in the air, so nobody ever misses it.
    const bool isJumping = jumpingObject_ && jumpingObject_->status() == Kid::Status::jumping;
    const auto finger = touchPad_->finger();
    // With no finger down, steer() gets an empty target. The step it returns also drives the net's
    // animation.
    const double step = isJumping ? 0 : player_->steer(finger ? std::optional(finger->x) : std::nullopt);
    player_->animate(dt, step);

    elapsedSpawnTime_ -= dt;
    if (elapsedSpawnTime_ <= 0) trySpawning();
    // Comes before the loop, so that kids just pooled are not ticked.
    poolKidsOffStage();
    for (const auto& kid : kids_) kid->tick(dt);
    updateJump(dt);
}

void JumpingGame::trySpawning() {
    // Restarts the wait even if no kid can come now, so the next try is a second away.
    elapsedSpawnTime_ = spawnTime;
    // Keeps kids from coming beyond the number to be saved. A caught kid counts twice until it has
    // run off: with five to save, three saved, one of them still on stage and another kid at a
    // window, the sum is 5 and the last kid waits.
    if (std::ssize(kids_) >= mostKidsInPlay || savedKids_ + std::ssize(kids_) >= savedKidsCount) return;
    if (const auto window = getFreeWindowPosition())
        spawnKid(*window);
    else
        elapsedSpawnTime_ /= 2;
}

std::optional<int> JumpingGame::getFreeWindowPosition() {
    const auto isFree = [this](int window) {
        return !occupiedWindows_[window] && window != lastWindowPosition_;
    };
    // A random window is tried first, then the others in order. If window 0 is taken and 1 was
    // used last, a draw of 0 or 1 ends at 2.
    if (const int drawn = engine.random.integer(0, CountryHouse::windowCount - 1); isFree(drawn))
        return drawn;
    for (int window = 0; window < CountryHouse::windowCount; ++window)
        if (isFree(window)) return window;
    return {};
}

void JumpingGame::spawnKid(int windowIndex) {
    if (unusedKids_.empty()) return common::print(app_, "No unused kids!!!");
    occupiedWindows_[windowIndex] = true;
    lastWindowPosition_ = windowIndex;
    house_.openWindow(windowIndex);

    const Handle<Kid> kid = unusedKids_.front();
    // Kids leave at the front and come back at the end, so one that has had its turn waits behind
    // the others.
    unusedKids_.pop_front();
    kids_.push_back(kid);
    kid->toFront();
    kid->appearAt(CountryHouse::windowPositions[windowIndex] + windowSill, windowIndex);
}

void JumpingGame::poolKidsOffStage() {
    const Screen& screen = engine.screen;
    for (const auto& kid : kids_) {
        // A kid exactly on the margin is still on stage: with the left edge at 0, -10 stays and
        // -11 goes.
        if (kid->x >= screen.left() - offStageMargin && kid->x <= screen.right() + offStageMargin) continue;
        kid->pool();
        unusedKids_.push_back(kid);
    }
    // Relies on the status that pool() has just set, and runs after the loop so as not to disturb
    // it.
    std::erase_if(kids_, [](const auto& kid) { return kid->status() == Kid::Status::pooled; });
}

void JumpingGame::updateJump(double dt) {
    // The wait starts afresh when the net moves away or the kid leaves the window. The limit is
    // tested before the time is added: with steps of 0.25 the sum passes 1 in the fifth call and
    // the kid jumps in the sixth.
    if (!jumpingObject_ || jumpingObject_->status() != Kid::Status::atWindow)
        elapsedJumpDetectorTime_ = 0;
    else if (elapsedJumpDetectorTime_ > timeToTakeCourage)
        jumpingObject_->jump();
    else
        elapsedJumpDetectorTime_ += dt;
}

}  // namespace ashvolo::house
