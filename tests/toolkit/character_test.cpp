/*
 * Checks the jointed figure by what it shows: the images of its parts and the name of its current
 * animation. The fixture puts one hero into the mission scene; parts() lists its images and
 * watch() plays it forward and notes each change of animation. Tests compare such lists before and
 * after a change of outfit or pose.
 */
#include <set>

#include "core/constants.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

class Character : public ToolkitTest {
protected:
    std::vector<std::string> parts() {
        // A step of no time applies a new skin or pose without moving the animation on.
        hero->update(0);
        std::vector<std::string> names;
        for (const SeenNode& part : game.findImages("images/spine/")) names.push_back(part.image);
        return names;
    }

    /// The animations that start in the next seconds.
    std::vector<std::string> watch(double seconds) {
        // Starts with the animation that is current before any step, so a change that takes effect
        // at the next step shows up as a second entry.
        std::vector<std::string> seen{hero->state.currentName()};
        for (double time = 0; time < seconds; time += stepSeconds) {
            hero->update(stepSeconds);
            // Only a change of name counts; an animation that repeats is listed once.
            if (hero->state.currentName() != seen.back()) seen.push_back(hero->state.currentName());
        }
        return seen;
    }

    Handle<SpineCharacter> hero = mission->add<SpineCharacter>(app);
};

TEST_F(Character, EveryOutfitIsWholeAndLooksLikeNoOther) {
    const size_t wholeFigure = parts().size();
    // Shared by both genders, so a girl's outfit that looks like a boy's fails too.
    std::set<std::vector<std::string>> looks;
    for (const Gender gender : {Gender::boy, Gender::girl}) {
        hero->setGender(gender);
        for (const WardrobeItem& suit : constants::suitsOf(gender)) {
            for (const WardrobeItem& helmet : constants::helmetsOf(gender)) {
                hero->setSkin(suit.skin, helmet.skin);
                const auto look = parts();
                ASSERT_GE(look.size(), wholeFigure) << hero->skeleton->skinName();
                ASSERT_TRUE(looks.insert(look).second) << hero->skeleton->skinName();
            }
        }
    }
}

TEST_F(Character, EveryPartOfEverySkinHasItsPicture) {
    for (const auto& [rig, folder] : {std::pair{"ashvolo", "images/spine/"}, {"cat", "images/spine/cat/"}})
        for (const auto& skin : loadSkeleton(app, fmt::format("spine/{}.json", rig))->skins)
            for (const auto& [key, attachment] : skin->attachments)
                EXPECT_TRUE(app.engine.textures.canLoad(folder + attachment->image + ".png"))
                    << attachment->image;
}

TEST_F(Character, AChangeOfSkinLeavesNoPartOfTheOldOne) {
    for (const char* kid : kidSkins) {
        hero->dressCasually();
        hero->skeleton->setSkin(kid);
        // The skin's look when put on over casual clothes; the same skin put on over a suit and
        // helmet must give the same list, or something of them has stayed.
        const auto plain = parts();
        hero->setSkin("l4-1", "l4-red");
        hero->skeleton->setSkin(kid);
        EXPECT_EQ(parts(), plain) << kid;
    }
}

TEST_F(Character, AnUnknownSavedOutfitStillGivesAWholeFigure) {
    const auto everyday = parts();
    hero->setSkin("no-such-suit", "no-such-helmet");
    EXPECT_EQ(parts(), everyday);
}

TEST_F(Character, PosesQueueAndEndAPlaylist) {
    hero->playAnimations({"idle", "idle-open-smile", "idle-wave"});
    // The answer is false while the playlist runs, and its three animations still play to their
    // end, in order, before the figure is back at idle.
    EXPECT_FALSE(hero->setPose(POSE_IDLE));
    EXPECT_THAT(watch(7), testing::ElementsAre("idle", "idle-open-smile", "idle-wave", "idle"));
    EXPECT_TRUE(hero->setPose(POSE_WALKING));
    // The walk was accepted, yet "idle" is still current when watch() first looks: without
    // Start::now the change waits for an update. Below, Start::now shows the new name with no
    // update between.
    EXPECT_THAT(watch(7), testing::ElementsAre("idle", POSE_WALKING));

    hero->setGender(Gender::girl);
    hero->setPose(POSE_IDLE, Start::now);
    EXPECT_EQ(hero->state.currentName(), "idle-girl-kid");
}

}  // namespace
}  // namespace ashvolo
