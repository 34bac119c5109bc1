/*
 * Tests the grid of other games from its button to the store page, against a local publisher whose
 * answers each test sets. A test usually launches the game, opens the grid and waits, then looks
 * at three things: the nodes on the screen, the requests the publisher received and the files in
 * the documents directory. Those files and the list of requests outlast a launch, so a second
 * launch in a test acts as a later run of the same install. Most of the later tests are about
 * icons: which answers are kept, when they are checked or fetched again, and how much memory they
 * may hold.
 */
#include <fmt/format.h>

#include "promotion/crosspromo/crosspromo_slider.hpp"
#include "promotion/crosspromo/games_cache.hpp"
#include "promotion/crosspromo/grid_geometry.hpp"
#include "promotion/publisher.hpp"
#include "support/downloaded_pictures.hpp"
#include "support/pictures.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

// In seconds, like the launch times and the saved "last_update" it is added to.
constexpr std::int64_t day = 86'400;

class CrossPromotion : public PromotionTest {
protected:
    // Icons from the publisher are named "game" and a number. Those of the shipped list, such as
    // dino_brush, are not, so the fallback counts as no icons here, and neither does a blank card.
    std::vector<SeenNode> icons() {
        auto nodes = game->tree();
        std::erase_if(nodes, [](const SeenNode& node) { return !node.image.starts_with("game"); });
        return nodes;
    }

    bool isOpen() { return game->findText("More Tolvik games!").has_value(); }
    bool isLoading() { return game->findImage("cross_v3/loading").has_value(); }

    void browse() {
        openGrid();
        game->wait(1s);
    }

    void switchMoreGames(bool isOn) {
        // Set before the event goes out, so that whoever hears the event finds the new value.
        game->app().tolvik_settings.more_tolvik_games = isOn;
        game->app().remote_config_event.emit({});
    }
};

TEST(GridGeometry, FitsTheCellsToTheScreen) {
    // Cells count from 0. In portrait, with four to a row, cell 5 lies one column and one row on
    // from the first, hence 47.5 + 75 and 105.625 + 91.25. In landscape, with six to a row, cell 6
    // opens the second row.
    const crosspromo::GridGeometry landscape({480, 320}, 480), portrait({320, 480}, 320),
        wide({704, 320}, 704);
    EXPECT_NEAR(landscape.iconScale, 0.6424, 0.001);
    EXPECT_NEAR(distance(landscape.cell(6), {48.333, 106.753 + 93.507}), 0, 0.01);
    EXPECT_EQ(portrait.cell(5), Point(47.5 + 75, 105.625 + 91.25));
    EXPECT_EQ(wide.iconScale, 1);
}

TEST_F(CrossPromotion, FillsFromTheServerAndOpensAStorePageBehindTheGate) {
    launch();
    openGrid();
    EXPECT_TRUE(isLoading());
    game->wait(500ms);
    EXPECT_FALSE(isLoading());
    ASSERT_THAT(icons(), SizeIs(3));
    // Nothing has been saved yet, so the game reports version 0. Games of a first list are not
    // marked as new either.
    EXPECT_THAT(publisher.requestsWith("list.php"),
                ElementsAre("/cooking_games/list.php?store=play&app=ashvolo&version=0"));
    EXPECT_FALSE(game->findImage("new_big"));

    tapImage("game1.png");
    game->wait(400ms);
    tapImage("parental_gate/cancel.png");
    // Cancelling the gate leads back to the grid, which still holds the back key.
    EXPECT_TRUE(game->app().KEY_EVENT_BLOCKED);
    tapImage("game2.png");
    // The second tap comes while the first is already on its way to the gate, and must not change
    // which page opens.
    tapImage("game3.png");
    game->wait(400ms);
    passGate();
    EXPECT_THAT(openedUrls(), ElementsAre("https://store.invalid/game2"));

    tapImage("cross_v3/close_button");
    game->wait(800ms);
    EXPECT_FALSE(isOpen() || game->app().KEY_EVENT_BLOCKED);
}

