// The adapters' developer panels.
#include "adapter_bench.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo {
namespace {

using testing::EndsWith;

// Compares adapters' developer panels with a table of expected buttons, then follows the AdMob and
// Vungle panels through a few presses. The table drives one parameterised test, which opens each
// listed panel with and without a plugin, reads its texts from the display tree and releases its
// buttons in turn. Effects are read through trace(), which hands over what was recorded since its
// last call and empties it, so the placing of each trace() call decides what the next one sees.
struct Layout {
    std::string key;
    // Offset inside the panel, which the test opens at y 20: 15 expects the first button at stage
    // y 35, and 0 expects it at 20.
    double firstY;
    // Texts in tree order, each closed by a bar, so a moved, renamed or extra button changes the
    // string.
    std::string labels;
};

// The pieces end in a bar so that they can be joined freely. The comparison is case-sensitive, so
// a panel that says "Load rewarded" spells it out instead of using the shared piece. They must
// stay above layouts, which is built from them during the same static initialisation.
const std::string interstitial = "Load interstitial|Show interstitial|";
const std::string rewarded = "Load Rewarded|Show Rewarded|Rewarded Ready|";
const std::string banner = "Show banner|Hide banner|";
const std::string testDevices = "Set Test Devices|List Test Devices|Clear Test Devices|";

const std::vector<Layout> layouts{
    {"adcolony", 15,
     "Init|" + interstitial + "Interstitial ready|" + rewarded + "Test mode ON|Test mode OFF|"},
    {"admob", 15,
     "Init|Show banner (default)|Show banner (BANNER)|Show banner (LARGE_BANNER)|Show banner "
     "(MEDIUM_RECTANGLE)|"
     "Show banner (FULL_BANNER)|Show banner (LEADERBOARD)|Show banner (SMART_BANNER)|Show banner (CUSTOM)|"
     "Show banner (FLUID)|Show banner (CALCULATED)|Hide banner|Destroy banner|" +
         interstitial + rewarded + testDevices},
    {"applovin", 0,
     "Init|" + interstitial +
         "is Interstitial Ready|Load interstitial NO zone|Load Rewarded|Show Rewarded|"
         "is Rewarded Ready|Load Rewarded NO zone|Test mode on|Test mode off|"},
    {"appodeal", 15,
     "Init|Load banner|" + banner + "Banner ready|" + interstitial +
         "Interstitial ready|Load rewarded|Show rewarded|Rewarded ready|"},
    {"avocarrot", 15, "Init|" + banner + interstitial + rewarded + testDevices},
    {"chartboost", 15, "Init|" + interstitial + rewarded + "SDK logging|"},
    {"fyber", 15, "Init|" + banner + interstitial + "Load rewarded|Show rewarded|Rewarded ready|"},
    {"inmobi", 15, "Init|" + interstitial + "Interstitial ready|" + rewarded},
    {"ironsource", 15, "Init|" + interstitial + "Interstitial Ready|" + rewarded + "Check integration|"},
    {"kidoz", 15,
     "Kidoz Init|" + interstitial + "Interstitial ready|Load Rewarded|Show Rewarded|is Rewarded Ready|"},
    {"mobvista", 15,
     "Init|" + interstitial + "Interstitial Ready|Load Video|Show Video|Video Ready|" + rewarded},
    {"mytarget", 15, "Init|" + banner + interstitial + rewarded},
    {"onemobile", 15, "Init|" + banner + interstitial},
    {"smaato", 15, "Init|" + banner + interstitial + "Load video|Show video|" + rewarded},
    {"startapp", 15, "Init|" + banner + interstitial + "Interstitial ready|" + rewarded},
    {"superawesome", 0,
     "Init|" + interstitial +
         "Interstitial ready|Load video|Show video|Video ready|Load rewarded|Show rewarded|Rewarded ready|"
         "Parental gate on|Parental gate off|Test mode on|Test mode off|Check webview|Enable webview chk|"},
    {"unityads", 15,
     "Init|Load video|Show video|is Video Ready|Load Rewarded|Show Rewarded|is Rewarded Ready|Enable API "
     "debug|"},
    {"vungle", 0,
     "Init|Init - restrict ID|" + interstitial + "Interstitial ready|" + rewarded +
         "Logging toggle|Get GDPR Status|GDPR Status Toggle|"},
};

class EveryPanel : public testing::TestWithParam<size_t> {};

TEST_P(EveryPanel, HasItsButtonsAndEachWorksWithOrWithoutAPlugin) {
    const Layout& layout = layouts[GetParam()];
    for (const Store store : {Store::play, Store::sorvanti}) {
        AdapterBench bench(layout.key, adapterSettings(store));
        bench.setLoaded(true);
        const auto panel = bench.load().test(100, 20);
        EXPECT_EQ(panel->child(0).toStage(), (Point{175, 20 + layout.firstY}));

        std::string labels;
        for (const SeenNode& node : bench.tree())
            if (node.text) labels += *node.text + "|";
        const bool hasPlugin = store == Store::play;
        if (hasPlugin) {
            EXPECT_EQ(labels, layout.labels);
        }

        for (const auto& button : panel->children()) {
            // Empties the record, so that the check below sees this press alone. The console is
            // not emptied, hence the line count.
            bench.trace();
            const size_t linesBefore = bench.host().console.size();
            // The cast to a reference throws for a child that is not a Button, so such a child
            // fails the test too.
            dynamic_cast<Button&>(*button).onRelease();
            const bool hadEffect = !bench.trace().empty() || bench.host().console.size() > linesBefore;
            // Without a plugin a press may do nothing visible; it only has to return without
            // throwing.
            EXPECT_TRUE(hadEffect || !hasPlugin) << "the button at " << button->y;
        }
    }
}

// The key becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Networks, EveryPanel, testing::Range(size_t{0}, layouts.size()),
                         [](const auto& info) { return layouts[info.param].key; });

