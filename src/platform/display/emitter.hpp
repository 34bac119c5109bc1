// A particle emitter. Its particles live in its own coordinates, so they move with it.
#pragma once

#include "platform/display/drawable.hpp"
#include "platform/random.hpp"

namespace ashvolo {

/// The parameters of a ".pex" file. Times are seconds; angles are degrees, clockwise from the x axis.
/// A particle's value is the base plus up to the variance either way.
struct EmitterParameters {
    enum class Type { gravity, radial };

    std::string textureFileName;
    Blend blend = Blend::normal;
    Type emitterType = Type::gravity;
    int maxParticles = 0;
    double duration = -1;  ///< Negative: until stopped.
    double particleLifespan = 1, particleLifespanVariance = 0;
    Point sourcePositionVariance;
    double angle = 0, angleVariance = 0;
    double startParticleSize = 0, startParticleSizeVariance = 0;
    double finishParticleSize = 0, finishParticleSizeVariance = 0;
    double rotationStart = 0, rotationStartVariance = 0;
    double rotationEnd = 0, rotationEndVariance = 0;
    Color startColor, startColorVariance = colors::clear;
    Color finishColor, finishColorVariance = colors::clear;

    // Of the gravity type.
    double speed = 0, speedVariance = 0;
    Point gravity;
    double radialAcceleration = 0, radialAccelVariance = 0;
    double tangentialAcceleration = 0, tangentialAccelVariance = 0;

    // Of the radial type.
    double maxRadius = 0, maxRadiusVariance = 0;
    double minRadius = 0, minRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

/// Emits from the moment it is made, at the rate that keeps `maxParticles` alive at its first lifespan.
class Emitter : public Node {
public:
    struct Particle {
        Point position;
        double size = 0, rotation = 0;
        Color color;
    };

    Emitter(Engine& engine, EmitterParameters parameters);

    /// May be changed while it runs; new particles follow.
    EmitterParameters parameters;

    void start();
    /// The particles in flight live on.
    void stop() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    /// Oldest first.
    std::vector<Particle> particles() const;

    std::optional<Rect> localBounds() const override { return {}; }
    void paint(Painter& painter) const override;

private:
    struct Flight {
        Particle from, to;  ///< Its looks at birth and at death; `from.position` is where it is now.
        double age = 0, lifespan = 0;
        Point velocity;
        double radialAcceleration = 0, tangentialAcceleration = 0;
        double angle = 0, turnRate = 0, startRadius = 0, endRadius = 0;
    };

    void step();
    void emit(double age);
    void move(Flight& flight, double dt) const;

    std::shared_ptr<const Texture> texture_;
    Random random_;
    std::vector<Flight> flights_;
    double particlesPerSecond_;
    double owed_ = 0, emittingFor_ = 0;
    bool isEmitting_ = true;
};

}  // namespace ashvolo
