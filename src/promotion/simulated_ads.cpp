#include "promotion/simulated_ads.hpp"

#include "promotion/simulated_ad.hpp"

namespace ashvolo {
namespace {

using Action = AdEvent::Action;

constexpr Duration loadTime = 2s;

}  // namespace

/// Stands in for one network. It serves the full-screen units only.
class SimulatedAds::Adapter final : public ProviderLib {
public:
    Adapter(SimulatedAds& network, std::string provider)
        : network_(network), provider_(std::move(provider)) {}

    // Has to stay in step with the overrides below: an operation that is not listed falls to the
    // default and counts as not offered, even if its method exists.
    bool offers(Operation operation) const override {
        switch (operation) {
            case Operation::init:
            case Operation::load_interstitial:
            case Operation::show_interstitial:
            case Operation::load_video:
            case Operation::show_video:
            case Operation::load_rewarded_video:
            case Operation::show_rewarded_video:
            case Operation::is_rewarded_video_ready: return true;
            default: return false;
        }
    }

    void init(const InitParams&) override { announce("init"); }
    void load_interstitial(const AdHook&) override { load("load_interstitial", AdType::interstitial); }
    void show_interstitial(const AdHook&) override { show("show_interstitial", AdType::interstitial); }
    void load_video(const AdHook&) override { load("load_video", AdType::interstitial_video); }
    void show_video(const AdHook&) override { show("show_video", AdType::interstitial_video); }
    void load_rewarded_video(const AdHook&) override { load("load_rewarded_video", AdType::rewarded_video); }
    void show_rewarded_video(const AdHook&) override { show("show_rewarded_video", AdType::rewarded_video); }

    // Reads the set that the adapters share, so a rewarded video loaded through one provider makes
    // this true for the others too.
    bool is_rewarded_video_ready(const AdHook&) override {
        announce("is_rewarded_video_ready");
        return network_.ready_.contains(AdType::rewarded_video);
    }

private:
    void announce(std::string_view operation) const { network_.print_("{}: {}", operation, provider_); }

    void load(std::string_view operation, AdType type) {
        announce(operation);
        network_.preload(type, provider_);
    }

    void show(std::string_view operation, AdType type) {
        announce(operation);
        network_.show(type, provider_);
    }

    // Held by reference, so the SimulatedAds has to outlive the adapters it hands out.
    SimulatedAds& network_;
    std::string provider_;
};

SimulatedAds::SimulatedAds(LibAdsV2& lib_ads, ProviderFactory makeRealProvider)
    : Owner(lib_ads.context.app.engine),
      lib_ads_(lib_ads),
      app_(lib_ads.context.app),
      makeRealProvider_(std::move(makeRealProvider)),
      print_(app_.logger("SIMULATED_ADS")) {}

std::unique_ptr<ProviderLib> SimulatedAds::get_lib_ads_simulated_plugin(const std::string& provider) {
    if (provider == "tolvik") {
        print_("keep the real library for provider: {0} (lib_ads.lib_ads_{0})", provider);
        return makeRealProvider_(provider, lib_ads_.context);
    }
    print_("load simulated ads library for provider: {}", provider);
    return std::make_unique<Adapter>(*this, provider.empty() ? "SimulatedAds" : provider);
}

bool SimulatedAds::load_simulated_ads(bool force, bool enable) {
    if (!app_.tolvik_settings.debug) {
        engine.print("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
        return false;
    }
    if (!engine.device.isSimulator && !force) {
        print_("SIMULATED ADS DISABLED");
        return false;
    }

    // Asking for the state already in force changes nothing and still returns true, since the
    // answer tells whether the switch was allowed, not whether it did something.
    if (enable == isPatched()) {
        print_("simulated ads {}", enable ? "already loaded" : "not loaded");
    } else if (enable) {
        print_("loading simulated ads");
        ready_.erase(AdType::interstitial);
        ready_.erase(AdType::rewarded_video);
        lib_ads_.videoStandIn = {.is_video_ready = [this] { return ready_.contains(AdType::rewarded_video); },
                                 .show_video = [this] { show(AdType::rewarded_video, {}); }};
        preload(AdType::rewarded_video);
    } else {
        print_("unloading simulated ads");
        // From here isPatched() is false, so an ad still on screen ends in finish with an ad_event
        // and no further preload.
        lib_ads_.videoStandIn.reset();
    }
    return true;
}

void SimulatedAds::preload(AdType type, const std::string& provider) {
    // The lambda copies provider, because the caller's string may be gone when it runs. Two loads
    // of one type leave a single entry in ready_, yet each sends its events.
    after(loadTime, [this, type, provider] {
        ready_.insert(type);
        if (type == AdType::rewarded_video) lib_ads_.rewarded_video_event.emit({Action::preload, true});
        send(type, {.provider = provider, .action = Action::preload, .success = true});
    });
}

void SimulatedAds::show(AdType type, const std::optional<std::string>& provider) {
    engine.stage.add<SimulatedAd>(app_, type, provider,
                                  [this, type](bool success) { finish(type, success); });
    send(type, {.provider = provider.value_or(""), .action = Action::displayed});
    ready_.erase(type);
}

void SimulatedAds::finish(AdType type, bool success) {
    const bool isRewarded = type == AdType::rewarded_video;
    if (!isRewarded)
        send(type, {.action = Action::closed});
    else if (!isPatched())
        send(type, {.action = Action::playback_ended, .success = success});
    if (!isPatched()) return;

    // The core may have no such unit then, so the game is told directly.
    if (isRewarded)
        lib_ads_.rewarded_video_event.emit({Action::playback_ended, success});
    else
        lib_ads_.interstitialClose.emit();
    preload(isRewarded ? AdType::rewarded_video : AdType::interstitial);
}

void SimulatedAds::send(AdType type, AdEvent event) {
    event.name =
        type == AdType::rewarded_video ? AdEvent::Name::video_event : AdEvent::Name::interstitial_event;
    lib_ads_.context.ad_event.emit(event);
}

}  // namespace ashvolo
