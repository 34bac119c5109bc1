/*
 * Answers for the publisher's servers and plays the steps the promotion tests share. The
 * constructor registers an honest answer for each path, and a test replaces one by serving the
 * same path again, usually before the load that should meet it. The fixture points a game at this
 * server and keeps server and documents across launches, so a later run finds the earlier one's
 * files and the log goes on growing.
 */
#include "promotion/publisher.hpp"

#include <fmt/format.h>

#include "players/players.hpp"
#include "simulator/recording_host.hpp"
#include "support/pictures.hpp"

namespace ashvolo {

Publisher::Publisher() {
    serve("/c/tolvik_rc.php", Answer{R"({"success": true, "mg": "1"})"});
    serve(gdprPath, Answer{R"({"t": "e"})"});
    serveGames(3);
    serveHouseAd(creative(), layoutTemplate());
    // Both sizes are served, as the device's screen decides which one is asked for.
    for (const std::string suffix : {"", "-hd"}) {
        serve("/art/dino" + suffix + ".png", picture("cross_v3/dino_brush" + suffix + ".png"));
        serve("/art/get" + suffix + ".png", picture("cross_v3/download_button" + suffix + ".png"));
        serve("/art/close" + suffix + ".png", picture("cross_v3/close_button" + suffix + ".png"));
    }
}

// The tests look for dino, get and close by these file names, and for users_value as the text "1
// 250 000".
Json Publisher::creative() {
    return Json::parse(R"({
        "template": "card", "tpl_version": 3, "url": "https://store.invalid/dino", "sku": "invalid.dino",
        "assets": {"icon": "cdn.invalid/art/dino.png", "get": "cdn.invalid/art/get.png",
                   "close": "cdn.invalid/art/close.png"},
        "rating_value": "4.3", "rating_show": true, "users_value": 1250000, "users_show": true})");
}

// The first block is 280 wide and the second takes what is left. Plate, rating and button form the
// group "offer", which the item of that name places in the second block as a whole. The touch_id
// tells what a tap does: "close" and "action" are the two that the tests tap.
Json Publisher::layoutTemplate() {
    return Json::parse(
        R"({"version": "3", "layout": {"type": "landscape", "blocks": [{"w": 280}, {}], "items": {
        "close": {"z": 9, "layer": "front", "asset": "close", "w": 38, "h": 38, "position": "relative",
                  "right": true, "top": true, "offset_x": -8, "offset_y": 8, "touch_id": "close"},
        "haze": {"z": 0, "layer": "back", "asset": "icon", "w": 800, "h": 1080, "y": 170, "blur": 40,
                 "touch_id": "block"},
        "icon": {"asset": "icon", "w": 192, "h": 260, "position": "relative", "block": 1, "block_align": true},
        "plate": {"z": 2, "group": "offer", "type": "rect", "w": 205, "h": 150, "color": [0.1, 0.15, 0.3, 0.9]},
        "rating": {"z": 3, "group": "offer", "type": "rating", "x": 15, "y": -40},
        "get": {"z": 3, "group": "offer", "asset": "get", "w": 70, "h": 70, "y": 20, "touch_id": "action"},
        "offer": {"z": 4, "type": "control", "object": "groups", "object_id": "offer", "position": "relative",
                  "block": 2}}}})");
}

Json Publisher::game(int number) {
    return {{"app_id", number},
            {"app_name", fmt::format("Game {}", number)},
            {"url_icon", fmt::format("cdn.invalid/icons/game{}.png", number)},
            {"url_icon_hd", fmt::format("cdn.invalid/icons/game{}-hd.png", number)},
            {"url_store", fmt::format("store.invalid/game{}", number)}};
}

// A resource that does not exist throws here, while the answer is being made, and not later as a
// puzzling failed load.
Publisher::Answer Publisher::picture(const std::string& resource) {
    return {Files(resourcesBesideProgram(), "").read(resource).value(), 200, "image/png"};
}

Publisher::Answer Publisher::jpeg(const std::string& resource) {
    const auto bitmap = decodeBitmap(Files(resourcesBesideProgram(), "").pathOf(resource).value()).bitmap;
    return {jpegOf(bitmap.value()), 200, "image/jpeg"};
}

