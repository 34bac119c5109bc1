/*
 * Poses the bell from still pictures and, while it rings, moves them on each step of a repeating
 * timer, whose handle is also the record of whether it rings.
 */
#include "toolkit/bell.hpp"

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr double swingDegrees = 14, swingsPerSecond = 10;

}  // namespace

Bell::Bell(Engine& engine) : Group(engine) {
    const auto addPart = [this](const File& file, Size size, Point position, Point anchor) {
        const auto part = addImage(file, size, position);
        part->anchor = anchor;
        return part;
    };
    addImage("images/office-alarmbox.png", {76, 28});
    gongs_ = {addPart("images/office-bell.png", {48, 49}, {-25, -23}, {0.45, 0.45}),
              addPart("images/office-bell.png", {48, 49}, {22, -23}, {0.45, 0.45})};
    leftRing_ = addPart("images/office-ring-left.png", {23, 22}, {-35, 3}, {0.68, 0.63});
    rightRing_ = addPart("images/office-ring-right.png", {23, 22}, {30, 3}, {0.09, 0.63});
}

void Bell::startRinging() {
    if (isRinging()) return;
    shake();
    ringing_ = every(stepDuration, [this] { shake(); });
}

void Bell::stopRinging() {
    if (!isRinging()) return;
    ringing_.cancel();
    leftRing_->rotation = rightRing_->rotation = 0;
    for (const auto& gong : gongs_) gong->anchor = {0.5, 0.5};
}

void Bell::shake() {
    // The swing follows the engine's clock rather than a count of steps, so a late step does not
    // slow it. Sine and cosine keep the rings a quarter swing apart: when the left is upright, the
    // right is at its full 14 degrees.
    const double phase = 2 * std::numbers::pi * swingsPerSecond * toSeconds(engine.now());
    leftRing_->rotation = swingDegrees * std::sin(phase);
    rightRing_->rotation = swingDegrees * std::cos(phase);

    // The sine of 20 radians is about 0.913, so each anchor coordinate falls between 0.40 and
    // 0.51.
    const auto jitter = [this] { return std::sin(20) * (0.5 + 0.02 * engine.random.integer(-3, 3)); };
    for (const auto& gong : gongs_) gong->anchor = {jitter(), jitter()};
}

}  // namespace ashvolo
