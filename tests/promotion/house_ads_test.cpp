/*
 * Takes the house ads from the server's answer to the tap on the picture. The first test plays the
 * game and lets its rules choose the moment; the others build a provider on a running game, record
 * its events and call load and show themselves. A local publisher answers the requests and logs
 * them, so a test judges by what was asked for, what lies in xpcache, what stands on the stage and
 * which events came. Documents and log outlast a restart, which is how caching between runs is
 * tested.
 */
#include <fmt/format.h>

#include "lib_ads/house_ads/lib_ads_tolvik.hpp"
#include "platform/cipher.hpp"
#include "promotion/publisher.hpp"
#include "simulator/recording_host.hpp"
#include "support/downloaded_pictures.hpp"
#include "support/failing_calls.hpp"
#include "support/pictures.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;

using HouseAds = PromotionTest;

TEST_F(HouseAds, ShowOnEnteringTheHubWhenTheRulesAllowAndTheClickPassesTheGate) {
    launch();
    game->wait(30s);
    // The ad loads by itself while the game stands at the home screen. The rid is the request_id
    // of the publisher's answer, handed back in each report.
    ASSERT_THAT(publisher.requestsWith("&cn=loaded&rid=77"), SizeIs(1));
    game->enter("office");
    game->wait(1s);
    EXPECT_FALSE(game->findImage("xpcache/")) << "the first chance of a run is never taken";

    enterHubForAd();
    const Screen& screen = game->engine().screen;
    // The layout's first block is 280 units wide, so its middle lies 140 from the left edge. The
    // second block takes the rest, which puts its middle 140 to the right of the screen's middle
    // at 240, whatever the width.
    EXPECT_NEAR(game->findImage("xpcache/dino.png").value().position.x, screen.left() + 140, 0.01);
    EXPECT_NEAR(game->findImage("xpcache/get.png").value().position.x, 240 + 140, 0.01);
    EXPECT_NEAR(game->findImage("xpcache/close.png").value().bounds.right, screen.right() - 8, 0.01);
    EXPECT_TRUE(game->findText("1 250 000"));
    EXPECT_FALSE(game->findImage("cross_v3/close_button")) << "the template has a way out of its own";

    // Back at the gate opens nothing and leaves the ad standing, so its button can be tapped
    // again.
    tapImage("xpcache/get.png");
    game->key("back");
    EXPECT_THAT(openedUrls(), IsEmpty());
    tapImage("xpcache/get.png");
    passGate();
    EXPECT_THAT(openedUrls(), ElementsAre("https://store.invalid/dino"));
    EXPECT_FALSE(game->findImage("xpcache/") || game->app().KEY_EVENT_BLOCKED);
    EXPECT_EQ(game->scene(), "office");

    const std::string adid = advertisingId;
    // The click is expected to carry the advertising identifier joined with the creative's sku,
    // encrypted and then written as Base64.
    const std::string token = cipher::base64Encode(cipher::encrypt(adid + "invalid.dino", adid));
    // The matcher fixes both number and order, so the tap that ended at the gate must not have
    // reported a click.
    EXPECT_THAT(publisher.requestsWith("&cn="),
                ElementsAre(EndsWith("loaded&rid=77"), EndsWith("displayed&rid=77"),
                            EndsWith("clicked&rid=77&asku=" + token)));
}

/// The provider alone, on a build whose own ads are off.
class HouseAdsProvider : public PromotionTest {
protected:
    // Can be called again within a test for a new run on the same documents. The provider refers
    // to the context and the context to the app, so they are destroyed in that order before
    // launch() replaces the game.
    void start(const DeviceOptions& device = {}) {
        tolvik.reset();
        context.reset();
        launch(device, "sorvanti");
        context.emplace(game->app());
        context->ad_event.connect(game->engine().stage,
                                  [this](const AdEvent& event) { events.push_back(event); });
        tolvik.emplace(*context);
        tolvik->init({.pid = "12"});
    }

    /// Answers "loaded", or why not.
    std::string load(const AdHook& hook = {.pid = "12"}) {
        // Earlier events are dropped, so what is counted below belongs to this call, and a test
        // can still look at the answer in events afterwards.
        events.clear();
        tolvik->load_interstitial(hook);
        game->wait(300ms);
        // No event within 300 ms and more than one are both reported this way, so a doubled answer
        // fails a test as surely as a lost one.
        if (events.size() != 1) return "no single answer";
        return events[0].info.value_or(events[0].success == true ? "loaded" : "failed");
    }

