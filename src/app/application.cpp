/*
 * Takes the game from launch options to its home scene in two steps. The constructor settles the
 * settings and sets up the system UI; start() follows after a short delay and builds the shared
 * App, the services and the scenes. What is handed on is made first: the ads core before the
 * promotion, the promotion before the scenes. The destructor empties the stage before the members
 * end.
 */
#include "app/application.hpp"

#include <cstring>

#include "app/advertising.hpp"
#include "app/back_key.hpp"
#include "app/scene_list.hpp"
#include "core/lib_notification.hpp"
#include "core/lib_overlay.hpp"
#include "core/lib_remote_config.hpp"
#include "core/reference_points.hpp"
#include "platform/json.hpp"
#include "promotion/promotion.hpp"
#include "toolkit/fill_effects.hpp"

namespace ashvolo {

std::string refusalOf(const FolderLock& documents) {
    // A folder held by another copy gets the fixed text; any other refusal is worded from the
    // lock's system error number.
    if (documents.isHeldElsewhere()) return alreadyRunning;
    return fmt::format("Ashvolo cannot lock its saved game ({}), so this copy closes and leaves it alone.",
                       std::strerror(documents.error()));
}

namespace {

constexpr Duration startDelay = 500ms;
constexpr double musicVolume = 0.2;

Settings settingsFor(const LaunchOptions& options, const Device& device) {
    Settings settings = buildSettings(storeNamed(options.store), options.debug, device);
    // Overrides come last, so they win over what buildSettings() chose for the store.
    for (const auto& [key, value] : options.overrides) overrideSetting(settings, key, value);
    return settings;
}

}  // namespace

Application::Application(Engine& engine, const LaunchOptions& options)
    : Owner(engine), settings_(settingsFor(options, engine.device)) {
    engine.host.hideStatusBar();
    engine.print(fmt::format("Xxxxxxxxxxxxx {} {}.{} - {} xxxxxxxxxxxxxX", settings_.appName,
                             settings_.app_version, nameOf(settings_.targetPlatform).front(),
                             engine.device.build));
    systemUi_.emplace(engine, settings_);
    after(startDelay, [this] { start(); });
}

Application::~Application() {
    // Runs before the members are destroyed, so objects on the stage go while the App and the
    // services they refer to still exist.
    engine.clearStage();
}

void Application::start() {
    fitScreen(engine, settings_);
    engine.isConsoleOn = settings_.debug;
    alignTexts(engine);
    engine.background = colors::black;
    engine.random.seed(engine.wallClock());

    // The App keeps a reference to `settings_`, so clearing `showAds` below is seen by all that
    // reads `tolvik_settings`.
    app_ = std::make_unique<App>(engine, settings_);
    App& app = *app_;
    app.utils.print_r(*app.session.source);  // What the file held, as the session now stands.
    app.sounds.bgMusic("bg_music", musicVolume);

    if (!settings_.disable_remote_config) {
        remoteConfig_ = std::make_unique<RemoteConfig>(app);
        remoteConfig_->get_config();
    }

    const ImageVariant images = app.utils.getSuffix();
    app.suffix = images.suffix;
    app.sizeMultiply = images.sizeMultiply;
    app.sounds.sounds_def.merge(gameSounds());
    fill_effects::define(engine.effects);

    // `showAds` is final before anything that depends on it starts.
    if (settings_.premium_version) settings_.showAds = false;
    if (settings_.showAds) {
        app.utils.analytics.init_google_analytics();
        app.utils.analytics.init_firebase_analytics();
    }
    advertising_ = std::make_unique<Advertising>(app);

    // The language comes first, so that the notifications carry its texts.
    if (settings_.use_device_language) {
        app.session.language_index.reset();
        app.utils.languages.set_language();
    }
    if (settings_.push_notifications) {
        app.session.notifications = true;
        notifications_ = std::make_unique<Notifications>(app);
        notifications_->init();
    }
    clearBadgeOnResume();

    promotion_ = std::make_unique<Promotion>(app, advertising_->lib_ads);
    defineScenes(app, *promotion_);
    // Drops the left scene's dialog, or the back key would try to hide it in the next scene
    // instead of acting on that scene.
    engine.scenes.leaving.connect(*this, [&app](const std::string&) { app.dialog = {}; });
    engine.scenes.gotoScene(homeScene, app.nextSceneEffect());
    backKey_ = std::make_unique<BackKey>(app);
}

void Application::clearBadgeOnResume() {
    onSystemEvent([this](SystemEvent event) {
        // On other stores, or without push notifications, a resume leaves the badge as it is.
        const bool hasBadge = settings_.push_notifications && settings_.targetPlatform == Store::itunes;
        if (event == SystemEvent::applicationResume && hasBadge) engine.host.setBadgeNumber(0);
    });
}

}  // namespace ashvolo
