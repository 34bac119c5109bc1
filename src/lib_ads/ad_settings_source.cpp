/*
 * Chooses the ad settings in use and refreshes them from the server. load_settings takes the
 * stored copy or else the built-in document; get_remote_settings downloads a new one, and
 * on_settings_response stores it and loads again, so that the settings in use come from the file
 * that the next start reads.
 */
#include "lib_ads/ad_settings_source.hpp"

#include "core/app.hpp"
#include "lib_ads/lib_ads_settings.hpp"
#include "lib_ads/publisher_url.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr const char* settingsFile = "lib_ads_settings.json";

/// The server sends some priorities as texts; the stored copy has numbers.
void makePrioritiesNumeric(Json& entries) {
    // Only for a document that readAdSettings found valid: its entries all have a "pr" that reads
    // as a number, so the dereference has a value.
    for (Json& entry : entries)
        if (entry["pr"].is_string()) entry["pr"] = *readNumber(entry["pr"]);
}

}  // namespace

AdSettingsSource::AdSettingsSource(App& app, AdData& data, const Logger& print)
    : Owner(app.engine), app_(app), data_(data), print_(print) {}

void AdSettingsSource::load_settings() {
    // A copy of the server's answer, replaced by the next one that is valid.
    const auto stored =
        app_.utils.persistence.loadTable(settingsFile, Directory::documents, Files::Damaged::leftInPlace);
    settings_ = readAdSettings(stored.value_or(Json()), app_.tolvik_settings);
    // Reached when the stored copy is absent, unreadable or meant for another game or store.
    if (!settings_.isValid) settings_ = readAdSettings(Json::parse(lib_ads_settings), app_.tolvik_settings);
}

bool AdSettingsSource::should_update_settings() const {
    if (get_remote_settings_disabled) {
        print_("get_remote_settings FORCE DISABLED !!!");
        return false;
    }
    if (!data_.last_update || app_.tolvik_settings.debug) return true;
    // The absolute value makes a clock that was set far back count as a long wait, and not as a
    // negative age that would hold off the download. With a uh of 2 the settings are due after
    // 7200 seconds.
    const Seconds age(std::abs(engine.wallClock() - *data_.last_update));
    return age >= settings_.uh * 1h;
}

void AdSettingsSource::get_remote_settings(Callback onDone) {
    const Settings& build = app_.tolvik_settings;
    if (build.more_games_app_id.empty()) return;

    const PublisherUrl endpoint =
        download_settings_url ? PublisherUrl::at(app_, *download_settings_url)
                              : PublisherUrl(app_, build.ad_settings_host, "/ads/get_settings_v3.php");
    const PublisherUrl url = endpoint.with("app", build.more_games_app_id)
                                 .with("store", nameOf(build.targetPlatform))
                                 .with("version", settings_.version)
                                 .withVersions()
                                 .with("as", app_.session.coppa == false ? "1" : "0");
    download_.cancel();
    // onDone runs after a failed or invalid answer too, with the former settings still in place.
    download_ = httpGet(url.text(), [this, onDone = std::move(onDone)](const Response& response) {
        on_settings_response(response);
        onDone();
    });
}

void AdSettingsSource::on_settings_response(const Response& response) {
    if (response.error) return print_("settings download failed: {}", *response.error);
    // Noted before the document is checked, so an invalid answer also starts a new wait, while a
    // failed download does not.
    data_.last_update = engine.wallClock();
    data_.save();

    Json document = parseAnswer(response.body).value_or(Json());
    if (!readAdSettings(document, app_.tolvik_settings).isValid)
        return print_("downloaded settings are invalid");
    makePrioritiesNumeric(document["s"][std::string(nameOf(app_.tolvik_settings.targetPlatform))]);
    app_.utils.persistence.saveTable(document, settingsFile);
    load_settings();
}

}  // namespace ashvolo
