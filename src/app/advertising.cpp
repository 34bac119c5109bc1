/*
 * Gives the ads core the callback through which it gets a provider for a key, and keeps the
 * application's pointer to that core set from construction to destruction.
 */
#include "app/advertising.hpp"

#include "lib_ads/adapters/adapters.hpp"
#include "lib_ads/house_ads/lib_ads_tolvik.hpp"

namespace ashvolo {
namespace {

std::unique_ptr<ProviderLib> makeProvider(const std::string& key, ProviderContext& context) {
    if (key == house_ads::LibAdsTolvik::key) return std::make_unique<house_ads::LibAdsTolvik>(context);
    return makeAdapter(key, context);
}

}  // namespace

Advertising::Advertising(App& app)
    : lib_ads(app,
              [this](const std::string& key, ProviderContext& context) {
                  // Tested at each call, as `simulated_ads` is built after `lib_ads` and filled
                  // only in the constructor's body.
                  return simulated_ads ? simulated_ads->get_lib_ads_simulated_plugin(key)
                                       : makeProvider(key, context);
              }),
      app_(app) {
    if (app.tolvik_settings.debug && app.tolvik_settings.force_simulated_ads)
        simulated_ads.emplace(lib_ads, makeProvider);
    app.lib_ads = &lib_ads;
}

Advertising::~Advertising() {
    // Start-up ends this object before the App, which would otherwise keep a dangling pointer.
    app_.lib_ads = nullptr;
}

Handle<AdsTestPanel> Advertising::test(Point position) {
    return app_.engine.stage.add<AdsTestPanel>(lib_ads, position);
}

}  // namespace ashvolo
