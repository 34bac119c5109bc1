/*
 * Simulates a stream of particles in the emitter's own coordinates. A frame listener set up by the
 * constructor calls step(), which moves the particles in flight, drops the expired ones and then
 * emits those that have fallen due. Each Flight keeps the looks drawn for its birth and death, and
 * particles() blends them by age when asked.
 */
#include "platform/display/emitter.hpp"

#include "platform/display/painter.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

Point direction(double degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

// `parameters` is declared before the members that read it, and must stay so. The rate is fixed
// here: 100 particles living 2 seconds give 50 per second, whatever is changed later. The lower
// bound on the lifespan avoids a division by zero.
Emitter::Emitter(Engine& engine, EmitterParameters initial)
    : Node(engine),
      parameters(std::move(initial)),
      texture_(engine.textures.load(parameters.textureFileName)),
      random_(engine.random.bits()),
      particlesPerSecond_(parameters.maxParticles / std::max(parameters.particleLifespan, stepSeconds)) {
    onFrame([this] { step(); });
}

void Emitter::start() {
    isEmitting_ = true;
    emittingFor_ = 0;
}

void Emitter::step() {
    for (Flight& flight : flights_) move(flight, stepSeconds);
    // Erasing keeps the order, so the oldest stay first. It follows the moves, so each flight left
    // has an age below its lifespan.
    std::erase_if(flights_, [](const Flight& flight) { return flight.age >= flight.lifespan; });
    if (!isEmitting_) return;

    // Each particle starts as old as it would be by now, so that a fast stream has no gaps.
    for (owed_ += particlesPerSecond_ * stepSeconds; owed_ >= 1; --owed_)
        if (std::ssize(flights_) < parameters.maxParticles) emit((owed_ - 1) / particlesPerSecond_);
    emittingFor_ += stepSeconds;
    // A duration of 0 still emits for one step, as the check comes after it.
    if (parameters.duration >= 0 && emittingFor_ >= parameters.duration) stop();
}

// With 2.5 particles owed at 50 per second, step() passes ages of 0.03 and 0.01 seconds and
// carries 0.5 over. Particles that find the emitter full are dropped, not postponed.
void Emitter::emit(double age) {
    const auto vary = [this](double base, double variance) { return base + variance * random_.real(-1, 1); };
    const auto varyColor = [&](const Color& base, const Color& variance) {
        const auto channel = [&](double Color::*of) {
            return std::clamp(vary(base.*of, variance.*of), 0.0, 1.0);
        };
        return Color{channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
    };

    const EmitterParameters& p = parameters;
    Flight flight;
    flight.lifespan = vary(p.particleLifespan, p.particleLifespanVariance);
    // Skips a particle that would already be dead. As `age` is not negative, this also keeps out
    // lifespans of zero or less, by which move() and particles() would divide.
    if (flight.lifespan <= age) return;

    flight.from = {{vary(0, p.sourcePositionVariance.x), vary(0, p.sourcePositionVariance.y)},
                   std::max(0.0, vary(p.startParticleSize, p.startParticleSizeVariance)),
                   vary(p.rotationStart, p.rotationStartVariance),
                   varyColor(p.startColor, p.startColorVariance)};
    flight.to = {{},
                 std::max(0.0, vary(p.finishParticleSize, p.finishParticleSizeVariance)),
                 vary(p.rotationEnd, p.rotationEndVariance),
                 varyColor(p.finishColor, p.finishColorVariance)};
    flight.angle = vary(p.angle, p.angleVariance);
    flight.velocity = direction(flight.angle) * vary(p.speed, p.speedVariance);
    flight.radialAcceleration = vary(p.radialAcceleration, p.radialAccelVariance);
    flight.tangentialAcceleration = vary(p.tangentialAcceleration, p.tangentialAccelVariance);
    flight.turnRate = vary(p.rotatePerSecond, p.rotatePerSecondVariance);
    flight.startRadius = vary(p.maxRadius, p.maxRadiusVariance);
    flight.endRadius = vary(p.minRadius, p.minRadiusVariance);
    // Brings the new particle from age 0 to `age`, along the same path as those already flying.
    move(flight, age);
    flights_.push_back(flight);
}

void Emitter::move(Flight& flight, double dt) const {
    flight.age += dt;
    Point& position = flight.from.position;
    // The type and the gravity are read from the current parameters, so changing them also affects
    // particles in flight.
    if (parameters.emitterType == EmitterParameters::Type::radial) {
        // The position follows from the age alone, not from the previous position. From radius 100
        // to 20, a quarter of the way through life gives 80.
        const double radius = std::lerp(flight.startRadius, flight.endRadius, flight.age / flight.lifespan);
        position = direction(flight.angle + flight.turnRate * flight.age) * radius;
        return;
    }

    Point acceleration = parameters.gravity;
    // At the emitter's origin there is no outward direction, and normalising would divide by zero.
    if ((flight.radialAcceleration != 0 || flight.tangentialAcceleration != 0) && position != Point{}) {
        const Point outwards = position * (1 / position.length());
        acceleration = acceleration + outwards * flight.radialAcceleration +
                       Point{-outwards.y, outwards.x} * flight.tangentialAcceleration;
    }
    // The velocity changes first and the new one moves the particle: from rest, an acceleration of
    // 100 over 0.1 seconds gives a speed of 10 and a move of 1.
    flight.velocity = flight.velocity + acceleration * dt;
    position = position + flight.velocity * dt;
}

std::vector<Emitter::Particle> Emitter::particles() const {
    std::vector<Particle> particles;
    particles.reserve(flights_.size());
    for (const Flight& flight : flights_) {
        // `share` is the part of life that has passed: a size going from 10 to 30 is 15 after a
        // quarter. The position is not mixed, since move() keeps it current.
        const auto mix = [share = flight.age / flight.lifespan](double a, double b) {
            return a + (b - a) * share;
        };
        const Particle &from = flight.from, &to = flight.to;
        particles.push_back({from.position, mix(from.size, to.size), mix(from.rotation, to.rotation),
                             Color{mix(from.color.r, to.color.r), mix(from.color.g, to.color.g),
                                   mix(from.color.b, to.color.b), mix(from.color.a, to.color.a)}});
    }
    return particles;
}

void Emitter::paint(Painter& painter) const {
    painter.paint(*this);
}

}  // namespace ashvolo
