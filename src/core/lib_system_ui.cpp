/*
 * Asks the host for immersive mode once at construction and again when a resume or a closed alert
 * may have brought the system bars back. The constructor does all the wiring, and returns before
 * setting a listener if the platform or API level does not fit. Later requests travel as an engine
 * event to the listener that makes the host call.
 */
#include "core/lib_system_ui.hpp"

#include "platform/engine.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr const char* requestEvent = "setAndroidSystemUiVisibility";

}  // namespace

SystemUi::SystemUi(Engine& engine, const Settings& settings)
    : Owner(engine),
      log_(engine, settings, "LIB_SYSTEM_UI"),
      apiLevel_(engine.device.androidApiLevel.value_or(0)) {
    log_("min_android_api: {}", settings.lib_system_ui_min_api);
    if (!engine.device.isAndroid()) {
        log_("init: not setting {} listeners - not android platform: {}", requestEvent,
             engine.device.platformName);
        return;
    }
    // A device that reports no level counts as 0 and so falls short of any positive minimum.
    if (apiLevel_ < settings.lib_system_ui_min_api) {
        log_("init: not setting {} listeners - android api: {}", requestEvent, apiLevel_);
        return;
    }

    onEvent(requestEvent, [this](const Json&) { applyImmersiveMode(); });
    onSystemEvent([this](SystemEvent event) {
        if (event == SystemEvent::applicationResume) requestImmersiveMode();
    });
    engine.alerts.closed.connect(*this, [this] { requestImmersiveMode(); });
    applyImmersiveMode();
    log_("init: setting {} listeners - android api: {}", requestEvent, apiLevel_);
}

void SystemUi::requestImmersiveMode() {
    engine.dispatchEvent({{"name", requestEvent}});
}

void SystemUi::applyImmersiveMode() {
    log_("{}: {}", requestEvent, engine.device.isAndroid());
    log_("{}: immersiveSticky (API {})", requestEvent, apiLevel_);
    engine.host.setSystemUiVisibility("immersiveSticky");
}

}  // namespace ashvolo