TEST_F(CrossPromotion, ScrollsToTheLastRowWithoutOpeningAnything) {
    // Two rows overrun the window by only a little.
    for (const int count : {12, 20}) {
        publisher.serveGames(count);
        // The two launches lie eight days apart, so the list of 12 is out of date by the second
        // one and the list of 20 is fetched.
        launch({.time = testTime + count * day});
        browse();
        ASSERT_THAT(icons(), SizeIs(testing::Ge(12)));
        for (int drags = 0; drags < 2; ++drags) {
            // The drag begins over the icons, and must count as a scroll and not as a tap: the
            // gate is checked below.
            game->drag({200, 280}, {200, 60});
            game->wait(1s);
        }
        const Rect last = game->findImage("game" + std::to_string(count) + ".png").value().bounds;
        EXPECT_NEAR(last.bottom, game->engine().screen.bottom() - 9, 0.5);
        EXPECT_FALSE(game->app().parentalGate);
    }
}

TEST_F(CrossPromotion, FallsBackOnTheShippedListWhenTheServerIsDown) {
    for (const std::string store : {"play", "itunes"}) {
        launch({.server = "http://127.0.0.1:1"}, store);
        openGrid();
        // The grid keeps trying and shows that it is loading for more than 9 seconds, then gives
        // up before 10 have passed. Both sides of that limit are checked.
        game->wait(9s);
        EXPECT_TRUE(isLoading());
        game->wait(1s);
        EXPECT_FALSE(isLoading());
        EXPECT_THAT(game->findImages("download_button"), SizeIs(6));

        tapImage("cross_v3/dino_brush.png");
        game->wait(400ms);
        passGate();
        EXPECT_THAT(openedUrls(), ElementsAre(EndsWith(store + "/dino_brush")));
        // The shipped list is not saved as if it had come from the server.
        EXPECT_FALSE(documents.read("crosspromo_v3.json"));
    }
}

TEST_F(CrossPromotion, RefreshesAfterADayAndMarksNewGamesUntilTheyAreSeen) {
    launch();
    browse();
    // Taken from the file, since the age of the list is reckoned from the moment it was saved.
    const auto fetchedAt = saved("crosspromo_v3_version_local.json")["last_update"].get<std::int64_t>();
    publisher.serveGames(4);

    // A minute short of a day, the saved list still serves: three icons, though the server now has
    // four.
    launch({.time = fetchedAt + day - 60});
    browse();
    EXPECT_THAT(icons(), SizeIs(3));
    game->key("back");
    // This minute takes the list past its day, so the next occasion to fetch it is used.
    game->wait(1min);

    // Switching the button on fetches the list alone.
    switchMoreGames(false);
    switchMoreGames(true);
    game->wait(1s);
    // The first request is from the first launch and the second from the switch. The launch in
    // between sent none, as its list was still fresh.
    EXPECT_THAT(publisher.requestsWith("list.php"),
                ElementsAre(EndsWith("version=0"), EndsWith("version=3")));
    EXPECT_THAT(publisher.requestsWith("game4"), IsEmpty());
    EXPECT_TRUE(game->findImage("new_mini"));

    browse();
    EXPECT_THAT(icons(), SizeIs(4));
    EXPECT_THAT(game->findImages("new_big"), SizeIs(1));
    // Opening the grid clears the mark on the button at once, while the mark on the game itself
    // lasts until the next opening.
    EXPECT_FALSE(game->findImage("new_mini"));
    game->key("back");
    game->wait(300ms);
    browse();
    EXPECT_FALSE(game->findImage("new_big"));
}

TEST_F(CrossPromotion, ShowsADayOldListWhenTwentyRefreshesHaveFailed) {
    launch();
    browse();
    launch({.time = testTime + 2 * day, .server = "http://127.0.0.1:1"});
    openGrid();
    game->wait(9s);
    EXPECT_TRUE(isLoading());
    game->wait(1s);
    // The saved list has run out, but it is still preferred to the shipped one, which would give
    // no icons here.
    EXPECT_THAT(icons(), SizeIs(3));
}

TEST_F(CrossPromotion, KeepsNoHalfAnIconAndTriesAgainAfterANetworkError) {
    launch();
    publisher.serve("/new_icons/game2-hd.png", {.body = "half an icon", .isCutShort = true});
    browse();
    EXPECT_TRUE(documents.read("game1-hd.png"));
    // The failure at the second icon ends the fetching, so the third is missing too. The first,
    // already whole, is kept.
    EXPECT_FALSE(documents.read("game2-hd.png") || documents.read("game3-hd.png"));
    game->key("back");
    game->wait(300ms);

    // Puts honest answers back, the icon that was cut short included.
    publisher.serveGames(3);
    browse();
    EXPECT_THAT(icons(), SizeIs(3));
}

