/*
 * Dresses the player by tapping fixed places on the screen and checks the tick, the coins and the
 * session. walkIn chooses a gender and waits until the pieces can be tapped. A tap then puts a
 * piece on or, on a price, buys it, and the tick is there only while what is worn makes a whole
 * uniform that is owned.
 */
#include "station_game.hpp"

namespace ashvolo {
namespace {

constexpr Point helmet{190, 90}, nextHelmet{320, 90}, previousHelmet{60, 90}, helmetPrice{185, 138};
constexpr Point suit{190, 220}, nextSuit{320, 220}, suitPrice{185, 272};

void walkIn(StationGame& game, const std::string& gender) {
    game.visit("wardrobe");
    game.press("select-" + gender);
    game.wait(3300ms);
}

void tapInTurn(StationGame& game, std::initializer_list<Point> points) {
    for (const Point point : points) {
        game.tap(point);
        // 800 ms outlasts both the 400 ms until a helmet is put on and the 675 ms until it is paid
        // for, so each tap finds the one before it done.
        game.wait(800ms);
    }
}

bool canConfirm(StationGame& game) {
    return game.findImage("tick-btn").has_value();
}

TEST(Wardrobe, OnlyAWholeUniformThatIsOwnedCanBeConfirmed) {
    StationGame game;
    walkIn(game, "boy");
    EXPECT_FALSE(game.findImage("close-btn")) << "a new player must dress";
    tapInTurn(game, {helmet});
    EXPECT_FALSE(canConfirm(game));
    tapInTurn(game, {suit});
    EXPECT_TRUE(canConfirm(game));
    tapInTurn(game, {nextHelmet});
    EXPECT_FALSE(canConfirm(game));
    tapInTurn(game, {previousHelmet});
    EXPECT_TRUE(canConfirm(game));

    // The tick is still bouncing when the unpaid helmet goes on.
    game.press("tick-btn");
    game.tap(nextHelmet);
    // reaches waits its full 3 seconds here, long enough for a confirmation still under way to
    // show itself.
    EXPECT_FALSE(game.reaches("office"));
    EXPECT_EQ(game.app().session.boyHelmet, "basic");
}

TEST(Wardrobe, TheTickComesBackEvenWhileItIsStillShrinking) {
    StationGame game;
    walkIn(game, "boy");
    tapInTurn(game, {helmet, nextSuit, suitPrice});
    game.wait(1s);
    game.app().session.coins = 5;
    // The helmet is put on 400 ms after its tap, and paid for 675 ms after its price is pressed.
    game.tap(helmetPrice + Point{135, 0});
    game.wait(120ms);
    // This tap puts the helmet on at 120 + 400 = 520 ms, not yet owned, and the payment lands at
    // 675 ms. In the 155 ms between, the tick is on its way out, and it must turn back.
    game.tap(nextHelmet);
    game.wait(2s);
    EXPECT_EQ(game.app().session.coins, 0);
    EXPECT_TRUE(canConfirm(game));
}

TEST(Wardrobe, APurchaseIsChargedOnceAndOnlyWithEnoughCoins) {
    StationGame game;
    Session& session = game.app().session;
    session.coins = 4;
    walkIn(game, "boy");
    tapInTurn(game, {nextHelmet, nextSuit, helmetPrice});
    EXPECT_EQ(session.coins, 4);
    EXPECT_THAT(session.unlockedItems, testing::IsEmpty());

    session.coins = 20;
    // With no wait between the taps, one purchase goes through: 20 - 5 = 15. The second tap on the
    // helmet's price and the one on the suit's must cost nothing.
    for (const Point price : {helmetPrice, helmetPrice, suitPrice}) game.tap(price);
    game.wait(2s);
    EXPECT_EQ(session.coins, 15);
    EXPECT_THAT(session.unlockedItems, testing::ElementsAre("l1-yellow-boy"));

    session.unlockedItems.push_back("l1-3-boy");
    tapInTurn(game, {suitPrice});
    EXPECT_EQ(session.coins, 15);
}

TEST(Wardrobe, ABoughtOutfitIsStillWornAfterARestart) {
    const TemporaryDirectory documents;
    {
        StationGame game({.documents = documents.path()});
        walkIn(game, "girl");
        tapInTurn(game, {suit, nextHelmet, helmetPrice});
        // Read while the first game is still running, so the purchase must have been saved by now
        // and not on leaving.
        const Session saved = decodeSession(Json::parse(documents.read("session.dat").value()));
        EXPECT_EQ(saved.coins, 0);
        EXPECT_THAT(saved.unlockedItems, testing::ElementsAre("l1-yellow-girl"));
        ASSERT_TRUE(players::playScene(game));
    }

    StationGame game({.documents = documents.path()});
    EXPECT_EQ(game.app().session.gender, Gender::girl);
    EXPECT_EQ(game.app().session.girlSuit, "l1-2");
    walkIn(game, "girl");
    EXPECT_NEAR(game.findImage("wardrobe/helmet-l1-yellow").value().position.x, helmet.x, 1);
    EXPECT_THAT(game.findImages("spine/"),
                testing::Contains(testing::Field(&SeenNode::image, testing::HasSubstr("l1-yellow"))));
    EXPECT_TRUE(canConfirm(game));

    tapInTurn(game, {previousHelmet});
    game.press("close-btn");
    ASSERT_TRUE(game.reaches("office"));
    EXPECT_EQ(game.app().session.girlHelmet, "l1-yellow") << "closing keeps nothing that was tried on";
    EXPECT_FALSE(game.app().gamedata.wardrobeOpenedBefore);
}

TEST(Wardrobe, ARecordThatNamesUnknownPiecesStillGetsThrough) {
    StationGame game;
    game.app().session.boySuit = game.app().session.boyHelmet = "sombrero";
    game.visit("wardrobe");
    ASSERT_TRUE(players::playScene(game));
    EXPECT_EQ(game.scene(), "office");
}

}  // namespace
}  // namespace ashvolo
