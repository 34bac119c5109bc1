/*
 * Holds the game's fixed tables of tools, wardrobe pieces and accidents, and answers lookups in
 * them. The four wardrobe lists are built at start-up from two price tables that both genders
 * share. What the player owns is kept apart, in the session's list of unlocked ids, which
 * unlockItem extends and saves. The lookups hand out references and pointers into the constant
 * tables, so these stay valid while the program runs.
 */
#include "core/constants.hpp"

#include "core/common.hpp"

namespace ashvolo {

std::string Tool::picture() const {
    return common::imagePath(name + ".png");
}

std::string Accident::picture() const {
    return common::imagePath("sos-" + accident + ".png");
}

namespace constants {
namespace {

struct Offer {
    const char* skin;
    int price;
};

// The first two of each are free: a new player cannot leave the wardrobe without a helmet and a suit.
constexpr Offer helmetOffers[]{
    {"l1-blue", 0},     {"l1-green", 0},  {"l1-yellow", 5},   {"l1-red", 10},   {"l2-red", 20},
    {"l2-green", 50},   {"l2-blue", 100}, {"l2-yellow", 100}, {"l3-blue", 250}, {"l3-red", 250},
    {"l3-yellow", 250}, {"l4-red", 500},  {"l4-yellow", 500},
};
constexpr Offer suitOffers[]{
    {"l1-1", 0},  {"l1-2", 0},   {"l1-3", 5},   {"l1-4", 10},  {"l2-1", 20},
    {"l2-2", 50}, {"l2-3", 100}, {"l2-4", 100}, {"l3-1", 250}, {"l4-1", 500},
};

// Row 0 has only the default skin, so its id and image are empty and its price is 0; the offers
// follow in table order. The gender goes into the id but not into the image: the helmet offer
// "l2-red" at 20 has the picture wardrobe/helmet-l2-red.png in either gender's list.
std::vector<WardrobeItem> wardrobeList(std::string_view piece, Gender gender, const char* defaultSkin,
                                       std::span<const Offer> offers) {
    std::vector<WardrobeItem> list{{.skin = defaultSkin}};
    for (const auto& [skin, price] : offers)
        list.push_back({.id = fmt::format("{}-{}", skin, nameOf(gender)),
                        .skin = skin,
                        .image = fmt::format("wardrobe/{}-{}.png", piece, skin),
                        .price = price});
    return list;
}

}  // namespace

// The order counts: handTools is 9, so the rows from axe to water-bucket are the ones that can be
// carried, and a row put among them would push water-bucket out.
const std::vector<Tool> tools{
    {"axe", 59, 128},
    {"aid", 83, 58},
    {"dist", 94, 106},
    {"light", 60, 75},
    {"phone", 58, 74},
    {"wrench", 69, 99},
    {"chainsaw", 150, 62},
    {"hose", 79, 92},
    {"water-bucket", 100, 100},
    {"rope", 78, 98},
    {"ladder", 38, 53},
    {"showel", 53, 206},
    {"car", 44, 30},
    {"boatIntro-boat", 223, 85},
    {"helicopter", 46, 32},
    {"truck-small", 175, 100},
};

const std::vector<WardrobeItem> boyHelmets = wardrobeList("helmet", Gender::boy, "basic", helmetOffers);
const std::vector<WardrobeItem> girlHelmets = wardrobeList("helmet", Gender::girl, "basic", helmetOffers);
const std::vector<WardrobeItem> boySuits = wardrobeList("suit", Gender::boy, "boy-basic", suitOffers);
const std::vector<WardrobeItem> girlSuits = wardrobeList("suit", Gender::girl, "girl-basic", suitOffers);

// The names in the last column must match rows of tools, since toolNamed throws for any other
// name.
const std::vector<Accident> accidents{
    {"flood", "boatIntro", "dispatcherFlood", {"boatIntro-boat", "rope"}},
    {"cat", "catMinigame", "dispatcherCat", {"ladder", "truck-small"}},
    {"fire", "houseMinigame", "dispatcherFire", {"truck-small", "hose", "ladder"}},
    {"kitchen", "kitchenMinigame", "dispatcherKitchen", {"dist", "water-bucket", "axe"}},
    {"livingroom", "livingroomMinigame", "dispatcherLivingroom", {"light", "dist"}},
    {"car", std::nullopt, "dispatcherCarAccident", {"car", "aid", "wrench"}},
    {"oil", std::nullopt, "dispatcherOil", {"showel", "water-bucket"}},
    {"mountain", std::nullopt, "dispatcherMountain", {"helicopter", "rope", "aid"}},
    {"tree", std::nullopt, "dispatcherTree", {"chainsaw", "axe"}},
    {"cave", std::nullopt, "dispatcherCave", {"light", "rope", "phone"}},
    {"earthquake", std::nullopt, "dispatcherEarthquake", {"showel", "aid", "phone"}},
};

const std::vector<WardrobeItem>& helmetsOf(Gender gender) {
    return gender == Gender::boy ? boyHelmets : girlHelmets;
}

const std::vector<WardrobeItem>& suitsOf(Gender gender) {
    return gender == Gender::boy ? boySuits : girlSuits;
}

const Tool& toolNamed(std::string_view name) {
    const auto tool = std::ranges::find(tools, name, &Tool::name);
    if (tool == tools.end()) throw std::out_of_range(fmt::format("unknown tool: {}", name));
    return *tool;
}

const Accident* getMinigame(std::string_view sceneName) {
    // An accident without a scene never matches, because an empty optional is unequal to every
    // string.
    for (const Accident& accident : accidents)
        if (accident.minigame == sceneName) return &accident;
    return nullptr;
}

bool isItemUnlocked(const Session& session, std::string_view id) {
    return common::tableContains(session.unlockedItems, id);
}

void unlockItem(App& app, const std::string& id) {
    // A repeated unlock ends here, so this function never stores an id twice.
    if (isItemUnlocked(app.session, id)) return;
    app.session.unlockedItems.push_back(id);
    app.utils.persistence.saveSession();
}

// The first rows are the defaults, so the outfit compared against is a boy in boy-basic with the
// basic helmet. Any other gender counts as a choice by itself, whatever is worn.
bool didSelectClothes(const Session& session) {
    return session.gender != Gender::boy || session.boySuit != boySuits.front().skin ||
           session.boyHelmet != boyHelmets.front().skin;
}

}  // namespace constants
}  // namespace ashvolo