void Publisher::serveHouseAd(const Json& creative, const Json& layoutTemplate) {
    // The creative goes under "assets" and so holds a second "assets" of its own, the list of its
    // pictures. A null layoutTemplate is sent as null, which is how a missing template is played.
    serveHouseAdBodies({toJsonText({{"success", true}, {"request_id", 77}, {"assets", creative}})},
                       {toJsonText({{"success", true}, {"template", layoutTemplate}})});
}

void Publisher::serveHouseAdBodies(Answer creative, Answer layoutTemplate) {
    // One path takes three kinds of request, told apart by their parameters: tpl asks for the
    // template, ref and cn are reports, and what remains asks for a creative. The answers are
    // captured by copy because the handler outlives this call.
    serve("/tolvik_xp.php", [=](const Query& query) {
        if (query.parameters.contains("tpl")) return layoutTemplate;
        if (query.parameters.contains("ref") || query.parameters.contains("cn"))
            return Answer{R"({"success": 1})"};
        return creative;
    });
}

void Publisher::serveGames(int count) {
    const Answer icon = picture("cross_v3/inky_bubbles-hd.png");
    Json games = Json::array();
    for (int number = 1; number <= count; ++number) {
        games.push_back(game(number));
        for (const char* suffix : {"", "-hd"})
            serve(fmt::format("/new_icons/game{}{}.png", number, suffix), icon);
    }
    // The version is the count, so serving another number of games also makes a new version of the
    // list.
    serve(listPath, Answer{toJsonText({{"version", count}, {"games", games}})});
}

// Searches the log since the server started, over several launches if there were any, and keeps
// the order of arrival, on which ElementsAre relies.
std::vector<std::string> Publisher::requestsWith(std::string_view part) const {
    auto found = requests();
    std::erase_if(found, [part](const std::string& target) { return target.find(part) == target.npos; });
    return found;
}

void PromotionTest::launch(DeviceOptions device, const std::string& store) {
    // The old run has to end before a new one opens the same documents.
    game.reset();
    device.documents = documents.path();
    // An address given by the test stays, which is how launchOffline() gets its unreachable
    // server.
    if (device.server.empty()) device.server = publisher.url();
    game = std::make_unique<TestGame>(
        device, LaunchOptions{.store = store,
                              .overrides = {{"parental_gate", "true"}, {"more_tolvik_games", "true"}}});
    game->start();
    game->wait(1s);
}

void PromotionTest::tapImage(std::string_view namePart) {
    // A failed assertion leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(players::tapImage(*game, namePart)) << namePart;
}

// Reads the sum off the stage and types its answer: for "12 + 7" it taps 1, then 9, then continue.
// A text counts when both numbers were read from it.
void PromotionTest::passGate() {
    int a = 0, b = 0;
    ASSERT_TRUE(std::ranges::any_of(game->tree(), [&](const SeenNode& node) {
        return node.text && std::sscanf(node.text->c_str(), "%d + %d", &a, &b) == 2;
    }));
    for (const char digit : std::to_string(a + b)) tapImage(fmt::format("parental_gate/{}.png", digit));
    tapImage("parental_gate/continue.png");
    game->wait(1100ms);
}

void PromotionTest::openGrid() {
    tapImage("more_tolvik_games");
    game->wait(750ms);
    ASSERT_TRUE(game->findText("More Tolvik games!"));
}

void PromotionTest::enterHubForAd() {
    // Leaves time for the ad to load before the first visit uses up the chance that is never
    // taken.
    game->wait(30s);
    game->enter("office");
    game->enter("menu");
    // The ten minutes pass between the two visits, so that the second one is far enough from the
    // start of the run for an ad.
    game->skip(10min);
    game->app().tolvik_settings.rateDialog = false;
    game->enter("office");
    game->wait(1100ms);
}

// Lists what the current run opened, in order. A launch replaces the game and its host, so the
// list starts again.
std::vector<std::string> PromotionTest::openedUrls() {
    std::vector<std::string> urls;
    for (const Json& event : game->host().eventsOfKind("url")) urls.push_back(toText(event["url"]));
    return urls;
}

Json PromotionTest::saved(const std::string& name) const {
    // A file that cannot be parsed gives a default Json, so a test can compare it without catching
    // anything.
    return parseJson(documents.read(name).value_or("")).value_or(Json());
}

}  // namespace ashvolo
