// Keeps ten reminders scheduled on the device, from a day to seven weeks after the game was last played.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class Notifications : private Owner {
public:
    /// Chooses the service that this build and device have, if any.
    explicit Notifications(App& app);

    /// Registers, and from then on does so again after a long absence and when the language is set.
    void init();
    bool initialized() const { return initialized_; }

    /// Replaces whatever was scheduled. Unless forced it does so at most once an hour; false when it did not.
    bool register_notifications(bool force = false);
    void cancel_notifications();

private:
    bool isAllowed() const { return app_.session.notifications == true; }
    Seconds since(std::int64_t time) const { return Seconds(engine.wallClock() - time); }
    void schedule(const Notification& notification, std::chrono::seconds delay);
    void onResume();
    void clearBadge();

    App& app_;
    Logger log_;
    NotificationService* systemService_ = nullptr;
    Plugin* plugin_ = nullptr;
    bool initialized_ = false;
    std::optional<std::int64_t> registeredAt_, suspendedAt_;
};

}  // namespace ashvolo
