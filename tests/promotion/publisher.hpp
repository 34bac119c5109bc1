// The publisher's servers on the loopback address, and a "play" build that talks to them.
#pragma once

#include "platform/json.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace ashvolo {

/// Starts out with honest answers: a house ad, three games, more games switched on, a player outside the EU.
class Publisher : public LoopbackServer {
public:
    static constexpr const char* gdprPath = "/get_gdpr_config.php";
    static constexpr const char* listPath = "/cooking_games/list.php";

    Publisher();

    /// The creative record and the template of the honest house ad.
    static Json creative();
    static Json layoutTemplate();
    /// An entry of the games list.
    static Json game(int number);
    static Answer picture(const std::string& resource);
    /// That picture saved again as a JPEG.
    static Answer jpeg(const std::string& resource);

    void serveHouseAd(const Json& creative, const Json& layoutTemplate);
    void serveHouseAdBodies(Answer creative, Answer layoutTemplate);
    /// The games 1 to `count`, with their icons.
    void serveGames(int count);

    std::vector<std::string> requestsWith(std::string_view part) const;
};

class PromotionTest : public testing::Test {
protected:
    static constexpr const char* advertisingId = "12345678-1234-1234-1234-123456789abc";

    PromotionTest() { documents.write("adid.json", toJsonText({{"adid", advertisingId}})); }

    /// A new run on the same install, up to the home screen. The parental gate is on.
    void launch(DeviceOptions device = {}, const std::string& store = "play");
    void launchOffline() { launch({.server = "http://127.0.0.1:1"}); }

    void tapImage(std::string_view namePart);
    void passGate();
    void openGrid();
    /// Enters the hub for the run's first chance of an ad, which is never taken, and then again.
    void enterHubForAd();

    std::vector<std::string> openedUrls();
    Json saved(const std::string& name) const;

    Publisher publisher;
    TemporaryDirectory documents;
    std::unique_ptr<TestGame> game;
};

}  // namespace ashvolo
