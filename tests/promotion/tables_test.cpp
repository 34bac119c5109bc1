// The files of the ads and of the promotion, kept as they are when they cannot be read.
#include "promotion/publisher.hpp"
#include "simulator/recording_host.hpp"
#include "support/failing_calls.hpp"

namespace ashvolo {
namespace {

using UnreadableTables = PromotionTest;

TEST_F(UnreadableTables, AreWrittenOverNeitherByTheAdsNorByThePromotion) {
    // Each as no save of the game would write it.
    const std::pair<std::string, std::string> files[]{
        {"lib_ads_data.json", R"({"last_update": 1773140000, "reward": [1773140000]})"},
        {"adid.json", R"({"adid": "kept", "uuid": false})"},
        {"lat_ref.json", R"({"checked": true, "kept": 1})"},
        {"crosspromo_v3_version_local.json", R"({"version": 7, "last_update": 1773140000})"},
        {"crosspromo_v3.json", R"({"1": {"app_id": 7, "app_name": "Kept"}, "from_web": true})"},
    };
    for (const auto& [name, text] : files) documents.write(name, text);
    withFailingCalls({failingDocumentReads(EACCES)}, [&] {
        // The ads ask for their settings and the house ads check the referrer; the grid asks for its list.
        launch();
        game->wait(30s);
        openGrid();
        game->wait(1s);
        for (const auto& [name, text] : files) {
            const std::string said = documents.path() + "/" + name +
                                     " could not be read: Permission denied. This run saves nothing over it.";
            EXPECT_LE(std::ranges::count(game->host().console, said), 1) << name;
        }
        game.reset();
    });
    for (const auto& [name, text] : files) EXPECT_EQ(documents.read(name), text) << name;
}

}  // namespace
}  // namespace ashvolo