    // Frees the provider for another load; while an ad is held, load() answers "already loaded".
    void showAndClose() {
        tolvik->show_interstitial({});
        tapImage("xpcache/close.png");
    }

    // Declared before the provider, so that it is destroyed after it. Both go before the game,
    // which belongs to the base class.
    std::optional<ProviderContext> context;
    std::optional<house_ads::LibAdsTolvik> tolvik;
    std::vector<AdEvent> events;
};

TEST_F(HouseAdsProvider, IdentifiesTheDeviceAndChecksTheReferrerOnce) {
    start({.screen = {720, 480}});
    EXPECT_EQ(load({.pid = "12", .url_params = "&k=v"}), "loaded");
    showAndClose();
    // The hook asks for pid 99, yet the requests below keep a=12, the pid given to init(). The
    // extra parameters of the first hook are not carried over either.
    EXPECT_EQ(load({.pid = "99"}), "loaded");

    const std::string adid = "00000000-0000-0000-0000-000000000000";
    // The 720 by 480 pixels of the device are reported as 480 by 320, its size in stage units.
    const std::string base =
        "/tolvik_xp.php?o=landscape&s=sorvanti&aaid=" + cipher::base64Encode(cipher::encrypt(adid, adid)) +
        "&w=480&h=320&a=12&q=&app_version=1.27&app_version_string=1.27&build=1.0&api=33";
    // A superset leaves room for other reports, such as the one for the ad being displayed.
    EXPECT_THAT(publisher.requestsWith("&aaid="),
                testing::IsSupersetOf({base + "&k=v", base + "&tpl=card", base + "&cn=loaded&rid=77", base}));
    // This screen takes the plain picture, where the default device of the other tests takes
    // dino-hd.png.
    EXPECT_TRUE(documents.read("xpcache/dino.png"));

    start();
    game->wait(100ms);
    // The log covers both runs, so one request means that the second run knew of the first one's
    // check.
    EXPECT_THAT(publisher.requestsWith("?ref=ref&asku="), SizeIs(1));
}

TEST_F(HouseAdsProvider, DownloadsOnlyWhatTheCacheLacks) {
    start();
    EXPECT_EQ(load(), "loaded");
    EXPECT_EQ(load(), "already loaded");
    showAndClose();
    EXPECT_EQ(load(), "loaded");
    // Two loads have gone through, but the creative named the same tpl_version both times, so the
    // template came from the cache the second time.
    EXPECT_THAT(publisher.requestsWith("&tpl="), SizeIs(1));

    showAndClose();
    Json newer = Publisher::creative();
    // A new version in the creative is enough to have the template fetched again. The pictures
    // keep their addresses and are not.
    newer["tpl_version"] = "4";
    publisher.serveHouseAd(newer, Publisher::layoutTemplate());
    EXPECT_EQ(load(), "loaded");
    EXPECT_THAT(publisher.requestsWith("&tpl="), SizeIs(2));
    EXPECT_THAT(publisher.requestsWith("/art/"),
                ElementsAre("/art/dino-hd.png", "/art/get-hd.png", "/art/close-hd.png"));
}

