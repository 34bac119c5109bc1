/*
 * Keeps the ad networks' modules apart from the records of those that the current settings use.
 * Enrolling an entry loads its module and gathers the start parameters; scheduleInit then queues
 * the starts, and a provider is ready only once its start has returned. Calls and events check the
 * records first, so a module left from earlier settings gets none until it is enrolled again.
 */
#include "lib_ads/providers.hpp"

#include "core/app.hpp"
#include "lib_ads/lib_ads_config.hpp"

namespace ashvolo {
namespace {

constexpr Seconds initInterval = 1s;

}  // namespace

Providers::Providers(ProviderContext& context, ProviderFactory makeProvider)
    : Owner(context.app.engine),
      context_(context),
      makeProvider_(std::move(makeProvider)),
      providerList_(providerList(context.app.tolvik_settings.ads_provider_mode,
                                 context.app.tolvik_settings.targetPlatform)) {}

// Pending starts go first: init() finds its record with at(), which would throw once the records
// are gone.
void Providers::cancelInitAndClear() {
    cancelInit();
    providers_data_.clear();
}

ProviderLib* Providers::load(const std::string& key) {
    auto& module = modules_[key];
    if (!module) module = makeProvider_(key, context_);
    return module.get();
}

void Providers::enrol(const AdSettings::Entry& entry) {
    const std::string& key = entry.hook.p;
    ProviderLib* module = load(key);
    if (!module) return;

    // Only a key's first entry creates the record; for later ones try_emplace returns it
    // unchanged, and the branches below decide what they add. Two adcolony entries with just the
    // sids a and b end as sids [a, b] and no single sid.
    InitParams& params =
        providers_data_.try_emplace(key, Record{module, entry.ids}).first->second.init_params;
    if (key == "admob" && entry.hook.ty == AdType::interstitial) {
        params = entry.ids;
    } else if (key == "appodeal") {
        params.types.insert(entry.hook.ty);
    } else if (key == "adcolony" || key == "vungle") {
        params.sid.reset();
        if (!params.sids) params.sids.emplace();
        if (entry.ids.sid) params.sids->push_back(*entry.ids.sid);
    }
}

Seconds Providers::scheduleInit() {
    int slots = 0;
    // Only modules that offer init take a slot, in the order of their keys: three of them start
    // after 0, 1 and 2 s, and the answer is 2 s. With none, max keeps the answer at zero.
    for (const auto& [key, record] : providers_data_)
        if (record.module->offers(Operation::init)) after(initInterval * slots++, [this, key] { init(key); });
    return initInterval * std::max(slots - 1, 0);
}

void Providers::init(const std::string& key) {
    // A copy, and a fresh lookup after the call, so that a start which leads to the records being
    // cleared does no harm here.
    const Record record = providers_data_.at(key);
    record.module->init(record.init_params);
    if (providers_data_.contains(key)) providers_data_.at(key).initialized = true;
}

bool Providers::isReady(const std::string& key) const {
    return providers_data_.contains(key) && providers_data_.at(key).initialized;
}

bool Providers::offers(const std::string& key, Operation operation) const {
    return providers_data_.contains(key) && providers_data_.at(key).module->offers(operation);
}

void Providers::call(Operation operation, AdHook hook) const {
    if (!offers(hook.p, operation)) return;
    ProviderLib& module = *modules_.at(hook.p);
    switch (operation) {
        case Operation::load_interstitial: return module.load_interstitial(hook);
        case Operation::show_interstitial: return module.show_interstitial(hook);
        case Operation::load_video: return module.load_video(hook);
        case Operation::show_video: return module.show_video(hook);
        case Operation::load_rewarded_video: return module.load_rewarded_video(hook);
        case Operation::show_rewarded_video: return module.show_rewarded_video(hook);
        case Operation::load_banner: return module.load_banner(hook);
        case Operation::hide_banner: return module.hide_banner(hook);
        case Operation::destroy_banner: return module.destroy_banner(hook);
        case Operation::load_panel: return module.load_panel(hook);
        case Operation::show_panel: return module.show_panel(hook);
        case Operation::hide_panel: return module.hide_panel(hook);
        default: throw std::invalid_argument("not a load, show, hide or destroy");
    }
}

// Ask offers() first: at() throws for a network that was never enrolled.
bool Providers::is_rewarded_video_ready(AdHook hook) const {
    return modules_.at(hook.p)->is_rewarded_video_ready(hook);
}

void Providers::forward(SystemEvent event) const {
    for (const auto& [key, module] : modules_)
        if (offers(key, Operation::onSystemEvent)) module->onSystemEvent(event);
}

}  // namespace ashvolo
