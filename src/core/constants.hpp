// The catalogue: the game's fixed content, and which wardrobe items the player has bought.
#pragma once

#include <array>

#include "core/session.hpp"
#include "platform/geometry.hpp"

namespace ashvolo {

class App;

struct Tool {
    std::string name;
    double width = 0, height = 0;

    Size size() const { return {width, height}; }
    /// The path of its picture.
    std::string picture() const;
};

/// The first row of a wardrobe list is the default piece and has only a skin.
struct WardrobeItem {
    std::string id{};
    std::string skin{};
    std::string image{};  ///< Under the image folder.
    int price = 0;
};

struct Accident {
    std::string accident;
    /// The scene of its mission; absent for an accident that only the dispatch desk knows.
    std::optional<std::string> minigame;
    std::string sound;
    std::vector<std::string> slots;  ///< The names of the tools that the dispatcher must send.

    /// The path of its picture.
    std::string picture() const;
};

namespace constants {

/// For days 1 to 7 of the cycle.
inline constexpr std::array dailyRewardCoins{1, 3, 5, 7, 10, 15, 20};

/// The screens' names in the analytics.
namespace screens {
inline constexpr const char *menu = "menu", *office = "office", *wardrobe = "wardrobe", *pole = "pole",
                            *dispatcher = "dispatcher", *garage = "garage", *house = "house",
                            *kitchen = "kitchen", *livingroom = "livingroom", *boat = "boat", *cat = "cat";
}

inline constexpr const char* trackingId = "UA-00000000-0";

extern const std::vector<Tool> tools;
/// So many of the first tools can be carried; the pole and the garage draw theirs from these.
inline constexpr int handTools = 9;
extern const std::vector<WardrobeItem> boyHelmets, girlHelmets, boySuits, girlSuits;
extern const std::vector<Accident> accidents;

const std::vector<WardrobeItem>& helmetsOf(Gender gender);
const std::vector<WardrobeItem>& suitsOf(Gender gender);
/// Throws std::out_of_range for a name that is no tool's.
const Tool& toolNamed(std::string_view name);
/// The accident that a scene plays, or null.
const Accident* getMinigame(std::string_view sceneName);

bool isItemUnlocked(const Session& session, std::string_view id);
/// Saves the record unless the item was unlocked before. Take the price from `coins` first, and that one
/// save holds the whole purchase.
void unlockItem(App& app, const std::string& id);
/// Whether the saved outfit differs from a new player's.
bool didSelectClothes(const Session& session);

}  // namespace constants
}  // namespace ashvolo
