/*
 * Connects the interstitial loader to the calls and events of the ads core. A successful init has
 * to come first, since until then a load is answered with a failure. The first load that carries a
 * `pid` creates the loader, and later loads reuse it. What the loader reports comes back through
 * on_adsRequest, which translates it and passes it to send, the one way out for interstitial
 * events. The result of init goes out separately, as an event of the engine.
 */
#include "lib_ads/house_ads/lib_ads_tolvik.hpp"

#include "platform/json.hpp"

namespace ashvolo::house_ads {
namespace {

using Action = AdEvent::Action;
using Status = TolvikAdsEvent::Status;

/// What the ads core hears of each status. Of a "display_error" it hears nothing.
struct Translation {
    Status status;
    Action action;
    // Left absent for a status that is not the outcome of a request.
    std::optional<bool> success{};
};

// The first two rows share one action, and `success` alone tells them apart. A status without a
// row never reaches the core.
constexpr Translation translations[]{{Status::loaded, Action::preload, true},
                                     {Status::noads, Action::preload, false},
                                     {Status::displayed, Action::displayed},
                                     {Status::clicked, Action::clicked},
                                     {Status::closed, Action::closed}};

Json toJson(const TolvikAdsEvent& event) {
    Json record{{"name", "TolvikAdsEvent"},
                {"type", "interstitial"},
                {"provider", LibAdsTolvik::key},
                {"status", nameOf(event.status)},
                {"request_id", event.request_id}};
    // Optional parts are left out when absent, not written as null.
    if (event.info) record["info"] = *event.info;
    if (event.url) record["url"] = *event.url;
    if (event.details) record["details"] = *event.details;
    return record;
}

}  // namespace

LibAdsTolvik::LibAdsTolvik(ProviderContext& context)
    : context_(context), print_(debugLog(context.app)), server_(context.app, context.lib_ads_utils.ADID) {}

bool LibAdsTolvik::offers(Operation operation) const {
    return operation == Operation::init || operation == Operation::load_interstitial ||
           operation == Operation::show_interstitial || operation == Operation::onSystemEvent;
}

void LibAdsTolvik::init(const InitParams& init_params) {
    print_("init");
    // Stands only if init has succeeded before; otherwise the result of prepareCache replaces it.
    // The event therefore carries no info on a first success, the error on a failure, and this
    // text with a `success` of true on a repeat.
    std::optional<std::string> info = "Already inititalized";
    if (!initialized_) {
        log("init");
        info = prepareCache();
        // No error text means success. After a failure the flag stays false, which is what lets
        // the next call try again.
        initialized_ = !info;
        if (initialized_) server_.checkReferrer();
    }

    Json event{{"name", "lib_ads_event"},
               {"action", "initialize"},
               {"provider", key},
               {"success", initialized_},
               {"ADID", server_.ADID},
               {"AAID", server_.AAID},
               {"AppId", init_params.pid.value_or("nil")}};
    if (info) event["info"] = *info;
    context_.app.engine.dispatchEvent(event);
}

std::optional<std::string> LibAdsTolvik::prepareCache() const {
    const Files& files = context_.app.engine.files;
    if (!files.isDirectory("")) return "Documents directory error";
    // A folder left from an earlier run is enough, so it is created only when absent.
    if (files.isDirectory(cacheFolder)) {
        print_("cache directory ok");
        return {};
    }
    print_("creating cache directory");
    if (!files.makeDirectory(cacheFolder)) return "Cache directory error";
    return {};
}

void LibAdsTolvik::load_interstitial(const AdHook& hook) {
    print_("load_interstitial");
    // Answers at once, so that the core does not wait for a load that never starts.
    if (!initialized_) return send({.action = Action::preload, .success = false, .info = "not initialized"});
    if (!hook.pid) return;

    log("interstitial_load");
    // The callback keeps `this`, so the provider must stay at one address for as long as the
    // loader can report.
    if (!interstitial_)
        interstitial_.emplace(context_.app, server_, *hook.pid,
                              [this](const TolvikAdsEvent& event) { on_adsRequest(event); });
    // A creative that is ready but not yet shown is announced again instead of being loaded anew.
    if (interstitial_->is_ready())
        send({.action = Action::preload, .success = true, .info = "already loaded"});
    else
        interstitial_->load_creative(hook.url_params.value_or(""));
}

void LibAdsTolvik::show_interstitial(const AdHook&) {
    print_("show_interstitial");
    // Returns without an event, so a caller that needs an answer asks is_interstitial_loaded
    // first.
    if (!interstitial_ || !interstitial_->is_ready()) return;
    log("interstitial_show");
    interstitial_->show_creative();
}

bool LibAdsTolvik::is_interstitial_loaded() {
    const bool isLoaded = interstitial_ && interstitial_->is_ready();
    send({.action = Action::is_loaded, .success = isLoaded});
    return isLoaded;
}

void LibAdsTolvik::onSystemEvent(SystemEvent event) {
    print_("{}", nameOf(event));
}

void LibAdsTolvik::on_adsRequest(const TolvikAdsEvent& event) {
    // Shared and constant, because the record travels on with the event after this call and no
    // receiver may change it.
    const auto record = std::make_shared<const Json>(toJson(event));
    print_("{}", toJsonText(*record));

    const auto translation = std::ranges::find(translations, event.status, &Translation::status);
    // Such a status has been printed by now, but it is neither logged nor sent.
    if (translation == std::end(translations)) return;
    log(fmt::format("interstitial_{}", nameOf(event.status)));
    send({.action = translation->action,
          .success = translation->success,
          .info = event.info,
          ._event = record});
}

// Takes the event by value and fills in the name and provider, so callers give only what differs.
void LibAdsTolvik::send(AdEvent event) {
    event.name = AdEvent::Name::interstitial_event;
    event.provider = key;
    context_.ad_event.emit(event);
}

void LibAdsTolvik::log(const std::string& action) const {
    context_.lib_ads_utils.log({.category = "ads_tolvik", .action = action});
}

}  // namespace ashvolo::house_ads
