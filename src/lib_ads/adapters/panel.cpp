/*
 * Lays out a column of test buttons that drive one adapter. The adapter's fillPanel() calls the
 * methods here in the order in which the buttons should appear, and each button moves the shared
 * position down for the next. The group methods build on operation() and the question methods,
 * which all end in button(). The handlers keep copies of their ids and arguments but reach the
 * adapter itself, so it must outlive the panel's buttons.
 */
#include "lib_ads/adapters/panel.hpp"

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

constexpr double columnX = 75, buttonHeight = 30, fontSize = 12;

// Parameters set for the network's key win as a whole and are not mixed with the general ones.
// Without them, one hook made from the general test ids serves every kind of ad and the start.
AdTestParameters testParameters(const ProviderContext& context, std::string_view key) {
    const auto found = context.lib_ads_settings_test.find(std::string(key));
    if (found != context.lib_ads_settings_test.end()) return found->second;

    const Settings& settings = context.app.tolvik_settings;
    const AdHook hook{
        .pid = settings.ads_test_pid, .sid = settings.ads_test_sid, .tid = settings.ads_test_tid};
    return {.init_params = {.pid = hook.pid, .sid = hook.sid, .tid = hook.tid},
            .interstitial_params = hook,
            .rewarded_video_params = hook,
            .video_params = hook,
            .banner_params = hook};
}

// An absent id is left out of the record rather than written as null.
Json idsOf(const AdHook& hook) {
    Json ids = Json::object();
    if (hook.pid) ids["pid"] = *hook.pid;
    if (hook.sid) ids["sid"] = *hook.sid;
    if (hook.tid) ids["tid"] = *hook.tid;
    return ids;
}

}  // namespace

// The first row is at 15, half of a button's height of 30.
Panel::Panel(Engine& engine, Adapter& adapter)
    : Group(engine),
      parameters(testParameters(adapter.context, adapter.network_.key)),
      adapter_(adapter),
      nextY_(buttonHeight / 2) {}

// A kind without parameters is left out, so the log tells it apart from one whose hook is merely
// empty.
void Panel::dumpParameters() const {
    Json record = Json::object();
    if (parameters.interstitial_params)
        record["interstitial_params"] = idsOf(*parameters.interstitial_params);
    if (parameters.video_params) record["video_params"] = idsOf(*parameters.video_params);
    if (parameters.rewarded_video_params)
        record["rewarded_video_params"] = idsOf(*parameters.rewarded_video_params);
    if (parameters.banner_params) record["banner_params"] = idsOf(*parameters.banner_params);
    adapter_.context.app.utils.print_r(record, adapter_.network_.key);
}

void Panel::gap() {
    nextY_ += groupGap;
}

Handle<Button> Panel::button(std::string label, Callback onPress, double width) {
    const ButtonStyle style{.size = {width, buttonHeight}, .label = std::move(label), .fontSize = fontSize};
    const auto added = add<Button>(style, std::move(onPress));
    added->moveTo({columnX, nextY_});
    nextY_ += rowHeight;
    return added;
}

// The flag is held by reference and must outlive the button; the labels are copied. A press flips
// the flag, then sets the label, then calls onChange, which therefore sees the new value. The
// handler is set after the button is made because it needs the button's handle.
Handle<Button> Panel::toggle(bool& flag, std::string labelWhileOff, std::string labelWhileOn,
                             Callback onChange) {
    const auto added = button(flag ? labelWhileOn : labelWhileOff, {});
    added->onRelease = [=, &flag] {
        flag = !flag;
        added->setLabel(flag ? labelWhileOn : labelWhileOff);
        onChange();
    };
    return added;
}

// The parameters are copied at this moment, so the caller may change its own afterwards without
// touching the button.
void Panel::init(std::string label, const InitParams& params) {
    button(std::move(label), [this, params] { adapter_.init(params); });
}

void Panel::initWith(const Hook& hook) {
    const AdHook ids = hook.value_or(AdHook{});
    init("Init", {.pid = ids.pid, .sid = ids.sid, .tid = ids.tid});
}

// A missing hook becomes an empty one here, so the adapter's method is called at every press and
// decides itself what to do without ids.
void Panel::operation(std::string label, void (Adapter::*call)(const AdHook&), const Hook& hook) {
    button(std::move(label),
           [this, call, ids = hook.value_or(AdHook{})] { std::invoke(call, adapter_, ids); });
}

void Panel::rewardedReadiness(std::string label, const Hook& hook, std::string answer) {
    button(std::move(label), [this, hook, answer] {
        adapter_.print("{}{}", answer, adapter_.is_rewarded_video_ready(hook.value_or(AdHook{})));
    });
}

void Panel::pluginCall(std::string label, std::string operation, Arguments arguments) {
    button(std::move(label), [=, this] { adapter_.plugin.callIfOffered(operation, arguments); });
}

// Whether the plugin has the operation is tested at the press, not when the panel is built. Where
// it is not offered, the press prints nothing.
void Panel::pluginQuestion(std::string label, std::string answer, std::string operation,
                           Arguments arguments) {
    button(std::move(label), [=, this] {
        if (adapter_.plugin.offers(operation))
            adapter_.print("{}{}", answer, adapter_.plugin.ask(operation, arguments));
    });
}

void Panel::interstitialReadiness(std::string label, Arguments arguments) {
    pluginQuestion(std::move(label), "interstitial ready: ", "is_interstitial_loaded", std::move(arguments));
}

// Showing goes through load_banner(), since a banner's load is reported to the core as its show.
// Hiding names no hook.
void Panel::bannerGroup(const Hook& hook) {
    gap();
    operation("Show banner", &Adapter::load_banner, hook);
    operation("Hide banner", &Adapter::hide_banner);
}

void Panel::interstitialGroup(const Hook& hook) {
    gap();
    operation("Load interstitial", &Adapter::load_interstitial, hook);
    operation("Show interstitial", &Adapter::show_interstitial, hook);
}

void Panel::rewardedGroup(const Hook& hook, std::string readinessLabel) {
    gap();
    operation("Load Rewarded", &Adapter::load_rewarded_video, hook);
    operation("Show Rewarded", &Adapter::show_rewarded_video, hook);
    rewardedReadiness(std::move(readinessLabel), hook);
}

// The list of devices is read once, when the panel is filled. Clearing sends the same operation
// with an empty list.
void Panel::testDevicesGroup() {
    gap();
    pluginCall("Set Test Devices", "set_test_devices", {adapter_.testDevices()});
    pluginCall("List Test Devices", "list_test_devices");
    pluginCall("Clear Test Devices", "set_test_devices", {std::vector<std::string>{}});
}

}  // namespace ashvolo::adapters
