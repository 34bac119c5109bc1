#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

auto isAdPlugin() {
    return testing::AnyOf(HasSubstr("lib_ads"), HasSubstr("nativeutils"), HasSubstr("tolvikLib"));
}

TEST(Advertising, ThePremiumBuildAsksNoServerAndLoadsNoAdPluginInTenMinutes) {
    TestGame game;
    for (int minute = 0; minute < 10; ++minute) {
        game.wait(1min);
        EXPECT_FALSE(game.app().lib_ads->show_interstitial("change_scene", false, true));
        game.engine().sendSystemEvent(SystemEvent::applicationSuspend);
        game.skip(2h);
        game.engine().sendSystemEvent(SystemEvent::applicationResume);
    }
    EXPECT_THAT(game.host().eventsOfKind("request"), IsEmpty());
    EXPECT_THAT(game.host().loadedPlugins, testing::Not(Contains(isAdPlugin())));
}

TEST(Advertising, AStoreBuildOnADeviceStartsItsAds) {
    TestGame game({}, {.store = "play"});
    game.wait(16s);
    const auto asksForAdSettings = [](const Json& request) {
        return toText(request["url"]).starts_with("https://apps.tolvik.invalid/ads/get_settings_v3.php?");
    };
    EXPECT_TRUE(std::ranges::any_of(game.host().eventsOfKind("request"), asksForAdSettings));
    EXPECT_THAT(game.host().loadedPlugins, Contains(isAdPlugin()));
}

}  // namespace
}  // namespace ashvolo