TEST_F(HouseAdsProvider, TellsTheCoreWhyALoadFailed) {
    start();
    // Spoils one key of an otherwise honest creative, so that the message can be put down to that
    // key. A failed load holds no ad, which is why these calls need no showAndClose() between
    // them.
    const auto loadWith = [this](const char* key, const Json& value) {
        Json creative = Publisher::creative();
        creative[key] = value;
        publisher.serveHouseAd(creative, Publisher::layoutTemplate());
        return load();
    };
    publisher.serveHouseAdBodies({"", 500}, {});
    EXPECT_EQ(load(), "creative status: 500");
    publisher.serveHouseAdBodies({R"({"success": false})"}, {});
    EXPECT_EQ(load(), "Creative request failed");
    publisher.serveHouseAd(Publisher::creative(), nullptr);
    EXPECT_EQ(load(), "Error: layout template failed");
    // The template's name comes from the server, and one that would lead out of its directory is
    // refused.
    EXPECT_EQ(loadWith("template", "../session.dat"), "Error: template failed");
    EXPECT_EQ(loadWith("assets", nullptr), "Error: missing assets data");
    EXPECT_EQ(loadWith("assets", {{"a", "cdn.invalid/.."}}), "Error: bad asset datacdn.invalid/..");
    // Nothing is served at this address, so the server answers 404.
    EXPECT_EQ(loadWith("assets", {{"a", "cdn.invalid/gone.png"}}), "asset status: 404");

    publisher.serve("/page-hd.png", Publisher::Answer{"<html>", 200, "text/html"});
    EXPECT_THAT(loadWith("assets", {{"a", "cdn.invalid/page.png"}}),
                StartsWith("asset content_type error: text/html"));
    // The right type on the wrong bytes: the header lets it through, and decoding is what turns it
    // down.
    publisher.serve("/typed-hd.png", Publisher::Answer{"<html>", 200, "image/png"});
    EXPECT_EQ(loadWith("assets", {{"a", "cdn.invalid/typed.png"}}), "asset decode error: typed-hd.png");
    // An honest picture of a camera, whatever its name says, and larger than any that is drawn.
    publisher.serve("/photo-hd.png", Publisher::Answer{photograph(6'000, 4'000), 200, "image/png"});
    EXPECT_EQ(loadWith("assets", {{"a", "cdn.invalid/photo.png"}}), "asset size error: photo-hd.png");
    // None of the refused downloads may stay, neither under its final name nor as a .part file, or
    // a later load could take it for a cached picture.
    for (const char* name :
         {"page-hd.png", "gone-hd.png", "typed-hd.png", "typed-hd.png.part", "photo-hd.png"})
        EXPECT_FALSE(documents.read(std::string("xpcache/") + name)) << name;

    // With nothing loaded, showing must not block the keys, as there would be no ad to close and
    // free them again.
    tolvik->show_interstitial({});
    EXPECT_FALSE(game->app().KEY_EVENT_BLOCKED);
    EXPECT_THAT(publisher.requestsWith("&cn="), IsEmpty());
}

TEST_F(HouseAdsProvider, FetchesAPictureAgainUntilItDecodes) {
    start();
    documents.write("xpcache/get-hd.png", "<html>");  // As an older build kept it.
    publisher.serve("/art/dino-hd.png", Publisher::Answer{"<html>", 200, "image/png"});
    // The load stops at its first bad picture, so the spoilt get-hd.png in the cache has not been
    // looked at yet.
    EXPECT_EQ(load(), "asset decode error: dino-hd.png");

    // Mended, and larger than any icon: a creative's pictures may fill the screen.
    const std::string dino = plainPng(2048, 16);
    publisher.serve("/art/dino-hd.png", Publisher::Answer{dino, 200, "image/png"});
    EXPECT_EQ(load(), "loaded");
    // The first picture was asked for twice, once for each load. The get button was asked for
    // although a file of its name was there, because that file did not decode.
    EXPECT_THAT(publisher.requestsWith("/art/"),
                ElementsAre("/art/dino-hd.png", "/art/dino-hd.png", "/art/get-hd.png", "/art/close-hd.png"));
    EXPECT_EQ(documents.read("xpcache/dino-hd.png"), dino);
    EXPECT_EQ(documents.read("xpcache/get-hd.png"),
              Publisher::picture("cross_v3/download_button-hd.png").body);

    showAndClose();
    EXPECT_EQ(load(), "loaded");
    // Still the four requests from before: pictures that decoded are taken from the cache.
    EXPECT_THAT(publisher.requestsWith("/art/"), SizeIs(4));
}

