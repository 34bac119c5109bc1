/*
 * Tests the privacy notice, a strip on the home screen whose text the server sends. Each test sets
 * the server's answer, launches the game and looks at the strip, the requests and the small file
 * that records the notice as settled. That file outlasts a launch, so a second launch shows
 * whether the game asks and shows again. The rest is about the way to the policy, the fit of the
 * text and the overlays the strip must stay behind.
 */
#include <filesystem>

#include "app/advertising.hpp"
#include "promotion/publisher.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GdprNotice : public PromotionTest {
protected:
    void answer(const std::string& body) { publisher.serve(Publisher::gdprPath, Publisher::Answer{body}); }
    bool isShown() { return game->findImage("gdpr_notice/cancel").has_value(); }
    // The whole file is compared, so a file with anything else in it does not count as settled.
    bool isSettled() { return saved("gdpr_notice.json") == Json{{"seen", true}}; }
    /// As on a new install.
    void forget() { std::filesystem::remove(std::filesystem::path(documents.path()) / "gdpr_notice.json"); }
};

TEST_F(GdprNotice, ShowsOnceInTheLifeOfAnInstall) {
    // In this raw string the two backslashes reach JSON as one escaped backslash, so the text
    // holds a backslash and an n, which the game takes for a line break.
    answer(R"({"t": "We care about your privacy.\\nTap here to read our policy."})");
    launch();
    ASSERT_TRUE(isShown());
    EXPECT_DOUBLE_EQ(game->findText("We care about your privacy.").value().position.y, 18 - 8);
    EXPECT_DOUBLE_EQ(game->findText("Tap here to read our policy.").value().position.y, 18 + 5);
    EXPECT_TRUE(game->application().advertising()->lib_ads.keep_banner_hidden);

    // No time to close was sent, so the strip has to stay until it is dismissed.
    game->wait(1min);
    tapImage("gdpr_notice/cancel");
    game->wait(100ms);
    EXPECT_FALSE(isShown());
    EXPECT_FALSE(game->app().parentalGate);
    EXPECT_FALSE(game->application().advertising()->lib_ads.keep_banner_hidden);

    launch();
    EXPECT_FALSE(isShown());
    // One request for both launches: once settled, the game does not ask again.
    EXPECT_THAT(publisher.requestsWith("gdpr"),
                ElementsAre("/get_gdpr_config.php?store=play&app=ashvolo&bid=invalid.tolvik.ashvolo&fv=0"));
}

TEST_F(GdprNotice, AsksAgainUntilTheServerHasDecided) {
    launchOffline();
    EXPECT_FALSE(isSettled());
    // An answer without a text decides nothing, so the next launch asks again. The "e" below does
    // decide: no notice is shown, yet the matter is settled.
    answer(R"({"ttc": 5000})");
    launch();
    EXPECT_FALSE(isShown() || isSettled());
    answer(R"({"t": "e"})");
    launch();
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(isSettled());
}

TEST_F(GdprNotice, LeadsToThePolicyThroughTheGateAndAQuestion) {
    answer(R"({"t": "Privacy", "pp": "https://policy.invalid", "ttc": 2000})");
    launch();
    game->tap(game->findText("Privacy").value().position);
    // The strip goes after its 2000 ms although the tap has opened the gate, and the gate must
    // outlive it.
    game->wait(2s);
    EXPECT_FALSE(isShown());
    passGate();
    // Passing the gate only brings up the question. The page opens on its second answer.
    EXPECT_THAT(openedUrls(), IsEmpty());
    ASSERT_TRUE(game->engine().alerts.answer(2));
    EXPECT_THAT(openedUrls(), ElementsAre("https://policy.invalid"));
}

TEST_F(GdprNotice, GoesWithTheHomeScreenAndComesBackWhenItsPingWasLost) {
    publisher.serve(Publisher::gdprPath, [](const Publisher::Query& query) {
        // Only requests with an action are cut short, so the notice itself arrives whole and just
        // its pings are lost.
        return Publisher::Answer{.body = R"({"t": "Privacy", "n": 1})",
                                 .isCutShort = query.parameters.contains("action")};
    });
    launch();
    EXPECT_THAT(publisher.requestsWith("&action=open"), SizeIs(1));
    EXPECT_THAT(publisher.requestsWith("&action=close"), IsEmpty());

    game->enter("office");
    game->enter("menu");
    game->wait(1s);
    EXPECT_FALSE(isShown() || isSettled());
    EXPECT_THAT(publisher.requestsWith("&action=close"), SizeIs(1));

    answer(R"({"t": "Privacy", "n": 1})");
    launch();
    EXPECT_TRUE(isShown() && isSettled());
}

TEST_F(GdprNotice, ShrinksEveryLineToFitTheWidestBesideTheCloseButton) {
    const std::string wide(120, 'W');
    answer(R"({"t": "W\\n)" + wide + R"("})");
    for (const double notch : {0, 100}) {
        // The first launch has settled the notice, and without this the second would not show it.
        forget();
        launch({.notch = notch});
        const Rect line = game->findText(wide).value().bounds;
        const Rect close = game->findImage("gdpr_notice/cancel").value().bounds;
        EXPECT_LT(line.right, close.left) << notch;
        // Together with the line above this puts the end of the line within 10 of the button:
        // shrunk enough, but no more than needed.
        EXPECT_GT(line.right, close.left - 10) << notch;
        EXPECT_GT(line.left, game->engine().screen.safeArea.left) << notch;
        EXPECT_NEAR(line.center().x, Screen::center.x, 0.01);
        // One W must be as wide as a 120th of the long line, which holds only if both lines have
        // the same scale.
        EXPECT_NEAR(game->findText("W").value().bounds.width(), line.width() / 120, 0.2);
    }
}

TEST_F(GdprNotice, StaysBehindTheOverlaysThatOwnTheBackKey) {
    // Two lines make a strip 36 high, over the grid's close button and the gate's.
    answer(R"({"t": "We care about your privacy.\\nTap here to read our policy."})");
    launch();
    openGrid();
    // The strip covers this button's place, so a tap that reached the strip instead would open the
    // gate.
    tapImage("cross_v3/close_button");
    game->wait(800ms);
    EXPECT_FALSE(game->findText("More Tolvik games!") || game->app().parentalGate);

    game->tap(game->findText("We care about your privacy.").value().position);
    game->wait(400ms);
    ASSERT_TRUE(game->app().parentalGate);
    tapImage("parental_gate/cancel_big");
    game->wait(400ms);
    EXPECT_FALSE(game->app().parentalGate || game->app().KEY_EVENT_BLOCKED);
    EXPECT_TRUE(isShown());
}

}  // namespace
}  // namespace ashvolo
