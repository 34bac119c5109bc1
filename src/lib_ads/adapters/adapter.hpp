// The frame of every ad-network adapter. It picks the plugin or the bridge, starts the network once, passes
// the core's calls on, turns the plugin's reports into the core's events and counts both in analytics.
// An adapter describes its network and overrides the calls that the description cannot express.
#pragma once

#include "lib_ads/adapters/network.hpp"
#include "platform/handle.hpp"

namespace ashvolo {
class Group;
}

namespace ashvolo::adapters {

class Panel;

class Adapter : public ProviderLib {
public:
    Adapter(ProviderContext& context, Network network);

    bool offers(Operation operation) const final;
    void init(const InitParams& params) final;

    void load_interstitial(const AdHook& hook) override;
    void show_interstitial(const AdHook& hook) override;
    void load_video(const AdHook& hook) override;
    void show_video(const AdHook& hook) override;
    void load_rewarded_video(const AdHook& hook) override;
    void show_rewarded_video(const AdHook& hook) override;
    bool is_rewarded_video_ready(const AdHook& hook) final;

    void load_banner(const AdHook& hook) override;
    /// Brings a hidden banner back. The core has no need of it: a plugin shows what it has loaded.
    virtual void show_banner(const AdHook& hook);
    void hide_banner(const AdHook& hook) override;

    void onSystemEvent(SystemEvent event) override;

    /// Puts the developer panel on the stage. It must not outlive this adapter. The longer panels are taller
    /// than the screen: a negative `y` brings their lower buttons into view.
    Handle<Group> test(double x = 0, double y = 0);

protected:
    /// The plugin's part in the start that the network's `Start` rule describes: by default its `init` with
    /// the ids that the start needs.
    virtual void initPlugin(const InitParams& params);
    virtual bool hasRewardedVideo(const AdHook& hook);
    virtual void onRewardedVideoNotReady(const AdHook&) {}
    /// Sends the record that a report of the plugin was turned into.
    virtual void forward(const AdEvent& event) { context.ad_event.emit(event); }
    /// Hears the reports whose type is not in the event table.
    virtual void onOtherReport(const std::string& /*type*/, const std::string& /*status*/) {}
    virtual void fillPanel(Panel& panel) = 0;

    /// Prints the operation's name in the debug log and counts its action in analytics: the opening of a call
    /// that takes no ids from the hook, and so is always counted.
    void printAndCount(std::string_view operation, std::string_view action) const;
    /// Prints and counts a load or a show whose plugin call takes ids from the hook, and gives those ids for
    /// that call: nothing when the hook lacks one, and then the caller stops, and the call is counted only
    /// as the network's `CountedWithoutIds` says.
    [[nodiscard]] std::optional<Arguments> printAndCountLoad(std::string_view operation,
                                                             std::string_view action,
                                                             const AdHook& hook) const;
    [[nodiscard]] std::optional<Arguments> printAndCountShow(std::string_view operation,
                                                             std::string_view action, const HookIds& ids,
                                                             const AdHook& hook) const;
    /// Sends an analytics event.
    void count(std::string_view action) const;
    /// Acts on a report as the event table says.
    void translate(const Json& report, const std::string& status);
    /// Answers a load without a report from the plugin.
    void answer(AdEvent::Name name, AdEvent::Action action, bool success);

    /// Leads nowhere while there is a plugin.
    PluginLink bridge() const;
    /// The plugin, else the bridge.
    PluginLink native() const { return plugin ? plugin : bridge(); }

    /// Dumps a list of ids to the debug log.
    void dump(const std::vector<std::string>& ids, std::string_view title) const;
    /// This store's test devices; absent where it has none.
    Argument testDevices() const;
    static std::string alignmentOf(const AdHook& hook) { return hook.yAlign.value_or("top"); }

private:
    friend class Panel;

    /// Starts the network by its `Start` rule, where this `init` brings what that needs.
    void start(const InitParams& params);
    /// Listens to the plugin's runtime event, where the network reports through one.
    void listen();
    void on_adsRequest(const Json& report);
    void callBanner(std::string_view operation, const Arguments& arguments = {}) const;

    const Network network_;
    /// Tells the replies that a plugin still holds whether this adapter is there.
    const std::shared_ptr<const void> presence_ = std::make_shared<char>();
    Listener pluginListener_;

protected:
    ProviderContext& context;
    const Settings& settings;
    const LibAdsUtils& lib_ads_utils;
    const Logger print;
    const PluginLink plugin;
    Owner tasks;
    bool initialized = false;
    bool rewarded_video_preloaded = false;
};

}  // namespace ashvolo::adapters
