/*
 * Fetches switches from a server and writes them into the running settings. An answer passes from
 * get_config() through onResponse(), which stops failures, to parse_config(), which applies the
 * switches and has notify() announce the result. A failure on the way is logged, leaves the
 * settings as they were and sends no event.
 */
#include "core/lib_remote_config.hpp"

#include "platform/display/widgets.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

// The panel owns a RemoteConfig, so its mode and requests are separate from those of other
// instances, but the answers change the settings that the whole app shares.
class TestPanel : public Group {
public:
    explicit TestPanel(App& app) : Group(app.engine), config_(app) {
        addButton("Get config", 15, [this] { config_.get_config(); });
        modeButton_ = addButton(modeLabel(), 45, [this] {
            config_.set_mode(isLocal() ? RemoteConfig::Mode::remote : RemoteConfig::Mode::local);
            // The label is read back from the configuration, not from the mode asked for, because
            // set_mode() stays remote outside debug.
            modeButton_->setLabel(modeLabel());
        });
    }

private:
    Handle<Button> addButton(const std::string& label, double y, Callback onRelease) {
        auto button =
            add<Button>(ButtonStyle{.size = {150, 30}, .label = label, .fontSize = 12}, std::move(onRelease));
        button->moveTo({75, y});
        return button;
    }

    bool isLocal() const { return config_.mode() == RemoteConfig::Mode::local; }
    std::string modeLabel() const { return isLocal() ? "Mode: local" : "Mode: remote"; }

    RemoteConfig config_;
    Handle<Button> modeButton_;
};

}  // namespace

RemoteConfig::RemoteConfig(App& app) : Owner(app.engine), app_(app), log_(app.logger("LIB_REMOTE_CONFIG")) {}

void RemoteConfig::set_mode(Mode mode) {
    mode_ = app_.tolvik_settings.debug ? mode : Mode::remote;
}

std::string RemoteConfig::get_url() const {
    const Settings& settings = app_.tolvik_settings;
    // `network_mode` is joined straight to the host, so it has to bring the scheme that local mode
    // spells out.
    const std::string server = mode_ == Mode::local ? "http://" + settings.remote_config_local_host
                                                    : settings.network_mode + settings.remote_config_host;
    return fmt::format("{}/c/tolvik_rc.php?a={}&s={}&v={}&vs={}&b={}&as={}", server,
                       settings.more_games_app_id, nameOf(settings.targetPlatform), settings.app_version,
                       engine.device.appVersionString, engine.device.build,
                       app_.session.coppa == false ? 1 : 0);
}

void RemoteConfig::get_config() {
    // Without this, a slow earlier answer could arrive after the newer one and overwrite its
    // switches.
    cancel_request();
    download_request_ = httpGet(get_url(), [this](const Response& response) { onResponse(response); });
}

void RemoteConfig::onResponse(const Response& response) {
    if (response.error) {
        log_("on_config_request error: {}", *response.error);
        return;
    }
    if (!response.isOk()) {
        log_("on_config_request bad response code: {}", response.status);
        return;
    }

    // A body that cannot be parsed is carried on as a null value, so it needs no branch of its
    // own.
    const Json answer = parseAnswer(response.body).value_or(Json());
    app_.utils.print_r(answer);
    if (isTruthy(member(answer, "success")))
        parse_config(answer);
    else
        log_("on_config_request: unsuccessful config response");
}

void RemoteConfig::parse_config(const Json& answer) {
    if (!answer.is_object()) {
        log_("parse_config: bad config data");
        return;
    }
    Settings& settings = app_.tolvik_settings;
    // A switch changes only if the answer holds it: with "rd" alone, `rateDialog` is set and
    // `more_tolvik_games` keeps its value.
    if (const auto isOn = readSwitch(answer, "rd", "rateDialog")) settings.rateDialog = *isOn;
    if (const auto isOn = readSwitch(answer, "mg", "more_tolvik_games")) settings.more_tolvik_games = *isOn;
    // Comes after the assignments because notify() reads the values to send from the settings. It
    // is sent even when neither switch was in the answer.
    notify("refresh");
}

// Tells three cases apart: nothing for an absent or null value, true for the text "1", and false
// for any other text, "true" included.
std::optional<bool> RemoteConfig::readSwitch(const Json& answer, std::string_view key,
                                             std::string_view setting) const {
    const Json& value = member(answer, key);
    if (value.is_null()) {
        log_("parse_config: no setting for {}", setting);
        return std::nullopt;
    }
    const bool isOn = toText(value) == "1";
    log_("parse_config: new setting for {} = {}", setting, isOn);
    return isOn;
}

void RemoteConfig::notify(const std::string& status) {
    const Settings& settings = app_.tolvik_settings;
    app_.remote_config_event.emit({status, settings.rateDialog, settings.more_tolvik_games});
}

void RemoteConfig::onSystemEvent(SystemEvent event) const {
    log_("onSystemEvent: {}", nameOf(event));
}

Handle<Group> RemoteConfig::test(App& app, Point position) {
    auto panel = app.engine.stage.add<TestPanel>(app);
    panel->moveTo(position);
    return panel;
}

}  // namespace ashvolo
