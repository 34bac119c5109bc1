/*
 * Puts the ads core on a simulated device and plays the part of every ad network. The core asks
 * the rig for a provider by key and receives a Network, which records the calls in one shared list
 * and answers loads through the core's own ad_event. Tests script the answers through the rig's
 * public maps and flags, let time pass, and collect the calls and events afterwards. Because a
 * load is answered from inside the call, the core may already be making its next call before the
 * first one returns.
 */
#include "mediation_rig.hpp"

namespace ashvolo {
namespace {

using Name = AdEvent::Name;
using Action = AdEvent::Action;

Settings settingsFor(const MediationRig::Options& options, const Device& device) {
    Settings settings = buildSettings(options.store, false, device);
    settings.nativeutils_disabled = true;
    settings.banners_disabled = false;
    // Runs last, so that a test can overrule the defaults above.
    if (options.adjust) options.adjust(settings);
    return settings;
}

}  // namespace

Json adEntry(const std::string& provider, const std::string& pid, const std::string& type, const Json& more) {
    Json entry{{"p", provider}, {"pid", pid}, {"ty", type}, {"pr", 1}};
    // Fields in `more` replace the defaults, so {"pr", "10"} takes the place of priority 1.
    entry.update(more);
    return entry;
}

Json adDocument(const std::vector<Json>& entries, const Json& more) {
    Json document{{"a", "ashvolo"}, {"uh", "6"}, {"h", "change_scene"}, {"tba", "120"}};
    document["s"] = {{"play", entries}, {"itunes", entries}};
    document.update(more);
    return document;
}

class MediationRig::Network final : public ProviderLib {
public:
    Network(MediationRig& rig, std::string key) : rig_(rig), key_(std::move(key)) {}

    bool offers(Operation operation) const override {
        // The lookup adds an empty set for an unknown key, so a network offers everything unless a
        // test says otherwise.
        return !rig_.missingOperations[key_].contains(operation);
    }
    void init(const InitParams& params) override { rig_.initParams[key_] = params; }
    void load_interstitial(const AdHook& hook) override {
        load("load_interstitial", hook, Name::interstitial_event);
    }
    // Plain video is answered as an interstitial; only rewarded video has an event of its own.
    void load_video(const AdHook& hook) override { load("load_video", hook, Name::interstitial_event); }
    void load_rewarded_video(const AdHook& hook) override {
        load("load_rewarded_video", hook, Name::video_event);
    }
    void load_banner(const AdHook& hook) override { load("load_banner", hook, Name::banner_event); }
    void load_panel(const AdHook& hook) override { load("load_panel", hook, Name::panel_event); }
    void show_interstitial(const AdHook& hook) override { note("show_interstitial", hook); }
    void show_video(const AdHook& hook) override { note("show_video", hook); }
    void show_rewarded_video(const AdHook& hook) override { note("show_rewarded_video", hook); }
    void show_panel(const AdHook& hook) override { note("show_panel", hook); }
    void hide_banner(const AdHook& hook) override { note("hide_banner", hook); }
    void destroy_banner(const AdHook& hook) override { note("destroy_banner", hook); }
    void hide_panel(const AdHook& hook) override { note("hide_panel", hook); }
    bool is_rewarded_video_ready(const AdHook&) override { return rig_.hasVideo; }

private:
    // The single space matters: callers cut the name out of the record at the first one.
    void note(const std::string& operation, const AdHook& hook) {
        rig_.calls_.push_back(operation + " " + hook.pid.value_or("?"));
    }

    void load(const std::string& operation, const AdHook& hook, Name name) {
        // Noted before the answer goes out, as the answer may set off further loads and the record
        // has to keep their order.
        note(operation, hook);
        const auto answer = rig_.answers.try_emplace(hook.pid.value_or("?"), true).first->second;
        // Asks whether there is an answer, not what it is: false is sent as a refusal, and only an
        // empty optional leaves the core waiting. A banner reports that it is shown, the other
        // kinds that they are preloaded.
        if (answer)
            rig_.send(name, name == Name::banner_event ? Action::show : Action::preload, answer, key_);
    }

    MediationRig& rig_;
    std::string key_;
};

MediationRig::MediationRig(const Options& options)
    : TestDevice(options.device),
      settings(settingsFor(options, engine().device)),
      app(engine(), settings),
      ads(app,
          [this](const std::string& key, ProviderContext&) { return std::make_unique<Network>(*this, key); }),
      listeners_(engine()) {
    // The core exists by now, but the clock has not moved yet, so the document is in place before
    // the start.
    if (options.document) app.utils.persistence.saveTable(*options.document, "lib_ads_settings.json");
    ads.lib_ads_v2_event.connect(listeners_, [this](LibAdsEvent event) { coreEvents.push_back(event); });
    ads.rewarded_video_event.connect(listeners_, [this](const RewardedVideoEvent& event) {
        if (event.action == Action::playback_ended) rewards.push_back(event.success);
    });
}

MediationRig::~MediationRig() {
    // The stage is emptied while the app and the ads still exist; the members are destroyed only
    // after this body.
    engine().clearStage();
}

void MediationRig::send(Name name, Action action, std::optional<bool> success, const std::string& provider) {
    ads.context.ad_event.emit({.name = name, .provider = provider, .action = action, .success = success});
}

std::string MediationRig::watchInterstitial() {
    if (!ads.show_interstitial("change_scene", /*force=*/true)) return "nothing";
    // Relies on the show being the latest call: "show_interstitial A" gives "A".
    const std::string shown = calls_.back().substr(calls_.back().find(' ') + 1);
    send(Name::interstitial_event, Action::closed);
    // Running out of time is not reported here. The caller notices it when the next show answers
    // "nothing".
    waitUntil([this] { return ads.is_interstitial_available(); }, 11s);
    return shown;
}

void MediationRig::leaveFor(std::chrono::seconds time) {
    engine().sendSystemEvent(SystemEvent::applicationSuspend);
    skip(time);
    engine().sendSystemEvent(SystemEvent::applicationResume);
}

Json MediationRig::file(const std::string& name) {
    // A file that cannot be loaded comes back as a null value, not as an error.
    return app.utils.persistence.loadTable(name).value_or(Json());
}

}  // namespace ashvolo
