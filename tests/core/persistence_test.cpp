#include "core/constants.hpp"
#include "core/load_save.hpp"
#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Persistence, APurchaseSurvivesTheRunWhole) {
    const TemporaryDirectory documents;
    {
        TestGame game({.documents = documents.path()});
        App& app = game.app();
        app.session.coins -= 5;
        app.session.girlSuit.reset();
        constants::unlockItem(app, "l1-yellow-boy");

        app.session.coins = 99;
        constants::unlockItem(app, "l1-yellow-boy");  // Owned already, so nothing is saved.
    }
    TestGame game({.documents = documents.path()});
    const Session& session = game.app().session;
    EXPECT_EQ(session.coins, 0);
    EXPECT_FALSE(session.girlSuit);
    EXPECT_THAT(session.unlockedItems, testing::ElementsAre("l1-yellow-boy"));
    EXPECT_FALSE(constants::isItemUnlocked(session, "l1-yellow-girl"));
}

TEST(Persistence, AFailedWriteLeavesTheOldFile) {
    TestGame game;
    const Utils& utils = game.app().utils;
    const Json table = Json::parse(R"({"on": true, "list": [1, 2.5, "x"], "inner": {"a": 1}})");
    ASSERT_TRUE(utils.saveTable(table, "state.json"));

    ASSERT_TRUE(game.engine().files.makeDirectory("state.json.tmp"));
    EXPECT_FALSE(utils.saveTable(Json::object(), "state.json"));
    EXPECT_EQ(utils.loadTable("state.json"), table);
}

TEST(Persistence, ReadsResourcesOnlyWhenAsked) {
    TestGame game;
    const Utils& utils = game.app().utils;
    EXPECT_TRUE(utils.loadTable("spine/cat.json", Directory::resources));
    EXPECT_FALSE(utils.fileExists("spine/cat.json"));
    EXPECT_THROW(utils.fileExists(""), std::invalid_argument);
}

TEST(OptionStore, RevivesValuesAndDropsEmptyOnes) {
    TestDevice device;
    ASSERT_TRUE(load_save::Save(device.engine(),
                                Json::parse(R"({"a": "12", "b": "true", "c": "", "d": {"e": "x"}})")));
    EXPECT_EQ(device.engine().files.read(document("data.txt")), "a<=>12~b<=>true~c<=>~d:e<=>x~");
    EXPECT_EQ(load_save::Load(device.engine()), Json::parse(R"({"a": 12, "b": true, "d": {"e": "x"}})"));
}

TEST(OptionStore, RefusesADamagedFile) {
    TestDevice device;
    for (const char* text : {"a<=>1~~b<=>2~", "a:b~", "a<=>1~b<="}) {
        device.engine().files.write("data.txt", text);
        EXPECT_FALSE(load_save::Load(device.engine())) << text;
    }
}

}  // namespace
}  // namespace ashvolo
