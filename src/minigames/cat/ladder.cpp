#include "minigames/cat/ladder.hpp"

namespace ashvolo::cat {
namespace {

// In a step the ladder covers a share of its way to the finger, up to a limit.
constexpr double followShare = 0.1, longestStep = 4;
constexpr double shortestWalkingStep = 0.7;
constexpr double leftmostX = 0, rightmostX = 430;
constexpr double lean = 9;

struct BasketSeat {
    Point offset;
    double xScale;
};

/// The basket fills from the front to the back.
constexpr std::array<BasketSeat, 5> basketSeats{
    {{{0, 2}, -1}, {{10, 0}, -1}, {{-10, 0}, 1}, {{5, -9}, -1}, {{-5, -6}, 1}}};

}  // namespace

Ladder::Ladder(App& app) : Group(app.engine) {
    x = 30;
    xScale = -1;
    addImage("images/cats_shadow.png", {100, 26}, {-24, 310})->xScale = -1;
    addImage("images/cat-basket.png", {41, 43}, {20, 280})->xScale = -1;

    ladderHolder_ = add<SpineCharacter>(app, POSE_HOLDING_LADDER);
    ladderHolder_->setGender(opposite(ladderHolder_->gender()));
    ladderHolder_->dressInWorkingClothes();
    ladderHolder_->setScale(0.4);
    ladderHolder_->y = 310;
    coughtCats_ = addGroup({24, 265});

    // Its y axis runs along the rails. The picture has the lean painted in, so it is turned back.
    const auto ladderDirectionGroup = addGroup({-30, 320});
    ladderDirectionGroup->rotation = -lean;
    climber = ladderDirectionGroup->add<Climber>(app);
    const auto ladder = ladderDirectionGroup->addImage("images/cat-ladder.png", {70, 273});
    ladder->anchor.y = 1;
    ladder->xScale = -1;
    ladder->rotation = lean;
}

void Ladder::follow(std::optional<Point> finger) {
    const double step = finger ? std::clamp(followShare * (finger->x - x), -longestStep, longestStep) : 0;
    ladderHolder_->setPose(std::abs(step) > shortestWalkingStep ? POSE_MOVING_LADDER : POSE_HOLDING_LADDER);
    x = std::clamp(x + step, leftmostX, rightmostX);
}

void Ladder::putInBasket(const std::string& colour) {
    const BasketSeat& seat = basketSeats.at(coughtCats_->numChildren());
    const auto head =
        coughtCats_->addImage("images/spine/cat/" + colour + "/cat-head.png", {20, 20}, seat.offset);
    head->xScale = seat.xScale;
    head->toBack();
}

void Ladder::update(double dt) {
    climber->update(dt);
    ladderHolder_->update(dt);
}

}  // namespace ashvolo::cat
