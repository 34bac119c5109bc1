// Players for the tests and the bench. Each sees only what is on the screen and acts only by touch, and
// picks its scene up in whatever state it finds it.
#pragma once

#include "simulator/driver.hpp"

namespace ashvolo::players {

/// The scenes that have a player, in the order in which a child meets them.
inline constexpr std::array gameScenes{"menu",
                                       "wardrobe",
                                       "office",
                                       "poleMinigame",
                                       "garageMinigame",
                                       "houseMinigame",
                                       "catMinigame",
                                       "boatIntro",
                                       "boatMinigame",
                                       "kitchenMinigame",
                                       "livingroomMinigame",
                                       "dispatcherMinigame"};

/// Plays the current scene until its goal is reached: a mission until its popup opens, any other scene
/// until it has led on to the next. False when that does not happen in reasonable time.
bool playScene(Driver& game);

bool isMissionComplete(Driver& game);
/// Presses the complete popup's tick when it comes, and waits for the hub.
bool collectReward(Driver& game);

/// Taps the topmost picture whose name holds `namePart`; false when none shows.
bool tapImage(Driver& game, std::string_view namePart);
/// The pictures of the catalogue's tools, in drawing order.
std::vector<SeenNode> findTools(Driver& game);
/// Waits out `limit`, unless the scene changes first.
void waitForNextScene(Driver& game, Duration limit);

/// Lets the player take `turn` after turn until the scene's goal is reached. Each turn is followed by a step.
bool playUntilDone(Driver& game, const std::function<void()>& turn, Duration limit = 10min);

/// Plays a mission that is steered by one finger, which is held where `choose` says and lifted when it says
/// nothing.
bool playByHolding(Driver& game, const std::function<std::optional<Point>()>& choose);

// One for each scene, and a row for it in players.cpp.

bool playHouse(Driver& game);

bool playCat(Driver& game);

bool playBoatIntro(Driver& game);
bool playBoat(Driver& game);

bool playKitchen(Driver& game);

bool playLivingroom(Driver& game);

bool playDispatcher(Driver& game);

bool playMenu(Driver& game);
bool playWardrobe(Driver& game);
bool playOffice(Driver& game);
bool playPole(Driver& game);
bool playGarage(Driver& game);

}  // namespace ashvolo::players
