// The maker of each network's adapter. The rest of the game goes through makeAdapter().
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace ashvolo::adapters {

// Each maker hands a new adapter to the caller, who owns it. The signatures are all alike, so a
// caller can pick one by network and treat the result as a plain Adapter.
std::unique_ptr<Adapter> makeAdColony(ProviderContext& context);
std::unique_ptr<Adapter> makeAdMob(ProviderContext& context);
std::unique_ptr<Adapter> makeApplovin(ProviderContext& context);
std::unique_ptr<Adapter> makeAppodeal(ProviderContext& context);
std::unique_ptr<Adapter> makeAvocarrot(ProviderContext& context);
std::unique_ptr<Adapter> makeChartboost(ProviderContext& context);
std::unique_ptr<Adapter> makeFyber(ProviderContext& context);
std::unique_ptr<Adapter> makeInMobi(ProviderContext& context);
std::unique_ptr<Adapter> makeIronsource(ProviderContext& context);
std::unique_ptr<Adapter> makeKidoz(ProviderContext& context);
std::unique_ptr<Adapter> makeMobvista(ProviderContext& context);
std::unique_ptr<Adapter> makeMyTarget(ProviderContext& context);
std::unique_ptr<Adapter> makeOnemobile(ProviderContext& context);
std::unique_ptr<Adapter> makeSmaato(ProviderContext& context);
// The maker does not look at the platform; the limit to Android builds lies in the network's
// description.
std::unique_ptr<Adapter> makeStartApp(ProviderContext& context);
std::unique_ptr<Adapter> makeSuperAwesome(ProviderContext& context);
// Making this one already has an effect: its constructor sends the plugin its debug flags.
std::unique_ptr<Adapter> makeUnityAds(ProviderContext& context);
std::unique_ptr<Adapter> makeVungle(ProviderContext& context);

}  // namespace ashvolo::adapters
