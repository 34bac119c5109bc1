/*
 * Builds four beams and cuts them down: each chop leaves a mark and throws chips, and the third
 * starts the fall. A falling beam loses its body first, then sinks as a whole and is removed
 * before its callback runs. Beams keeps handles to the three over the table and counts those that
 * still lead to a beam.
 */
#include "minigames/kitchen/beams.hpp"

#include <fmt/core.h>

#include "platform/engine.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr int chopsToFell = 3;
constexpr double pictureHeight = 39, bodyThickness = 5;

constexpr Beam::Record strayBeam{"images/kitchen-beam1.png", 267, {20, 250}, 30, 120, -30};
constexpr Beam::Record tableBeams[]{
    {"images/kitchen-beam2.png", 268, {350, 200}, -38, 210, 15},
    {"images/kitchen-beam4.png", 266, {475, 200}, -60, 190, 20},
    {"images/kitchen-beam3.png", 275, {420, 200}, 50, 190, -30},
};

}  // namespace

Beam::Beam(Engine& engine, const Record& record, Callback onFallen)
    : Group(engine),
      onFallen_(std::move(onFallen)),
      picture_(addImage(record.picture, {record.width, pictureHeight}, record.place)) {
    picture_->rotation = record.rotation;
    // The body belongs to the picture and so lies at its angle. Whatever touches it meets the
    // picture and finds the Beam as its parent, as Axe::onMeet() does.
    picture_->addBody({.type = BodyType::fixed,
                       .shape = BoxShape{{record.bodyLength, bodyThickness}, {record.bodyCentre, 0}}});
}

Point Beam::closestPointOnAxis(Point point) const {
    // In the picture's own coordinates the axis is y = 0, so dropping y gives the nearest point.
    // It is not limited to the ends of the beam.
    return picture_->toStage({picture_->toLocal(point).x, 0});
}

void Beam::addWoodChop(Point at) {
    for (int chips = engine.random.integer(4, 7); chips > 0; --chips) throwChip(at);
    // The count also picks the mark's picture, 1 to 3. Another chop on a falling beam would go
    // past 3 and start fall() again, so callers check isFalling() first.
    addImage(fmt::format("images/kitchen-chop{}.png", ++cutCount_), {22, 21}, at)->rotation = -90;
    if (isFalling()) fall();
}

bool Beam::isFalling() const {
    return cutCount_ >= chopsToFell;
}

void Beam::throwChip(Point from) {
    Random& random = engine.random;
    // Beside the beam, not in it, so that the chips of the last chop do not sink with it.
    const auto chip = parent()->addImage("images/kitchen-chop-particle.png", {25, 25}, from);
    const Duration third = Duration(random.integer(1200, 1700)) * 0.333;
    const Point top = from + Point{random.integer(-50, 50), -random.integer(50, 100)};
    const TweenTarget rise{.x = top.x, .y = top.y, .rotation = random.integer(-380, 360)};
    // The chip ends 50 below its peak and a fifth of the way back: from a start at x 300 and a
    // peak at 340, it fades out at 332.
    const TweenTarget drop{
        .x = std::lerp(top.x, from.x, 0.2), .y = top.y + 50, .rotation = random.integer(30, 60), .alpha = 0};
    chip->tween(rise, 2 * third, easing::outSine);
    chip->tween(drop, third, easing::inSine).delay(third).then([chip] { chip->remove(); });
}

void Beam::fall() {
    picture_->removeBody();
    picture_->tween({.rotation = 0}, 400ms, easing::inSine);
    // Moves the group, so that the chop marks sink along with the picture.
    tween({.y = 300}, 750ms, easing::inSine).then([this] {
        remove();
        onFallen_();
    });
}

Beams::Beams(Engine& engine, const Callback& onBeamFallen) : Group(engine) {
    add<Beam>(strayBeam, onBeamFallen);
    // The stray beam is left out of this list: felling it runs the callback but does not change
    // overTheTable().
    for (const Beam::Record& record : tableBeams) overTheTable_.push_back(add<Beam>(record, onBeamFallen));
}

int Beams::overTheTable() const {
    return static_cast<int>(
        std::ranges::count_if(overTheTable_, [](const auto& beam) { return beam.get(); }));
}

}  // namespace ashvolo::kitchen
