#include "minigames/house/stream.hpp"

#include "core/common.hpp"
#include "minigames/house/fires.hpp"
#include "toolkit/pex.hpp"

namespace ashvolo::house {
namespace {

constexpr double flattestAngle = -15, steepestAngle = -100;
constexpr Point nozzleRest{110, 275}, nozzleSwing{-10, -13};
/// The hose points this far above its target, because the water falls.
constexpr Point aimLift{0, -100};

// particle/fountain.pex is fitted to these, so that the drops fly where the probes do.
constexpr double longestLifespan = 1.5, largestDrop = 5;
constexpr double leastSpeed = 10, speedRange = 450;
constexpr double impulsePerSpeed = 0.006, shotSecondsPerSpeed = 1.0 / 3000;
/// A shot on every ninth step. On every tenth, a fire would grow back as fast as the water shrinks it.
constexpr double longestShotPause = 8.5 * stepSeconds;

constexpr double dieDownPerStep = 0.9;

}  // namespace

Stream::Stream(Engine& engine) : Group(engine) {
    // Drawn as one layer, the drops merge into a jet that the house shows through evenly.
    snapshot_ = add<Snapshot>(engine.screen.size());
    snapshot_->moveTo(Screen::center);
    snapshot_->alpha = 0.8;
    const auto onStage = snapshot_->addGroup(Screen::center * -1);
    emitter_ = onStage->add<Emitter>(pex::load(engine, "particle/fountain.pex", "particle/water2.png"));
    emitter_->moveTo(nozzleRest);

    for (auto& probe : probes_) {
        probe = addGroup(nozzleRest);
        probe->addBody(
            {.shape = CircleShape{.radius = 15},
             .density = 1.25,
             .friction = 0.2,
             .bounce = 0,
             .isSensor = true,
             .filter = {.category = Fires::collisionBit, .mask = Fires::collisionBit, .group = -2}});
    }
}

void Stream::positionHose(Point target) {
    const Point aim = target + aimLift;
    const double angle = std::clamp(common::vectorAngle(nozzle(), aim), steepestAngle, flattestAngle);
    const double reach = std::min(distance(nozzle(), aim) / engine.screen.height(), 1.0);

    EmitterParameters& water = emitter_->parameters;
    water.angle = water.rotationStart = angle;
    water.rotationEnd = angle + 60;
    water.particleLifespan = longestLifespan * reach;
    water.startParticleSize = largestDrop * reach;
    water.speed = leastSpeed + speedRange * reach;

    const double steepness = (angle - flattestAngle) / (steepestAngle - flattestAngle);
    emitter_->moveTo(nozzleRest + nozzleSwing * steepness);
}

void Stream::dieDown() {
    emitter_->parameters.speed *= dieDownPerStep;
    emitter_->parameters.particleLifespan *= dieDownPerStep;
}

void Stream::tick(double dt) {
    snapshot_->invalidate();
    spawnTime_ += dt;
    if (spawnTime_ > std::min(emitter_->parameters.speed * shotSecondsPerSpeed, longestShotPause))
        shootProbe();
}

void Stream::shootProbe() {
    Node& probe = *probes_[waterIdx_];
    waterIdx_ = (waterIdx_ + 1) % probes_.size();
    spawnTime_ = 0;

    const Point direction{std::cos(toRadians(angle())), std::sin(toRadians(angle()))};
    probe.moveTo(nozzle());
    probe.body().setVelocity({});
    probe.body().applyImpulse(direction * (emitter_->parameters.speed * impulsePerSpeed));
}

}  // namespace ashvolo::house