// Being short of memory says nothing about the picture itself. A fresh download is dropped, a
// cached file is kept, and in neither case may the picture be remembered as bad.
TEST_F(HouseAdsProvider, TakesAPictureThatCouldNotBeCheckedForWantOfMemoryForNoneAndFetchesItNoMore) {
    // libjpeg holds all of a progressive picture before it makes its first row: 32 MB for each colour.
    publisher.serve("/art/prog3-hd.png", Publisher::Answer{photograph(4'096, 4'096, true), 200, "image/png"});
    Json creative = Publisher::creative();
    // No item of the layout draws this asset. It is checked all the same, since the check covers
    // the creative's assets.
    creative["assets"]["photo"] = "cdn.invalid/art/prog3.png";
    publisher.serveHouseAd(creative, Publisher::layoutTemplate());
    const File cached = document("xpcache/prog3-hd.png");
    const std::string said =
        "Could not check the picture " + documents.path() + "/xpcache/prog3-hd.png: Not enough memory. ";
    const auto whenShortOfMemory = [](const std::function<void()>& run) {
        // The limit is 16 MB, half of the 32 MB that 4096 by 4096 coefficients of two bytes take
        // for one colour.
        withFailingCalls(failingAllocations(16 << 20), run);
    };

    whenShortOfMemory([&] {
        start();
        EXPECT_EQ(load(), "asset memory error: prog3-hd.png") << "downloaded, and not kept";
        EXPECT_THAT(game->host().console, testing::Contains(said + "It was not saved."));
        EXPECT_FALSE(documents.read(cached.name));
    });
    // With memory back, the picture is fetched a second time and this time stays in the cache.
    start();
    EXPECT_EQ(load(), "loaded");
    ASSERT_TRUE(documents.read(cached.name));

    // A new run, which has not checked it yet.
    whenShortOfMemory([&] {
        start();
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(load(), "asset memory error: prog3-hd.png");
            // No verdict is kept, so the second round checks the file again. The console still
            // names it once.
            EXPECT_EQ(game->engine().textures.verdictOn(cached), std::nullopt);
        }
        EXPECT_THAT(game->host().console,
                    testing::Contains(said + "It is checked again when it is next needed.").Times(1));
    });
    start();
    EXPECT_EQ(load(), "loaded");
    // One request for the download that was dropped and one for the download that was kept. The
    // last two runs used the cached file.
    EXPECT_THAT(publisher.requestsWith("/art/prog3-hd.png"), SizeIs(2));
}

TEST_F(HouseAdsProvider, RefusesACreativeWhosePicturesWouldHoldTooMuchAsTheyAreDrawn) {
    // Drawn larger than the screen, each is held whole, at 36 MB, and a creative may hold 64 MB.
    const std::string large = plainPng(3000, 3000);
    for (const char* name : {"/art/first-hd.png", "/art/second-hd.png"})
        publisher.serve(name, Publisher::Answer{large, 200, "image/png"});
    int version = 3;
    const auto loadDrawnAt = [&](double side) {
        Json creative = Publisher::creative(), layout = Publisher::layoutTemplate();
        // Creative and template move to a new version together. Otherwise the second load would
        // find the first one's template in the cache and go on drawing at 2000.
        creative["tpl_version"] = layout["version"] = ++version;
        for (const char* key : {"first", "second"}) {
            creative["assets"][key] = fmt::format("cdn.invalid/art/{}.png", key);
            layout["layout"]["items"][key] = {{"asset", key}, {"w", side}, {"h", side}};
        }
        publisher.serveHouseAd(creative, layout);
        return load();
    };
    start();
    // The first picture fits with its 3000 x 3000 x 4 = 36 MB. The second would bring the sum to
    // 72 MB, so the message names that one.
    EXPECT_EQ(loadDrawnAt(2000), "asset size error: second-hd.png");
    // The same files now count for 225 x 225 x 4 = 202,500 bytes each, so size as drawn decides,
    // not size as stored.
    EXPECT_EQ(loadDrawnAt(100), "loaded") << "held at 225 pixels a side";
    showAndClose();
}

