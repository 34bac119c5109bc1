// What is left to chance on each visit to the hub: who is in, what has happened, and the way there.
#pragma once

#include "core/app.hpp"
#include "core/constants.hpp"

namespace ashvolo::office {

/// At least one of the two.
struct Cast {
    bool hero = false, dispatcher = false;
};

/// The passages between the hub and the mission; with neither, the mission comes at once.
struct Route {
    bool pole = false, garage = false;
};

Cast drawCast(Random& random, std::int64_t solvedMinigames);
/// An accident that has a mission, and another mission than the last.
const Accident& getNextMinigame(Random& random, const std::optional<std::string>& lastMinigame);
Route drawRoute(Random& random);

}  // namespace ashvolo::office
