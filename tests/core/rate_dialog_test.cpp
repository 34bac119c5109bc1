#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

class RateDialogTest : public testing::Test {
protected:
    bool opensAfter(std::chrono::seconds time) {
        game.skip(time);
        game.app().utils.showRateDialog = true;
        return game.app().utils.rateDialog();
    }
    void answer(std::optional<int> button) { ASSERT_TRUE(game.engine().alerts.answer(button)); }
    std::optional<std::string> options() { return game.engine().files.read(document("options.data")); }

    void SetUp() override { game.start(); }

    static constexpr const char* newOptions =
        "rate_dialog_first_show_date<=>1773144000~rate_dialog_choice<=>1~";
    TestGame game{{}, {.store = "amazon", .overrides = {{"rateDialog", "true"}}}};
};

TEST_F(RateDialogTest, AsksAfterTenMinutesThenDailyUntilThePlayerRates) {
    EXPECT_FALSE(opensAfter(600s));
    EXPECT_TRUE(opensAfter(1s));
    EXPECT_EQ(game.app().utils.loadTable("session.dat")->at("first_day_rate"), 1);
    answer(2);

    EXPECT_FALSE(opensAfter(24h - 1s));
    EXPECT_TRUE(opensAfter(1s));
    answer(std::nullopt);
    EXPECT_TRUE(opensAfter(0s));
    EXPECT_TRUE(game.host().eventsOfKind("url").empty());
    answer(1);

    EXPECT_EQ(game.host().eventsOfKind("url").at(0)["url"], game.app().tolvik_settings.AmazonURL);
    EXPECT_FALSE(opensAfter(1000h));
}

TEST_F(RateDialogTest, TheFirstRunTurnComesOnlyOnce) {
    EXPECT_TRUE(opensAfter(700s));
    answer(std::nullopt);
    EXPECT_FALSE(opensAfter(700s));
}

TEST_F(RateDialogTest, StaysShutUnlessArmedAndSwitchedOnButStartsCounting) {
    Utils& utils = game.app().utils;
    EXPECT_FALSE(utils.rateDialog());
    EXPECT_EQ(options(), newOptions);

    game.skip(48h);
    EXPECT_FALSE(utils.rateDialog());
    game.app().tolvik_settings.rateDialog = false;
    EXPECT_FALSE(opensAfter(0s));
}

TEST_F(RateDialogTest, DamagedOptionsCountAsMissing) {
    for (const char* text : {"", "junk", "rate_dialog_first_show_date<=>1~rate_dialog_choice<=>",
                             "rate_dialog_first_show_date<=>1e300~rate_dialog_choice<=>1~"}) {
        game.engine().files.write("options.data", text);
        EXPECT_FALSE(opensAfter(0s)) << text;
        EXPECT_EQ(options(), newOptions) << text;
    }
}

}  // namespace
}  // namespace ashvolo