TEST_F(HouseAdsProvider, DrawsEachPictureFromTheFileFetchedForItAndHoldsWhatItCounted) {
    // Two pictures of the creative's own, not one and its variant: the server keeps variants of PNGs alone.
    const auto jpeg = [](int side, std::array<unsigned char, 4> colour) {
        Bitmap bitmap{side, side, {}};
        for (int pixel = 0; pixel < side * side; ++pixel)
            bitmap.rgba.insert(bitmap.rgba.end(), colour.begin(), colour.end());
        return Publisher::Answer{jpegOf(bitmap), 200, "image/png"};
    };
    publisher.serve("/art/pic.jpg", jpeg(16, {0, 255, 0, 255}));
    publisher.serve("/art/pic-hd.jpg", jpeg(1024, {0, 0, 255, 255}));
    Json creative = Publisher::creative(), layout = Publisher::layoutTemplate();
    creative["tpl_version"] = layout["version"] = 4;
    creative["assets"] = {{"green", "cdn.invalid/art/pic.jpg"}, {"blue", "cdn.invalid/art/pic-hd.jpg"}};
    constexpr Size drawn{200, 200};
    // At 200 wide and 120 to either side, the pictures cover 20 to 220 units left and right of the
    // middle and do not overlap.
    layout["layout"]["items"] = {
        {"green", {{"asset", "green"}, {"w", drawn.width}, {"h", drawn.height}, {"x", -120}}},
        {"blue", {{"asset", "blue"}, {"w", drawn.width}, {"h", drawn.height}, {"x", 120}}}};
    publisher.serveHouseAd(creative, layout);
    start();
    Engine& engine = game->engine();
    // On a plain screen nothing would look for an -hd variant, and the test would pass without
    // proving anything.
    ASSERT_TRUE(engine.screen.isHd());
    EXPECT_EQ(load(), "loaded");
    EXPECT_THAT(publisher.requestsWith("/art/"), UnorderedElementsAre("/art/pic.jpg", "/art/pic-hd.jpg"));

    tolvik->show_interstitial({});
    const Bitmap frame = game->render();
    const auto colourAt = [&](Point onStage) {
        const Rect& actual = engine.screen.actual;
        // From stage units to pixels, counted from the top left corner of what the screen really
        // shows. Rows follow one another at four bytes a pixel.
        const Point pixel = (onStage - Point{actual.left, actual.top}) * engine.screen.pixelsPerUnit;
        const auto at = frame.rgba.begin() + 4 * (frame.width * std::lround(pixel.y) + std::lround(pixel.x));
        // Each channel is cut at half, as a JPEG does not give its colours back exactly.
        return std::vector<int>{at[0] > 128, at[1] > 128, at[2] > 128};
    };
    EXPECT_THAT(colourAt(Screen::center - Point{120, 0}), ElementsAre(0, 1, 0)) << "green";
    EXPECT_THAT(colourAt(Screen::center + Point{120, 0}), ElementsAre(0, 0, 1)) << "blue";
    // The small one is held whole, the large one at the pixels of the screen that it covers.
    const Size held = engine.textures.heldSize({1024, 1024}, drawn);
    EXPECT_EQ(engine.textures.liveBytes(Directory::documents), 4 * (16 * 16 + held.width * held.height));
}

TEST_F(HouseAdsProvider, ChecksItsPicturesWhileTheGamePlaysOnAndOnlyForAsLongAsItLasts) {
    for (const bool outlivesTheCheck : {false, true}) {
        start({.waitsForPictures = false});
        // Keeps the picture work occupied, so the check cannot finish before release().
        BusyPictureWork busy(game->engine().pictureWork);
        EXPECT_EQ(load(), "no single answer") << "its first picture is waiting for its check";
        // Destroys the provider with its check still pending. The answer that comes later must
        // find nobody to call.
        if (!outlivesTheCheck) tolvik.reset();
        busy.release();
        // A check at a time, and each answer on the next step.
        for (int step = 0; step < 30 && events.empty(); ++step) {
            finishPictureWork(game->engine().pictureWork);
            game->wait(stepDuration);
        }
        EXPECT_THAT(events, SizeIs(outlivesTheCheck ? 1 : 0));
    }
    // These are the events of the last round, the one whose provider lived on, so the order of the
    // loop matters.
    EXPECT_EQ(events.at(0).success, true);
}

TEST_F(HouseAdsProvider, TheBackKeyClosesACreativeOnlyAfterASecond) {
    start();
    load();
    tolvik->show_interstitial({});
    game->wait(900ms);
    game->key("back");
    EXPECT_EQ(events.back().action, AdEvent::Action::displayed);
    // 900 ms were too early; 900 + 150 = 1050 ms are past the second.
    game->wait(150ms);
    game->key("back");
    EXPECT_EQ(events.back().action, AdEvent::Action::closed);
    // Loaded, displayed and closed. The early key added no event, and neither key reached the game
    // behind to open an alert.
    EXPECT_THAT(events, SizeIs(3));
    EXPECT_FALSE(game->findImage("xpcache/") || game->engine().alerts.isOpen());
}

}  // namespace
}  // namespace ashvolo
