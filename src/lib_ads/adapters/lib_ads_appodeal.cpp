// Appodeal. Its plugin caches ads by itself, so every load is answered at once from what it holds. It
// reports to a listener that it is handed at the start, not through a runtime event.
#include "core/app.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"
#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

// Joins the Appodeal plugin to the shared Adapter base. The start hands the plugin a listener, and
// each report that comes back is dumped and then translated by its phase through the event table.
// Interstitial and rewarded loads only ask is_loaded and answer with the result, while a banner
// load also shows what it finds. Shows ask is_loaded again for themselves, because they can be
// called without a load before them.
constexpr std::string_view dumpTitle = "APPODEAL ADS EVENT:";
constexpr std::string_view dumpRule = "--------------------------------------";

// The table names no plugin event, because reports arrive through the listener given to init. The
// loaded and failed rows are marked countedOnly; the load methods below send their own answers
// from is_loaded.
Network network() {
    return {
        .key = "appodeal",
        .dumpTitle = dumpTitle,
        .pluginName = "appodeal",
        .pluginBuilds = PluginBuilds::all,
        .debugMode = DebugModeCall::never,
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .hearsSystemEvents = false,
        .start = {.needs = StartNeeds::pid, .listening = Listening::throughInit},
        .readiness = {.printsAnswerOnly = true},
        .events =
            {
                {"interstitial",
                 {{"loaded", interstitial::loaded.countedOnly()},
                  {"failed", interstitial::noAds.countedOnly()},
                  {"displayed", interstitial::displayed},
                  {"closed", interstitial::closed},
                  {"clicked", interstitial::clicked}}},
                {"banner",
                 {{"loaded", banner::loaded.countedOnly()},
                  {"failed", banner::noAds.countedOnly()},
                  {"clicked", banner::clicked}}},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded.countedOnly()},
                  {"failed", rewarded::noAds.countedOnly()},
                  {"playbackBegan", rewarded::displayed},
                  {"playbackEnded", rewarded::finishedWithData},
                  {"clicked", rewarded::clicked}}},
            },
    };
}

class Appodeal final : public Adapter {
public:
    explicit Appodeal(ProviderContext& context) : Adapter(context, network()) {}

    // The answer tells what the plugin holds at this moment. After a false one nothing is retried
    // here, so the caller has to load again to learn that an ad has come in since.
    void load_interstitial(const AdHook&) override {
        printAndCount("load_interstitial", "interstitial_load");
        answer(interstitial::unit, AdEvent::Action::preload, isLoaded("interstitial"));
    }

    void show_interstitial(const AdHook&) override {
        printAndCount("show_interstitial", "interstitial_show");
        showIfLoaded("interstitial");
    }

    // A load shows the banner as well when the plugin has one, which is why the answer carries the
    // show action and not preload as for the other types.
    void load_banner(const AdHook& hook) override {
        printAndCount("load_banner", "banner_load");
        // This question carries the alignment along with the type, so it goes through exchange,
        // and isTruthy turns the Json reply into a plain yes or no.
        const bool hasBanner = isTruthy(plugin.exchange("is_loaded", bannerArguments(hook)));
        if (hasBanner)
            show_banner(hook);
        else
            print("banner not available - load");
        answer(banner::unit, AdEvent::Action::show, hasBanner);
    }

    // Runs both from load_banner and on its own, so it checks for a banner itself. Unlike the
    // interstitial and rewarded shows it counts nothing; load_banner has already counted its load.
    void show_banner(const AdHook& hook) override {
        print("show_banner");
        if (!isLoaded("banner")) return print("banner not available - show");
        plugin.exchange("show", bannerArguments(hook));
    }

    void hide_banner(const AdHook&) override {
        print("hide_banner");
        plugin.call("hide", {"banner"});
    }

    void load_rewarded_video(const AdHook&) override {
        printAndCount("load_rewarded_video", "rewarded_load");
        answer(rewarded::unit, AdEvent::Action::preload, isLoaded("rewardedVideo"));
    }

