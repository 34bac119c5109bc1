/*
 * Turns a provider key into a ready adapter. `makeAdapter` scans a constant table of keys and
 * factory functions and calls the one that matches, so no other network is constructed.
 */
#include "lib_ads/adapters/adapters.hpp"

#include "lib_ads/adapters/networks.hpp"

namespace ashvolo {
namespace {

using namespace adapters;

struct Maker {
    std::string_view key;
    std::unique_ptr<Adapter> (*make)(ProviderContext&);
};

// A network can be reached by key once it has a row here. Keys match exactly, case included:
// "AdMob" finds nothing.
constexpr Maker makers[] = {
    {"adcolony", makeAdColony},     {"admob", makeAdMob},
    {"applovin", makeApplovin},     {"appodeal", makeAppodeal},
    {"avocarrot", makeAvocarrot},   {"chartboost", makeChartboost},
    {"fyber", makeFyber},           {"inmobi", makeInMobi},
    {"ironsource", makeIronsource}, {"kidoz", makeKidoz},
    {"mobvista", makeMobvista},     {"mytarget", makeMyTarget},
    {"onemobile", makeOnemobile},   {"smaato", makeSmaato},
    {"startapp", makeStartApp},     {"superawesome", makeSuperAwesome},
    {"unityads", makeUnityAds},     {"vungle", makeVungle},
};

}  // namespace

std::unique_ptr<Adapter> makeAdapter(std::string_view key, ProviderContext& context) {
    for (const Maker& maker : makers)
        if (maker.key == key) return maker.make(context);
    return nullptr;
}

}  // namespace ashvolo
