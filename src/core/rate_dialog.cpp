#include "core/rate_dialog.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

constexpr int rateButton = 1;

}  // namespace

bool RateDialog::rateDialog() {
    Engine& engine = app_.engine;
    const Settings& settings = app_.tolvik_settings;
    if (!showRateDialog || !settings.rateDialog) {
        // Made in every build, so that the days count from the first visit even if the dialog is switched
        // on later.
        database_.createIfMissing();
        return false;
    }

    // A file that is missing or damaged starts the count anew. One that cannot even be written keeps the
    // dialog shut, since no answer to it could be kept.
    auto stored = database_.getRateDialog();
    if (!stored) {
        stored = RateRecord{RateChoice::askAgain, engine.wallClock()};
        if (!database_.setRateDialog(stored->choice, stored->date)) stored.reset();
    }
    const bool isFirstRunTurn = takeFirstRunTurn();
    if (!stored || stored->choice != RateChoice::askAgain) return false;
    const bool isReminderDue = Seconds(engine.wallClock() - stored->date) >= 24h * settings.rate_after_days;
    if (!isReminderDue && !isFirstRunTurn) return false;

    const Alert alert{settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}};
    engine.alerts.show(owner_, alert, [this](std::optional<int> button) {
        if (button) onAnswer(*button);
    });
    return true;
}

bool RateDialog::takeFirstRunTurn() {
    Session& session = app_.session;
    const auto& delay = app_.tolvik_settings.rate_after_first_run;
    const std::int64_t now = app_.engine.wallClock();
    if (!delay || session.first_day_rate == 1 || Seconds(now - session.first_run.value_or(now)) <= *delay)
        return false;
    session.first_day_rate = 1;
    app_.utils.persistence.saveSession();
    return true;
}

void RateDialog::onAnswer(int button) {
    Engine& engine = app_.engine;
    const std::string reviewPage = app_.tolvik_settings.ReviewURL.value_or("");
    if (button == rateButton && !reviewPage.empty()) engine.host.openURL(reviewPage);
    database_.setRateDialog(button == rateButton ? RateChoice::rated : RateChoice::askAgain,
                            engine.wallClock());
}

}  // namespace ashvolo
