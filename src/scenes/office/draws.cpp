#include "scenes/office/draws.hpp"

namespace ashvolo::office {
namespace {

/// After so many missions the dispatcher is alone, so that every player finds the desk.
constexpr int dispatchersTurn = 3;
/// Beyond so many, either of the two is sometimes out.
constexpr int beginnersMissions = 10;

}  // namespace

Cast drawCast(Random& random, std::int64_t solvedMinigames) {
    if (solvedMinigames <= beginnersMissions)
        return {.hero = solvedMinigames != dispatchersTurn, .dispatcher = true};
    const bool hero = !random.oneIn(5);
    return {.hero = hero, .dispatcher = !hero || !random.oneIn(5)};
}

const Accident& getNextMinigame(Random& random, const std::optional<std::string>& lastMinigame) {
    while (true) {
        const Accident& accident = random.pick(constants::accidents);
        if (accident.minigame && accident.minigame != lastMinigame) return accident;
    }
}

Route drawRoute(Random& random) {
    const auto rollsBelow = [&random](int limit) { return random.integer(1, 100) < limit; };
    const bool pole = rollsBelow(50);
    return {.pole = pole, .garage = (pole && rollsBelow(25)) || rollsBelow(50)};
}

}  // namespace ashvolo::office
