/*
 * Turns the notification records of the settings into reminders, handed to a system service or a
 * plugin, whichever the constructor chose. init() takes effect once, when the session allows
 * notifications, and hooks up the later renewals. A renewal cancels what was scheduled, takes its
 * texts from `curr_lang`, shuffles them and counts the delays afresh from that moment.
 */
#include "core/lib_notification.hpp"

#include "platform/json.hpp"

namespace ashvolo {
namespace {

/// The days after which the notifications show.
constexpr std::array time_def{1, 2, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};
constexpr auto debugSpacing = 20s;

// The first is the least gap between two unforced registrations, the second the time in the
// background after which a resume asks for a new one.
struct Timing {
    Seconds betweenRegistrations, longAbsence;
};

Timing timingOf(const Settings& settings) {
    return settings.debug ? Timing{2.5s, 60s} : Timing{1h, 30min};
}

// Position 2 shows after 60 s in debug and after 3 days otherwise. The position must lie within
// `time_def`, which the loop in register_notifications() sees to.
std::chrono::seconds delayAt(size_t position, const Settings& settings) {
    if (settings.debug) return debugSpacing * (position + 1);
    return std::chrono::days(time_def[position]);
}

}  // namespace

Notifications::Notifications(App& app) : Owner(app.engine), app_(app), log_(app.logger("LIB_NOTIFICATION")) {
    const Settings& settings = app.tolvik_settings;
    // Leaving here keeps both service pointers null, and cancelling and scheduling then do no more
    // than log.
    if (!settings.push_notifications || engine.device.isSimulator) return;

    if (settings.targetPlatform == Store::itunes)
        systemService_ = engine.host.notifications();
    else if (settings.premium_version ||
             (isAndroidStore(settings.targetPlatform) && settings.enterpriseBuild))
        plugin_ = engine.host.loadPlugin("plugin.tolvik.notifications_v2");

    if (plugin_) {
        plugin_->call("SetDebugMode", Json::array({settings.debug}));
        plugin_->call("SetExactMode", Json::array({false}));
    }
}

void Notifications::init() {
    if (initialized_ || !isAllowed()) return;
    // Set before registering, because register_notifications() calls init() in turn and the two
    // would otherwise recurse without end.
    initialized_ = true;
    clearBadge();
    register_notifications();

    onSystemEvent([this](SystemEvent event) {
        if (event == SystemEvent::applicationSuspend) suspendedAt_ = engine.wallClock();
        if (event == SystemEvent::applicationResume) onResume();
    });
    app_.utils.languages.languageSet.connect(*this, [this] { register_notifications(true); });
}

bool Notifications::register_notifications(bool force) {
    if (!isAllowed()) return false;
    init();

    const Settings& settings = app_.tolvik_settings;
    if (!force && registeredAt_ && since(*registeredAt_) < timingOf(settings).betweenRegistrations) {
        log_("register_notifications: too soon after the last time");
        return false;
    }
    registeredAt_ = engine.wallClock();
    cancel_notifications();

    // Works on a copy, so the shuffle leaves the settings in order. Texts are matched to records
    // by position and so must be filled in before the shuffle; a record beyond the language's
    // texts keeps its own.
    std::vector<Notification> records = settings.notifications;
    if (const LanguageTable* language = app_.curr_lang) {
        for (size_t i = 0; i < std::min(records.size(), language->notifications.size()); ++i)
            records[i].alert = language->notifications[i];
    }
    engine.random.shuffle(records);
    // The shorter list sets the number: ten records would use the first ten delays, the last being
    // 49 days.
    for (size_t i = 0; i < std::min(records.size(), time_def.size()); ++i)
        schedule(records[i], delayAt(i, settings));
    return true;
}

void Notifications::cancel_notifications() {
    log_("cancel_notifications");
    if (plugin_) plugin_->call("cancel_all", Json::array());
    if (systemService_) systemService_->cancelAll();
}

void Notifications::schedule(const Notification& notification, std::chrono::seconds delay) {
    log_("schedule in {} s: {}", delay.count(), notification.alert);
    if (plugin_) {
        const Json request{{"text", notification.alert}, {"delay", delay.count()}};
        plugin_->call("schedule_notification", Json::array({request}));
    }
    if (systemService_) systemService_->schedule(delay, notification);
}

void Notifications::onResume() {
    const Settings& settings = app_.tolvik_settings;
    if (settings.push_notifications) clearBadge();
    // Passing this test is not enough by itself: outside debug, a resume after 40 minutes is still
    // turned down if the last registration is less than an hour old.
    if (suspendedAt_ && since(*suspendedAt_) > timingOf(settings).longAbsence) register_notifications();
}

void Notifications::clearBadge() {
    if (app_.tolvik_settings.targetPlatform == Store::itunes) engine.host.setBadgeNumber(0);
}

}  // namespace ashvolo