    // The show is counted before the check, so rewarded_show counts attempts, including those that
    // find no video. The interstitial show does the same.
    void show_rewarded_video(const AdHook&) override {
        printAndCount("show_rewarded_video", "rewarded_show");
        showIfLoaded("rewardedVideo");
    }

private:
    // Dereferences params.pid without a test of its own, so it relies on the pid that
    // StartNeeds::pid demands in the table.
    void initPlugin(const InitParams& params) override {
        // The plugin has its own spelling for the types: a start with banner and rewarded_video
        // gives the list banner, rewardedVideo. The same spellings are used in the is_loaded and
        // show calls and as keys of the event table, so they must change together.
        std::vector<std::string> types;
        if (params.types.contains(AdType::banner)) types.emplace_back("banner");
        if (params.types.contains(AdType::interstitial)) types.emplace_back("interstitial");
        if (params.types.contains(AdType::rewarded_video)) types.emplace_back("rewardedVideo");
        dump(types, "supported ad types:");

        Json options{{"app_key", *params.pid}, {"test_mode", settings.ads_test_mode}, {"auto_cache", true}};
        // With no type asked for, the key is left out altogether, so the plugin is not handed an
        // empty list.
        if (!types.empty()) options["ad_types"] = types;
        // The arguments travel as an array, so the single options object is wrapped in one. The
        // listener holds a bare pointer to this adapter, which therefore has to exist for as long
        // as the plugin may report.
        plugin.exchange("init", Json::array({options}),
                        [this](const Json& report) { on_adsRequest(report); });
    }

    // The whole report is printed between two rules before it is translated, so it can be read in
    // the log even if its phase has no row in the table. A report without a readable phase is
    // translated with an empty status.
    void on_adsRequest(const Json& report) {
        print("{}", dumpRule);
        context.app.utils.print_r(report, dumpTitle);
        print("{}", dumpRule);
        translate(report, asString(member(report, "phase")).value_or(""));
    }

    // Readiness comes from a live question to the plugin, the same one that the rewarded load and
    // show rely on, and not from a flag kept by the adapter.
    bool hasRewardedVideo(const AdHook&) override { return isLoaded("rewardedVideo"); }
    bool isLoaded(std::string_view type) const { return plugin.ask("is_loaded", {type}); }

    // With nothing loaded the attempt ends in a log line. No event is sent from here, so a caller
    // must not wait for one after such a show.
    void showIfLoaded(std::string_view type) {
        if (!isLoaded(type)) return print("{} not available", type);
        plugin.call("show", {type});
    }

    // Builds the argument array for the banner calls that carry a position. If alignmentOf gives
    // top, the result is ["banner", {"yAlign": "top"}].
    static Json bannerArguments(const AdHook& hook) {
        return Json::array({"banner", Json{{"yAlign", alignmentOf(hook)}}});
    }

    void fillPanel(Panel& panel) override {
        panel.init("Init", {.pid = settings.appodeal_test_app_key});
        panel.gap();
        panel.operation("Load banner", &Adapter::load_banner);
        panel.operation("Show banner", &Adapter::show_banner);
        panel.operation("Hide banner", &Adapter::hide_banner);
        panel.pluginQuestion("Banner ready", "banner ready: ", "is_loaded", {"banner"});
        panel.interstitialGroup();
        panel.pluginQuestion("Interstitial ready", "interstitial ready: ", "is_loaded", {"interstitial"});
        panel.gap();
        panel.operation("Load rewarded", &Adapter::load_rewarded_video);
        panel.operation("Show rewarded", &Adapter::show_rewarded_video);
        panel.rewardedReadiness("Rewarded ready");
    }
};

}  // namespace

std::unique_ptr<Adapter> makeAppodeal(ProviderContext& context) {
    return std::make_unique<Appodeal>(context);
}

}  // namespace ashvolo::adapters
