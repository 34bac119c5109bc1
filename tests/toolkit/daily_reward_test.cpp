/*
 * Checks what the daily reward pays, how it gets over a bad record and how its dialog closes. Days
 * pass by moving the device's clock with skip(). A visit shows the dialog, removes it at once and
 * compares the saved coins with those of the session before, so a reward that was not saved counts
 * as nothing.
 */
#include "toolkit/daily_reward.hpp"

#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

class DailyReward : public ToolkitTest {
protected:
    /// Noon on 27 December 2026, so that a week runs over the year's end.
    DailyReward() : ToolkitTest({.time = 1'798'372'800}) {}

    /// The coins that a visit pays, as they are on the disk at once.
    int visit() {
        const int before = app.session.coins;
        commonUI::showDailyReward(app, *mission).remove();
        return saved("coins").get<int>() - before;
    }
};

TEST_F(DailyReward, RunsThroughItsWeekAYearsEndAndAClockSetBack) {
    // Seven days make a cycle, and the eighth visit, on 3 January, pays 1 again.
    for (const int coins : {1, 3, 5, 7, 10, 15, 20, 1}) {
        EXPECT_EQ(visit(), coins);
        EXPECT_EQ(visit(), 0);
        game.skip(24h);
    }
    EXPECT_THAT(saved("lastRunDay").get<std::string>(), testing::EndsWith("-01-2027"));
    // From 4 January back to 5 December, before the last paid day: nothing is due.
    game.skip(-30 * 24h);
    EXPECT_EQ(visit(), 0);
    game.skip(100 * 24h);
    // On 15 March, more than two months after the last reward, the cycle goes on from 1 to 3:
    // missed days do not restart it.
    EXPECT_EQ(visit(), 3);
}

TEST_F(DailyReward, ADamagedRecordStartsTheCycleAgain) {
    // Three days that are no dates, then a proper date with counts outside the week. The one in
    // 2030 would pay 0 if it passed for a later day, as after a clock set back.
    const std::pair<const char*, int> records[] = {{"yesterday", 3},
                                                   {"31-02-2030", 3},
                                                   {"99999999999-1-99999", 3},
                                                   {"01-01-2020", -4},
                                                   {"01-01-2020", 99}};
    for (const auto& [day, count] : records) {
        app.session.lastRunDay = day;
        app.session.dailyRewardsCount = count;
        EXPECT_EQ(visit(), 1) << day << ' ' << count;
    }
}

TEST_F(DailyReward, ClosesOnceByATouchAfterASecondOrByTheBackKey) {
    int closings = 0;
    auto dialog = commonUI::showDailyReward(app, *mission, [&] { ++closings; });
    game.wait(500ms);
    game.tap(Screen::center);
    game.wait(1s);
    // The early tap is ignored, not put off: a second later the dialog is still open.
    EXPECT_EQ(closings, 0);
    game.tap(Screen::center);
    game.wait(600ms);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(dialog);

    game.skip(24h);
    commonUI::showDailyReward(app, *mission, [&] { ++closings; });
    game.key("back");
    game.wait(2s);
    EXPECT_EQ(closings, 2);
    // The dialog took the back key for itself, and the scene beneath did not leave.
    EXPECT_EQ(game.scene(), "mission");
}

}  // namespace
}  // namespace ashvolo
