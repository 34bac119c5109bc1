/*
 * Builds requests to the house-ads server and reads its answers. The constructor derives the
 * tokens once; baseUrl() puts them in a query with the screen and the app, and ping() adds a
 * status and the creative's ids. checkReferrer() sends a request of its own, and a successful
 * Verdict in on_referrer_request() saves the marker that stops later checks.
 */
#include "lib_ads/house_ads/ad_server.hpp"

#include "platform/cipher.hpp"
#include "platform/json.hpp"

namespace ashvolo::house_ads {
namespace {

constexpr const char* placeholderId = "00000000-0000-0000-0000-000000000000";
constexpr const char* referrerFile = "lat_ref.json";

// The advertising id is both the key and the start of the text, so a token varies with the id and
// with the sku, where one is given.
std::string token(const std::string& advertisingId, const std::string& sku = {}) {
    return cipher::base64Encode(cipher::encrypt(advertisingId + sku, advertisingId));
}

}  // namespace

Logger debugLog(const App& app) {
    return app.logger("LIB_ADS_TOLVIK");
}

Size creativeSize(const App& app) {
    const Screen& screen = app.engine.screen;
    const bool isLandscape = app.tolvik_settings.orientation == Orientation::landscape;
    // The width is that of the whole screen either way; only outside landscape is the height cut
    // to the safe area.
    return {screen.width(), isLandscape ? screen.height() : screen.safeArea.height()};
}

Verdict::Verdict(const Response& response) {
    auto body = parseAnswer(response.body);
    if (!body) return;
    // Must be read before the next line, which may move the body away. A body that does not parse
    // leaves both fields absent.
    info = asString(member(*body, "info"));
    if (isTruthy(member(*body, "success"))) answer = std::make_shared<const Json>(std::move(*body));
}

// ADID is declared before AAID and ASKU, so it is already set when token() reads it here. Changing
// the order of the members would break that.
AdServer::AdServer(App& app, const std::optional<std::string>& advertisingId)
    : Owner(app.engine),
      _AD_REQUEST_URL(app, app.tolvik_settings.house_ads_host, "/tolvik_xp.php"),
      ADID(advertisingId.value_or(placeholderId)),
      AAID(token(ADID)),
      ASKU(token(ADID, app.tolvik_settings.sku)),
      app_(app),
      print_(debugLog(app)) {}

PublisherUrl AdServer::baseUrl(const std::string& app_id) const {
    const Settings& settings = app_.tolvik_settings;
    const Size size = creativeSize(app_);
    return _AD_REQUEST_URL.with("o", nameOf(settings.orientation))
        .with("s", nameOf(settings.targetPlatform))
        .with("aaid", AAID)
        .with("w", size.width)
        .with("h", size.height)
        .with("a", app_id)
        .with("q", app_.utils.getSuffix().suffix)
        .withVersions();
}

void AdServer::ping(const PublisherUrl& base, std::string_view status, const CreativeIds& ids) {
    PublisherUrl url = base.with("cn", status).with("rid", ids.request_id);
    // This "asku" is made from the advertised app's sku, while checkReferrer() sends the one made
    // from the game's own.
    if (status == "clicked" && ids.sku) url = url.with("asku", token(ADID, *ids.sku));
    httpGet(url.text(), [this](const Response& response) {
        if (response.error)
            print_("on_stats_request error: {}", *response.error);
        else
            print_("on_stats_request result: {} (code: {})", response.body, response.status);
    });
}

void AdServer::checkReferrer() {
    print_("check referrer");
    const auto marker = app_.utils.persistence.loadTable(referrerFile);
    if (marker && isTruthy(member(*marker, "checked"))) return print_("referrer already checked");

    const std::string url = _AD_REQUEST_URL.with("ref", "ref").with("asku", ASKU).text();
    print_("{}", url);
    httpGet(url, [this](const Response& response) { on_referrer_request(response); });
}

void AdServer::on_referrer_request(const Response& response) {
    if (response.error)
        print_("on_referrer_request error: {}", *response.error);
    else if (!response.isOk())
        print_("on_referrer_request status error: {}", response.status);
    else if (!Verdict(response).answer)
        print_("on_referrer_request data error: {}", response.body);
    else
        app_.utils.persistence.saveTable({{"checked", true}}, referrerFile);
}

}  // namespace ashvolo::house_ads
