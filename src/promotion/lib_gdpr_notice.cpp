/*
 * Asks the server for the notice, shows it as a strip and records in a marker file that the matter
 * is settled. The constructor starts the request only when that file is absent; the answer then
 * either settles the matter at once or puts up the strip, which hides the banner. Closing the
 * strip, or leaving the scene, brings the banner back. If the server asked for it, pings report
 * the opening and the closing.
 */
#include "promotion/lib_gdpr_notice.hpp"

#include "lib_ads/lib_ads_v2.hpp"
#include "platform/json.hpp"
#include "promotion/privacy_link.hpp"

namespace ashvolo {
namespace {

constexpr const char* markerFile = "gdpr_notice.json";
constexpr std::string_view outsideEu = "e";
constexpr const char* noAppName = "no_name";

// Falls back on the last part of the sku: "com.example.game" gives "game". Without a dot, `rfind`
// returns `npos`, and adding 1 wraps it to 0, so the whole sku is used.
std::string appName(const Settings& settings) {
    if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
    if (settings.sku.empty()) return noAppName;
    return settings.sku.substr(settings.sku.rfind('.') + 1);
}

PublisherUrl configUrlOf(const App& app) {
    const Settings& settings = app.tolvik_settings;
    return PublisherUrl(app, settings.gdpr_notice_host, "/get_gdpr_config.php")
        .with("store", nameOf(settings.targetPlatform))
        .with("app", appName(settings))
        .with("bid", app.engine.device.bundleId)
        .with("fv", settings.showAds ? "0" : "1");
}

}  // namespace

LibGdprNotice::LibGdprNotice(App& app, LibAdsV2& lib_ads)
    : Owner(app.engine), app_(app), lib_ads_(lib_ads), configUrl_(configUrlOf(app)) {
    if (appName(app.tolvik_settings) == noAppName) print("ERROR: NO APP NAME");
    print("init()");
    if (!app.utils.persistence.fileExists(markerFile)) get_remote_data();

    if (engine.scenes.currentName().empty())
        print("ERROR NO SCENE");
    else
        sceneHiding_ = engine.scenes.leaving.connect(*this, [this](const std::string&) { destroy(); });
}

// The request is cancelled as well as the strip removed, so that an answer still on its way cannot
// put up a notice after the scene has gone.
void LibGdprNotice::destroy() {
    print("destroy()");
    sceneHiding_.cancel();
    request_.cancel();
    removeStrip();
}

void LibGdprNotice::get_remote_data() {
    print("get_remote_data()");
    print("URL: " + configUrl_.text());
    request_ = httpGet(configUrl_.text(), [this](const Response& response) { onConfig(response); });
}

// A failed request, or an answer without a text, leaves the marker unwritten, so the next run asks
// again.
void LibGdprNotice::onConfig(const Response& response) {
    if (response.error) return print("data download error!");
    print("data: " + response.body);
    const auto config = parseAnswer(response.body);
    const auto text = config ? asString(member(*config, "t")) : std::nullopt;
    if (!text) return;
    if (*text == outsideEu) {
        print("Not in EU");
        return saveMarker();
    }

    // A number that is missing counts as 0: without "ttc" the strip stays until it is closed, and
    // without "n" no pings are sent.
    const auto number = [&config](const char* key) { return readNumber(member(*config, key)).value_or(0); };
    const std::string privacy_url = asString(member(*config, "pp")).value_or(app_.tolvik_settings.privacyURL);
    notify_ = number("n") > 0;

    lib_ads_.hide_banner();
    notice = engine.stage.add<GdprStrip>(
        app_,
        GdprStrip::Params{.text = *text,
                          .close_time = Duration{number("ttc")},
                          .y_offset = number("y"),
                          .onShown = [this] { onShown(); },
                          .onTapped = [this, privacy_url] { offerPrivacyPage(app_, *this, privacy_url); },
                          .onClosed = [this] { removeStrip(); }});
    // Just above the scenes: the overlays that are added to the stage, before the answer came or after,
    // stay in front of it with their controls.
    constexpr size_t aboveTheScenes = 1;
    engine.stage.insert(*notice, aboveTheScenes);
}

void LibGdprNotice::onShown() {
    const auto settle = [this] {
        print("Save localy");
        saveMarker();
    };
    // When the server wants to hear of the opening, the marker waits for that ping to succeed. If
    // it fails, nothing is saved and the next run asks for the notice again.
    if (!notify_) return settle();

    const std::string ping = configUrl_.with("action", "open").text();
    print("OPEN: " + ping);
    httpGet(ping, [settle](const Response& response) {
        if (!response.error) settle();
    });
}

void LibGdprNotice::removeStrip() {
    // Reached both when the strip has faded out and from `destroy()`. The check lets the banner
    // return and the closing ping go out just once for a strip.
    if (!notice) return;
    notice.remove();
    lib_ads_.keep_banner_hidden = false;
    lib_ads_.show_banner();
    if (!notify_) return;

    const std::string ping = configUrl_.with("action", "close").text();
    print("CLOSE: " + ping);
    httpGet(ping, [](const Response&) {});
}

void LibGdprNotice::saveMarker() const {
    app_.utils.persistence.saveTable({{"seen", true}}, markerFile);
}

void LibGdprNotice::print(const std::string& message) const {
    if (app_.tolvik_settings.debug) engine.print("LIB_GDPR_NOTICE: " + message);
}

}  // namespace ashvolo
