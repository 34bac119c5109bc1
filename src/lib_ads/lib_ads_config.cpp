/*
 * Decides which network keys may be used, from the provider mode and the store. Two modes answer
 * with fixed pairs whatever the store is. Another mode reads the table, and no mode at all allows
 * nothing.
 */
#include "lib_ads/lib_ads_config.hpp"

namespace ashvolo {
namespace {

struct ProviderRow {
    const char* key;
    bool play, amazon, itunes;

    bool isEnabledOn(Store store) const {
        // A store other than these three matches no column, so every row is off there.
        return (store == Store::play && play) || (store == Store::amazon && amazon) ||
               (store == Store::itunes && itunes);
    }
};

// clang-format off
constexpr ProviderRow lib_ads_config[] = {
    //               play   amazon itunes
    {"tolvik",       true,  true,  true},
    {"adcolony",     true,  true,  false},
    {"admob",        true,  true,  true},
    {"applovin",     true,  false, true},
    {"avocarrot",    false, false, false},
    {"chartboost",   false, false, false},
    {"fyber",        false, false, false},
    {"inmobi",       true,  false, true},
    {"ironsource",   false, false, false},
    {"kidoz",        true,  false, true},
    {"mobvista",     false, false, false},
    {"mytarget",     false, false, false},
    {"onemobile",    false, false, false},
    {"smaato",       false, false, false},
    {"startapp",     false, false, false},
    {"superawesome", true,  false, true},
    {"unityads",     true,  false, true},
    {"vungle",       true,  false, true},
};
// clang-format on

}  // namespace

std::set<std::string> providerList(std::optional<AdsProviderMode> mode, Store store) {
    if (!mode) return {};
    // The pairs bypass the table: chartboost is off for all three stores there, and appodeal has
    // no row.
    if (mode == AdsProviderMode::fyber) return {"fyber", "admob"};
    if (mode == AdsProviderMode::appodeal) return {"appodeal", "chartboost"};

    std::set<std::string> keys;
    // Amazon, for example, gets adcolony, admob and tolvik.
    for (const ProviderRow& row : lib_ads_config)
        if (row.isEnabledOn(store)) keys.insert(row.key);
    return keys;
}

}  // namespace ashvolo