TEST(AdapterPanel, AdMobPlaysWithTheDevelopersRecords) {
    AdapterBench bench("admob");
    // The two pids differ so that the traces below show which record each button passed on.
    bench.context.lib_ads_settings_test["admob"] = {.banner_params = AdHook{.pid = "B"},
                                                    .native_ad_params = AdHook{.pid = "N"}};
    bench.start().test();

    bench.press("Load native ad");
    bench.press("Show native ad");
    EXPECT_EQ(bench.trace(),
              "#native_ad_load; load_native_ad(N,false,true,false,top,landscape); show_native_ad()");
    bench.press("Show banner (CUSTOM)");
    // The old banner is destroyed before the new one is counted and loaded.
    EXPECT_EQ(
        bench.trace(),
        "destroy_banner(); #banner_load; load_banner(B,false,true,false,top,landscape,CUSTOM,300.0,40.0,0)");
}

TEST(AdapterPanel, VunglesTogglesFollowThePlugin) {
    AdapterBench bench("vungle");
    // Both answers share this variable by reference, so a value set through the panel is what the
    // next query returns.
    Json status = 1;
    bench.plugin().answers["get_gdpr_status"] = [&](auto&&...) { return status; };
    bench.plugin().answers["set_gdpr_status"] = [&](const Json& arguments, auto&&) {
        return status = arguments[0];
    };
    const auto panel = bench.load().test();
    bench.press("Init");
    EXPECT_THAT(bench.trace(), EndsWith("init(test-pid,[test-sid],true,false,false)"));

    panel->y = -100;
    bench.press("Logging toggle");
    // The first press changed the button's text, so the second must look for the new label.
    bench.press("Turn SDK logging OFF");
    EXPECT_EQ(bench.trace(), "SetSDKLogging(true); SetSDKLogging(false)");
    bench.press("GDPR Status Toggle");
    EXPECT_EQ(status, 4);
    // The label names the value that the next press will send: with 4 stored it offers 1, and with
    // 1 stored it offers 0.
    bench.press("Set GDPR Consent to 1");
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(bench.findText("Set GDPR Consent to 0"));
}

}  // namespace
}  // namespace ashvolo
