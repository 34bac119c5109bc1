/*
 * Checks that the game's tables agree with each other and with its resources, so a new row with a
 * missing picture, sound or tool fails here and not in play. The lookups are tested on known,
 * unknown and empty names.
 */
#include "core/constants.hpp"
#include "core/common.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Catalogue, EveryRowHasItsPicturesSoundAndTools) {
    TestGame game;
    const auto expectPicture = [&](const std::string& path) {
        EXPECT_TRUE(game.engine().textures.canLoad(path)) << path;
    };

    for (const Tool& tool : constants::tools) expectPicture(tool.picture());
    for (const Accident& accident : constants::accidents) {
        expectPicture(accident.picture());
        EXPECT_TRUE(game.app().sounds.sounds_def.contains(accident.sound)) << accident.sound;
        for (const std::string& tool : accident.slots) EXPECT_NO_THROW(constants::toolNamed(tool));
    }
    for (const Gender gender : {Gender::boy, Gender::girl}) {
        for (const auto& list : {constants::helmetsOf(gender), constants::suitsOf(gender)}) {
            // Rows 1 and 2 must both cost nothing; row 0 is left out here and in the picture check
            // below.
            EXPECT_EQ(list.at(1).price + list.at(2).price, 0) << "a new player must be able to dress";
            for (const WardrobeItem& item : std::span(list).subspan(1))
                expectPicture(common::imagePath(item.image));
        }
    }
}

TEST(Catalogue, FindsAnAccidentByItsScene) {
    EXPECT_EQ(constants::getMinigame("boatIntro")->accident, "flood");
    // A scene without an accident gives a null pointer, so callers must test the result before
    // using it.
    EXPECT_EQ(constants::getMinigame("office"), nullptr);
    EXPECT_EQ(constants::getMinigame(""), nullptr);
}

TEST(Catalogue, KnowsANewPlayersOutfit) {
    Session session = newSession(0, true);
    EXPECT_FALSE(constants::didSelectClothes(session));
    // For this session the helmet alone is enough to count as dressed.
    session.boyHelmet = "l1-blue";
    EXPECT_TRUE(constants::didSelectClothes(session));
}

}  // namespace
}  // namespace ashvolo
