/*
 * Obtains an advertising id from the native plugin by polling, as the request for it brings no
 * result itself. settle() sends the request, then a timer calls poll() every second until it
 * returns true, which ends the timer and runs the callback.
 */
#include "lib_ads/advertising_id.hpp"

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr Duration pollInterval = 1s;
constexpr int pollCount = 10;

}  // namespace

AdvertisingId::AdvertisingId(ProviderContext& context)
    : Owner(context.app.engine), utils_(context.lib_ads_utils) {
    const Settings& settings = context.app.tolvik_settings;
    if (!settings.enterpriseBuild || settings.nativeutils_disabled || engine.device.isSimulator) return;
    nativeUtils_ = engine.host.loadPlugin("plugin.tolvik.nativeutils");
    if (nativeUtils_) nativeUtils_->call("SetDebugMode", Json::array({settings.debug}));
}

void AdvertisingId::settle(Callback onSettled) {
    cancel();
    if (utils_.load_adid() || !nativeUtils_) return onSettled();

    nativeUtils_->call("requestAdvertisingId_async", Json::array());
    // The count lives in the closure, so each settle() starts from zero. On the tenth tick poll()
    // gets true and ends the waiting.
    check_adid_timer_ = every(pollInterval, [this, onSettled, polls = 0]() mutable {
        if (!poll(++polls == pollCount)) return;
        cancel();
        onSettled();
    });
}

bool AdvertisingId::poll(bool isLastTime) {
    if (const auto id = asString(nativeUtils_->call("getStoredAdvertisingId", Json::array()))) {
        utils_.save_adid(id);
        return true;
    }
    if (isLastTime) utils_.save_adid(asString(nativeUtils_->call("get_random_UUID", Json::array())), true);
    return isLastTime;
}

}  // namespace ashvolo
