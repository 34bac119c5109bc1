/*
 * Keeps the kitchen's burning spots, from lighting to removal, and the sounds that go with them. A
 * fire's size follows from its fireState, which update turns into growth or shrinkage through
 * burn, frame by frame. A fire that has shrunk away leaves through putOut; smother takes a shorter
 * way there, through a tween. Either way the owner hears of it through onFireOut_.
 */
#include "minigames/kitchen/fires.hpp"

#include "toolkit/particles.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr double growthPerSecond = 0.2, shrinkPerSecond = 0.1;
constexpr double largestSize = 1.3, lastEmber = 0.01;
constexpr double curtainsForFullCrackle = 3;
constexpr Duration soundFade = 500ms;

struct FuelTraits {
    double initialSize;
    BoxShape body;
};

/// In the order of `Fuel`.
constexpr std::array<FuelTraits, 3> fuels{{
    {0.5, {{20, 20}, {0, -10}}},
    {0.7, {{20, 20}, {0, -20}}},
    {0.8, {{40, 40}, {0, -20}}},
}};

const FuelTraits& traitsOf(Fuel fuel) {
    return fuels[static_cast<size_t>(fuel)];
}

}  // namespace

Blaze::Blaze(Engine& engine, Fuel fuel, Point place) : Fire(engine), fuel(fuel) {
    moveTo(place);
    setSize(traitsOf(fuel).initialSize);
    addBody({.type = BodyType::fixed, .shape = traitsOf(fuel).body});
}

void Blaze::burn(double dt) {
    // A settling fire closes in on its initial size at a pace set by the gap: a curtain fire at
    // 0.3 gains 0.5 - 0.3 = 0.2 per second, and less as it nears 0.5.
    double perSecond = traitsOf(fuel).initialSize - currentSize();
    if (fireState == FireState::growing) perSecond = growthPerSecond;
    if (fireState == FireState::shrinking) perSecond = -shrinkPerSecond;
    setSize(std::clamp(currentSize() + perSecond * dt, 0.0, largestSize));
}

bool Blaze::isOut() const {
    return fireState == FireState::shrinking && currentSize() <= lastEmber;
}

Fires::Fires(App& app, Callback onFireOut)
    : Group(app.engine),
      app_(app),
      onFireOut_(std::move(onFireOut)),
      crackle_(app.sounds),
      sizzle_(app.sounds) {}

void Fires::light(Fuel fuel, Point place) {
    // Counted before the new blaze joins the list, so the first curtain starts the loop and later
    // ones don't start it again.
    if (fuel == Fuel::curtain && count(fuel) == 0) crackle_.start("fire");
    if (fuel == Fuel::pan) sizzle_.start("firePan", 1);
    blazes_.push_back(add<Blaze>(fuel, place));
}

void Fires::update(double dt) {
    // Goes over a copy, since putOut erases from blazes_ on the way.
    for (const auto& blaze : std::vector(blazes_)) {
        blaze->burn(dt);
        if (!blaze->isOut()) continue;
        putOut(*blaze);
        adjustFireSound();
    }
}

int Fires::count(Fuel fuel) const {
    return static_cast<int>(std::ranges::count(blazes_, fuel, [](const auto& blaze) { return blaze->fuel; }));
}

void Fires::pourWaterOn(Blaze& blaze) {
    if (blaze.fuel == Fuel::curtain) {
        blaze.fireState = FireState::shrinking;
        return;
    }
    blaze.fireState = FireState::growing;
    app_.sounds.play_sound("fireEscalate");
    particles::spawnSparks("fire-particle.png", *this, {blaze.x, blaze.y - 10}, {12, 7});
}

void Fires::smother(Blaze& panFire) {
    app_.sounds.play_sound("rag");
    sizzle_.fadeOut(soundFade);
    // Until the tween ends the fire stays in blazes_ and still counts as burning.
    panFire.tween({.scale = lastEmber}, 500ms).then([this, &panFire] { putOut(panFire); });
}

void Fires::putOut(Blaze& blaze) {
    // Off the list before the callback, so that a count taken there no longer includes this fire.
    std::erase(blazes_, Handle(blaze));
    blaze.remove();
    onFireOut_();
}

void Fires::adjustFireSound() {
    // One curtain gives a volume of 1/3 and three give 1; four would give 1.33 but are capped at
    // 1.
    if (const int curtains = count(Fuel::curtain); curtains > 0)
        crackle_.fade(std::min(1.0, curtains / curtainsForFullCrackle), soundFade);
    else
        crackle_.fadeOut(soundFade);
}

}  // namespace ashvolo::kitchen
