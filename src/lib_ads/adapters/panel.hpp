// An adapter's developer panel: a column of buttons that drive one network by hand. Answers go to the
// debug log.
#pragma once

#include "lib_ads/adapters/adapter.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo::adapters {

class Panel : public Group {
public:
    static constexpr double buttonWidth = 150, rowHeight = 25;

    Panel(Engine& engine, Adapter& adapter);

    /// The network's record in `lib_ads_settings_test`; without one, a record with the settings' test ids.
    const AdTestParameters parameters;
    void dumpParameters() const;
    /// The first button's centre lies on the panel's top edge, not below it.
    void startAtTopEdge() { nextY_ = 0; }
    /// The extra space between two groups of buttons.
    double groupGap = rowHeight;

    /// Starts a new group.
    void gap();
    Handle<Button> button(std::string label, Callback onPress, double width = buttonWidth);
    /// Flips `flag`, which must outlive the panel, and then runs `onChange`.
    Handle<Button> toggle(bool& flag, std::string labelWhileOff, std::string labelWhileOn, Callback onChange);

    // Buttons for the adapter's operations. An absent hook is one without ids.
    using Hook = std::optional<AdHook>;
    void init(std::string label, const InitParams& params = {});
    /// With the ids of a hook.
    void initWith(const Hook& hook);
    void operation(std::string label, void (Adapter::*call)(const AdHook&), const Hook& hook = {});
    void rewardedReadiness(std::string label, const Hook& hook = {}, std::string answer = "video ready: ");

    // Buttons that go straight to the plugin, where it offers the operation.
    void pluginCall(std::string label, std::string operation, Arguments arguments = {});
    void pluginQuestion(std::string label, std::string answer, std::string operation,
                        Arguments arguments = {});
    void interstitialReadiness(std::string label, Arguments arguments = {});

    // The groups that most panels have.
    void bannerGroup(const Hook& hook = {});
    void interstitialGroup(const Hook& hook = {});
    void rewardedGroup(const Hook& hook = {}, std::string readinessLabel = "Rewarded Ready");
    void testDevicesGroup();

private:
    Adapter& adapter_;
    double nextY_;
};

}  // namespace ashvolo::adapters
