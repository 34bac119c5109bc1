/*
 * Keeps the advertising id across runs, picks the test devices for a store and passes ad events on
 * to analytics. Loading and saving share one persisted table and the ADID field, which changes
 * only when there is an id to put in it.
 */
#include "lib_ads/lib_ads_utils.hpp"

#include "core/app.hpp"
#include "lib_ads/test_devices.hpp"
#include "platform/json.hpp"

namespace ashvolo {

// The initialisers read the parameter and not app_, because the flags are declared, and so
// initialised, before that member. Outside debug builds both GDPR flags start as false, whatever
// the settings say.
LibAdsUtils::LibAdsUtils(App& app)
    : use_android_plugins(isAndroidStore(app.tolvik_settings.targetPlatform)),
      gdpr_request(app.tolvik_settings.debug && app.tolvik_settings.gdpr_request.value_or(false)),
      gdpr_consent(app.tolvik_settings.debug && app.tolvik_settings.gdpr_consent.value_or(false)),
      app_(app),
      print_(app.logger("LIB_ADS_UTILS")),
      store_(app.tolvik_settings.targetPlatform),
      isLogging_(!app.tolvik_settings.lib_ads_logging_disabled) {}

std::optional<std::string> LibAdsUtils::load_adid() {
    const Json record = app_.utils.persistence.loadTable(ADID_FILENAME).value_or(Json());
    // An id stored as a number is an id all the same.
    const Json& saved = member(record, "adid");
    // Without a usable id ADID keeps the value it had, and the caller gets no answer.
    if (!isTruthy(saved)) {
        print_("ADID not saved");
        return {};
    }
    ADID = toText(saved);
    print_("using saved ADID: {}", *ADID);
    return ADID;
}

void LibAdsUtils::save_adid(const std::optional<std::string>& adid, bool is_uuid) {
    if (!adid) return;
    app_.utils.persistence.saveTable({{"adid", *adid}, {"uuid", is_uuid}}, ADID_FILENAME);
    ADID = adid;
    print_("saved new ADID: {}", *ADID);
}

const std::vector<std::string>* LibAdsUtils::get_test_devices(std::optional<Store> store) const {
    const Store wanted = store.value_or(store_);
    // All Android stores share the play list.
    if (isAndroidStore(wanted)) return &TEST_DEVICES.play;
    return wanted == Store::itunes ? &TEST_DEVICES.itunes : nullptr;
}

void LibAdsUtils::log(const AdLogEntry& entry) const {
    if (!isLogging_) return;
    // A debug build prints the event and still sends it below.
    if (app_.tolvik_settings.debug) {
        Json fields{{"category", entry.category}, {"action", entry.action}};
        if (entry.label) fields["label"] = *entry.label;
        app_.engine.print("-- LIB_ADS_UTILS.log -------------------------------");
        app_.utils.print_r(fields, "LIB_ADS_UTILS.log");
        app_.engine.print(std::string(52, '-'));
    }
    app_.utils.analytics.logEvent(entry.category, entry.action, entry.label);
}

}  // namespace ashvolo