// One answer to the request for an icon, and whether it should be kept as a picture. The game that
// gets it varies, so that a bad icon comes first, in the middle and last among the three.
struct IconAnswer {
    std::string name;
    Publisher::Answer answer;
    int game = 1;  ///< The one that gets it.
    bool isPicture = false;
};

// The test's name is made from this, so a name has to be unique and made of letters and digits.
void PrintTo(const IconAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

// The bytes decide and not the declared type: a whole PNG sent as text is kept, while a lone
// signature sent as image/png is refused. The last two sit on either side of the size limit, which
// itself is still allowed.
std::vector<IconAnswer> iconAnswers() {
    const std::string png = Publisher::picture("cross_v3/inky_bubbles-hd.png").body;
    return {
        {"Missing", {"Not found", 404, "text/html"}, 1},
        {"Unavailable", {"Try later", 503, "text/html"}, 3},
        {"SignInPage", {"<html><body>Sign in to the hotel's network</body></html>", 200, "text/html"}, 2},
        {"NotModifiedWithoutBody", {"", 304, ""}, 3},
        {"SignatureAlone", {png.substr(0, 8), 200, "image/png"}, 2},
        {"Truncated", {png.substr(0, png.size() / 2), 200, "image/png"}, 3},
        {"PictureTypedAsText", {png, 200, "text/plain"}, 1, true},
        {"PictureTypedAsBytes", {png, 200, "application/octet-stream"}, 3, true},
        {"UntypedPicture", {png, 200, ""}, 2, true},
        {"TypedWithParameters", {png, 200, "Image/PNG; q=1"}, 1, true},
        {"Jpeg", Publisher::jpeg("cross_v3/inky_bubbles-hd.png"), 2, true},
        {"JpegOfThirtyThousand", {reframed(smallJpeg(), 30'000), 200, "image/jpeg"}, 1},
        {"AsWideAsAnIconMayBe", {plainPng(crosspromo::largestIcon, 16), 200, "image/png"}, 2, true},
        {"WiderThanAnIconMayBe", {plainPng(crosspromo::largestIcon + 1, 16), 200, "image/png"}, 3},
    };
}

class IconAnswers : public CrossPromotion, public testing::WithParamInterface<IconAnswer> {};

TEST_P(IconAnswers, KeepOnlyPicturesAndLetTheOthersShow) {
    const IconAnswer& answer = GetParam();
    const std::string file = fmt::format("game{}-hd.png", answer.game);
    publisher.serve("/new_icons/" + file, answer.answer);
    launch();
    // The second opening shows that a refused icon is not asked for again in the same run: one
    // request is counted after both.
    for (int opening = 0; opening < 2; ++opening) {
        browse();
        EXPECT_FALSE(isLoading());
        EXPECT_FALSE(game->findImage("cross_v3/dino_brush")) << "the shipped list";
        // A refused icon costs only its own place, where a card with the game's name stands
        // instead.
        EXPECT_THAT(icons(), SizeIs(answer.isPicture ? 3 : 2));
        EXPECT_EQ(game->findText(fmt::format("Game {}", answer.game)).has_value(), !answer.isPicture)
            << "the blank card";
        game->key("back");
        game->wait(300ms);
    }
    EXPECT_EQ(documents.read(file).has_value(), answer.isPicture);
    // Nothing is left of a download under its temporary name, whether it was kept or refused.
    EXPECT_FALSE(documents.read(file + ".part"));
    EXPECT_THAT(publisher.requestsWith(file), SizeIs(1));

    publisher.serveGames(3);
    launch();
    browse();
    EXPECT_THAT(icons(), SizeIs(3));
    // A new run tries a refused icon once more, which makes two requests. A kept one is read from
    // its file and stays at one.
    EXPECT_THAT(publisher.requestsWith(file), SizeIs(answer.isPicture ? 1 : 2));
}

INSTANTIATE_TEST_SUITE_P(, IconAnswers, testing::ValuesIn(iconAnswers()), testing::PrintToStringParamName());

TEST_F(CrossPromotion, FetchesAgainAnIconThatIsNoPictureOrLargerThanAnIcon) {
    launch();
    browse();
    // The honest bytes, to which the file must return after each repair.
    const auto icon = documents.read("game2-hd.png");
    size_t fetches = 1;
    // As an older build kept them.
    for (const std::string& kept : {std::string("<html><body>Sign in to the hotel's network</body></html>"),
                                    plainPng(crosspromo::largestIcon + 1, 16)}) {
        // Written before the launch, so that the new run meets the file as one it has never
        // checked.
        documents.write("game2-hd.png", kept);
        launch();
        browse();
        EXPECT_THAT(icons(), SizeIs(3));
        EXPECT_FALSE(game->findText("Game 2")) << "the blank card";
        // One fetch came before the loop, so this expects 2 and then 3: each bad file costs a
        // single request.
        EXPECT_THAT(publisher.requestsWith("game2-hd.png"), SizeIs(++fetches));
        EXPECT_EQ(documents.read("game2-hd.png"), icon);
    }
}

TEST_F(CrossPromotion, ShowsAnIconThatCouldNotBeCheckedForWantOfMemoryAsItsCardAndFetchesItNoMore) {
    // libjpeg holds all of a progressive picture before it makes its first row: 2 MB for each colour.
    publisher.serve("/new_icons/game2-hd.png",
                    Publisher::Answer{photograph(crosspromo::largestIcon, crosspromo::largestIcon, true), 200,
                                      "image/png"});
    launch();
    browse();
    // With memory enough the picture passes, so what fails below is due to the limit alone.
    ASSERT_THAT(icons(), SizeIs(3));
    // The first game ends here, so that no result of its check reaches the limited run.
    game.reset();

    {
        const LimitedJpegMemory limit(1);
        launch();  // A new run, which has not checked it yet.
        for (int opening = 0; opening < 2; ++opening) {
            browse();
            EXPECT_FALSE(isLoading());
            EXPECT_THAT(icons(), SizeIs(2));
            EXPECT_TRUE(game->findText("Game 2")) << "the blank card";
            game->key("back");
            game->wait(300ms);
        }
        // Ends the limited run while the limit still holds. The launch after the block then starts
        // with full memory.
        game.reset();
    }
    launch();
    browse();
    EXPECT_THAT(icons(), SizeIs(3));
    // A check that could not be made does not condemn the file: it is neither deleted nor fetched
    // again, and shows as soon as memory allows.
    EXPECT_THAT(publisher.requestsWith("game2-hd.png"), SizeIs(1));
}

TEST_F(CrossPromotion, ChecksAnIconOnceARunUnlessItIsReplaced) {
    launch();
    browse();
    game->key("back");
    game->wait(300ms);
    // One file is altered in place and the other replaced, both while the game runs, so the result
    // of the earlier check must not be trusted for either.
    spoilInPlace(documents.path() + "/game1-hd.png");
    documents.write("game2-hd.png", "<html><body>Sign in to the hotel's network</body></html>");

    for (int opening = 0; opening < 3; ++opening) {
        browse();
        EXPECT_THAT(icons(), SizeIs(3));
        EXPECT_FALSE(game->findText("Game 1")) << "the blank card";
        EXPECT_FALSE(game->findText("Game 2")) << "the blank card";
        game->key("back");
        game->wait(300ms);
    }
    // Rewritten in place, the icon is another version however alike it looks: it is checked again, found
    // spoilt, and fetched again, once, as the one replaced is.
    EXPECT_THAT(publisher.requestsWith("game1-hd.png"), SizeIs(2));
    EXPECT_THAT(publisher.requestsWith("game2-hd.png"), SizeIs(2));
}

TEST_F(CrossPromotion, DrawsEveryIconInViewHoweverManyAndLetsGoOfThoseFarAway) {
    // Held no larger than they are drawn, 200 icons of 1024 pixels a side would hold some 300 MB at 3200 x
    // 1440 and 450 MB at 4096 x 3072, where even those near the view are more than a grid may hold.
    using crosspromo::CrosspromoSlider;
    constexpr int count = 200;
    publisher.serveGames(count);
    const Publisher::Answer large{plainPng(crosspromo::largestIcon, crosspromo::largestIcon), 200,
                                  "image/png"};
    for (int number = 1; number <= count; ++number)
        publisher.serve(fmt::format("/new_icons/game{}-hd.png", number), large);

    for (const Size screen : {Size{3200, 1440}, Size{4096, 3072}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        launch({.screen = screen});
        openGrid();
        // Two hundred icons take longer to fetch than the second that browse allows.
        ASSERT_TRUE(game->waitUntil([this] { return !isLoading(); }, 20s));
        ASSERT_FALSE(game->findImage("cross_v3/dino_brush")) << "the shipped list";

        // At every step, each cell whose badge is in view has its icon under the badge's centre, and no card.
        const Textures& textures = game->engine().textures;
        // The top 48 are left out of the view, so a badge there is not expected to have its icon.
        const double viewTop = game->engine().screen.top() + 48, viewBottom = game->engine().screen.bottom();
        size_t mostHeld = 0;
        int steps = 0, undrawn = 0, cards = 0;
        std::set<std::string> drawn;
        // Runs after every step, so a gap that lasts a single step is caught, and the memory is
        // measured at its peak and not where the scroll comes to rest.
        game->afterStep = [&] {
            ++steps;
            mostHeld = std::max(mostHeld, textures.liveBytes(Directory::documents));
            const auto nodes = game->tree();
            for (const SeenNode& node : nodes) {
                if (node.text && node.text->starts_with("Game ")) ++cards;
                // Only badges wholly in view count. An icon may come late for a cell that is still
                // at the edge.
                if (!node.image.ends_with("download_button.png") || node.bounds.top < viewTop ||
                    node.bounds.bottom > viewBottom)
                    continue;
                const auto icon = std::ranges::find_if(nodes, [&](const SeenNode& other) {
                    return other.image.starts_with("game") && other.bounds.contains(node.position);
                });
                if (icon == nodes.end())
                    ++undrawn;
                else
                    drawn.insert(icon->image);
            }
        };

        // Down by slow drags that roll on a little, and back up by flings, each begun on an icon, as a child
        // scrolls.
        for (int drags = 0; drags < 60 && !game->findImage(fmt::format("game{}.png", count)); ++drags) {
            game->drag({200, 280}, {200, 60});
            game->wait(1s);
        }
        for (int flings = 0; flings < 30 && !game->findImage("game1.png"); ++flings) {
            game->drag({200, 100}, {200, 300}, 80ms);
            game->wait(2s);
        }
        // The hook refers to local variables of this round and must be gone before they are.
        game->afterStep = {};
        // No fewer pixels than the screen shows of it, were all of them held.
        const crosspromo::GridGeometry grid(game->engine().screen.size(), game->engine().screen.width());
        const Size eachAtLeast = textures.heldSize({crosspromo::largestIcon, crosspromo::largestIcon},
                                                   crosspromo::GridGeometry::iconArt * grid.iconScale);
        // Makes sure that the limit matters: at 4 bytes a pixel, all the icons together must need
        // more than the grid may hold.
        ASSERT_GT(count * 4 * eachAtLeast.width * eachAtLeast.height, CrosspromoSlider::mostHeldBytes);
        // Without this, a hook that never ran would pass the checks for zero below.
        EXPECT_GT(steps, 0);
        EXPECT_EQ(drawn.size(), count) << "seen in view";
        EXPECT_EQ(undrawn, 0);
        EXPECT_EQ(cards, 0);
        EXPECT_LE(mostHeld, CrosspromoSlider::mostHeldBytes);
        // Holding just the icons in view would also keep under the limit. This asks that the room
        // be used for those nearby.
        EXPECT_GT(mostHeld, CrosspromoSlider::mostHeldBytes / 2) << "those near the view are held too";
    }
}

TEST_F(CrossPromotion, TheButtonFollowsTheRemoteSwitchEvenInMidBounce) {
    launch();
    tapImage("more_tolvik_games");
    // Comes straight after the tap, while the button is still bouncing. The grid must not open
    // once the bounce ends.
    switchMoreGames(false);
    game->wait(1s);
    EXPECT_FALSE(game->findImage("more_tolvik_games") || isOpen());

    // The prefetch never gets its answer, and must not keep the grid from its icons.
    publisher.serve(Publisher::listPath, Publisher::Answer{"", 500});
    switchMoreGames(true);
    game->wait(1s);
    // The list is served again, and the grid must ask for it itself instead of waiting for the
    // failed prefetch.
    publisher.serveGames(3);
    browse();
    EXPECT_THAT(icons(), SizeIs(3));

    // Leaving the scene with the grid open has to close it and give the back key back.
    game->enter("office");
    EXPECT_FALSE(isOpen() || game->app().KEY_EVENT_BLOCKED);
}

TEST_F(CrossPromotion, IsAbsentFromThePremiumBuild) {
    launch({}, "sorvanti");
    game->wait(30s);
    EXPECT_FALSE(game->findImage("more_tolvik_games"));
    // The absence of the button is not enough: this build must not even ask for the list.
    EXPECT_THAT(publisher.requests(), IsEmpty());
}

}  // namespace
}  // namespace ashvolo
