/*
 * Decides whether a daily reward is due, pays it, and shows it in a dialog. payDailyReward
 * compares today with the saved day, moves the cycle on, adds the coins and saves, all before the
 * dialog exists. The dialog therefore only displays what has happened, and closing it early costs
 * the player nothing.
 */
#include "toolkit/daily_reward.hpp"

#include <utility>

#include "core/common.hpp"
#include "core/constants.hpp"
#include "toolkit/buttons.hpp"
#include "toolkit/coins_view.hpp"
#include "toolkit/fonts.hpp"
#include "toolkit/particles.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {
namespace {

constexpr int cycleLength = constants::dailyRewardCoins.size();
constexpr double dialogScale = 0.9, columnPitch = 71, widestLabel = 50;
/// How far above the centre a day's label stands, by its distance from the middle column.
constexpr double arch[] = {35, 30, 22, 7};
// A touch can close the dialog before the celebration starts, but not during the first second.
constexpr Duration fadeTime = 500ms, closableAfter = 1000ms, celebrationAt = 1500ms;

class DailyRewardDialog final : public Dialog {
public:
    DailyRewardDialog(App& app, int today, Callback onClosed)
        : Dialog(app.engine), app_(app), onClosed_(std::move(onClosed)) {
        moveTo(Screen::center);
        setScale(dialogScale);
        // The picture is enlarged by the inverse of the dialog's scale so that it still covers the
        // screen: 480 becomes 533.3, and 0.9 of that is 480 again. Its handler answers true even
        // while the dialog cannot be closed yet, which keeps touches from the scene below.
        addImage("images/interface/darken.png", engine.screen.size() * (1 / dialogScale))
            ->onTouch([this](const Touch&) {
                if (isClosable_) hide();
                return true;
            });
        addImage("images/interface/daily-reward.png", {526, 249});
        addTitle();
        for (int day = 1; day <= cycleLength; ++day) addColumn(day, today);

        alpha = 0;
        tween({.alpha = 1}, fadeTime, easing::inOutSine);
        after(closableAfter, [this] { isClosable_ = true; });
    }

    void hide() override {
        // A second touch during the fade, or a call from elsewhere, must not run onClosed_ twice.
        // That callback runs as the fade starts, not when the dialog is gone.
        if (std::exchange(isHidden_, true)) return;
        if (onClosed_) onClosed_();
        common::print(app_, "backgrounPressed");
        tween({.alpha = 0}, fadeTime, easing::inOutSine).then([this] { remove(); });
        app_.dialog = {};
    }

private:
    std::string translated(const char* key, const char* english) const {
        return app_.curr_lang ? app_.utils.languages.get_text(key) : english;
    }

    void addTitle() {
        const std::string title = translated("daily_bonus", "DAILY BONUS");
        addText(title, {fonts::display, 26, Color::grey(0, 0.4)}, {2, -73});
        addText(title, {fonts::display, 26}, {0, -75})->gradient = {Color::rgb(255, 243, 184),
                                                                    Color::rgb(255, 196, 46)};
    }

    void addColumn(int day, int today) {
        // With seven days, day 1 gives -3 and stands at {-213, -7}, and day 4 gives 0 and stands
        // at {0, -35}. A longer cycle needs more entries in arch, which is indexed by this
        // distance.
        const int fromMiddle = day - (cycleLength + 1) / 2;
        const Point top{fromMiddle * columnPitch, -arch[std::abs(fromMiddle)]};
        const auto label = addText(fmt::format("{} {}", translated("day", "DAY"), day),
                                   {fonts::display, 11, Color::rgb(32, 80, 176)}, top);
        // Long translations shrink to fit their column, so a label 80 wide is scaled to 0.625;
        // short ones are never enlarged.
        label->setScale(std::min(1.0, widestLabel / label->width()));

        const Point prize = top + Point{0, 60};
        const auto amount =
            addText(fmt::format("+{}", constants::dailyRewardCoins[day - 1]), {fonts::display, 11}, prize);
        // Later days get no tick, earlier days a plain one, and only today's goes on to the
        // celebration.
        if (day > today) return;
        const auto tick = addImage("images/comp-zoom-tick.png", {30, 30}, prize + Point{25, 0});
        if (day < today) return;

        // Today's tick starts almost invisible; the first step of its bounce brings it to full
        // size, and the amount bounces once the tick has finished.
        tick->setScale(0.01);
        after(celebrationAt, [this, tick, amount] {
            app_.sounds.play_sound("dailyReward");
            particles::spawnStars(*this, amount->position());
            commonUI::bounceAnimation(*tick, [amount] { commonUI::bounceAnimation(*amount); });
        });
    }

    App& app_;
    Callback onClosed_;
    bool isClosable_ = false, isHidden_ = false;
};

/// Nothing when no day was saved, or what was saved is no day of the calendar.
std::optional<Date> lastRewardDay(const Session& session) {
    const auto date = common::dayMonthYearObject(session.lastRunDay.value_or(""));
    // Checked before the calendar types are built, because these store small numbers and a month
    // such as 257 might not survive the conversion. The later ok() rejects days that a month
    // lacks, such as 31 April.
    if (!date || date->year > 9999 || date->month > 12 || date->day > 31) return {};
    const auto day = std::chrono::year(date->year) / date->month / date->day;
    return day.ok() ? date : std::nullopt;
}

/// Pays today's reward if it is due, and answers which day of the cycle that was.
std::optional<int> payDailyReward(App& app) {
    Session& session = app.session;
    const Date today = app.engine.today();
    const std::string todayText = fmt::format("{:02}-{:02}-{:04}", today.day, today.month, today.year);
    common::print(app, "Daily reward date strings:{} date:{}", session.lastRunDay.value_or("nil"), todayText);

    const auto last = lastRewardDay(session);
    // Dates are compared, not their texts, which begin with the day and would sort wrongly across
    // months. A clock set back also lands here, and pays nothing until it passes the saved day.
    if (last && today <= *last) {
        common::print(app, "Same daily reward date currentTimestamp:{} {}", todayText, *session.lastRunDay);
        return {};
    }
    if (last) common::print(app, "Showing daily rewards.");

    const std::int64_t before = last ? session.dailyRewardsCount.value_or(0) : 0;
    // A saved 3 leads to day 4, while 7, zero, a negative or an oversized count starts again at 1.
    // The range is tested before the cast, so the index below stays inside the table.
    const int day = before >= 1 && before < cycleLength ? static_cast<int>(before) + 1 : 1;
    session.lastRunDay = todayText;
    session.dailyRewardsCount = day;
    payCoins(app, constants::dailyRewardCoins[day - 1]);
    commonUI::logEvent(app, app.engine.scenes.currentName(), "dailyReward", fmt::format("day{}", day), day);
    common::print(app, "new coin amount:{}", session.coins);
    app.utils.persistence.saveSession();  // Once, so that the day is never spent without its coins.
    return day;
}

}  // namespace

Handle<Dialog> commonUI::showDailyReward(App& app, Group& parent, Callback onClosed) {
    // When nothing is due, onClosed is not called, so a caller that waits for it must check for
    // the empty handle.
    const auto day = payDailyReward(app);
    if (!day) return {};
    app.dialog = parent.add<DailyRewardDialog>(app, *day, std::move(onClosed));
    return app.dialog;
}

}  // namespace ashvolo
