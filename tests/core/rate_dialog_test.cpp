/*
 * Runs the rating dialog against a simulated clock and a real options file, and checks when it
 * asks, what it writes and what it leaves alone. The fixture starts a game with the dialog
 * switched on; a test then moves the clock, arms the dialog, calls it and may answer the alert.
 * Time adds up within a test, so the order of the calls matters. Between calls the state lives in
 * options.data, with a first-run mark in session.dat.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/load_save.hpp"
#include "simulator/recording_host.hpp"
#include "support/failing_calls.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

class RateDialogTest : public testing::Test {
protected:
    // The clock moves before the call, so the dialog sees the new time. Waits add up: 600 s and
    // then 1 s make it ask at 601 s.
    bool opensAfter(std::chrono::seconds time) {
        game.skip(time);
        game.app().utils.rating.showRateDialog = true;
        return game.app().utils.rating.rateDialog();
    }
    // ASSERT_TRUE leaves just this helper, so the test itself goes on after an answer that found
    // no alert.
    void answer(std::optional<int> button) { ASSERT_TRUE(game.engine().alerts.answer(button)); }
    std::optional<std::string> options() { return game.engine().files.read(document("options.data")); }

    void SetUp() override { game.start(); }

    // What the dialog writes before any answer: the date starts the 24-hour wait, and choice 1
    // keeps asking open where 2 ends it.
    static constexpr const char* newOptions =
        "rate_dialog_first_show_date<=>1773144000~rate_dialog_choice<=>1~";
    TestGame game{{}, {.store = "amazon", .overrides = {{"rateDialog", "true"}}}};
};

TEST_F(RateDialogTest, AsksAfterTenMinutesThenDailyUntilThePlayerRates) {
    EXPECT_FALSE(opensAfter(600s));
    EXPECT_TRUE(opensAfter(1s));
    EXPECT_EQ(game.app().utils.persistence.loadTable("session.dat")->at("first_day_rate"), 1);
    answer(2);

    EXPECT_FALSE(opensAfter(24h - 1s));
    EXPECT_TRUE(opensAfter(1s));
    answer(std::nullopt);
    // Closing the alert without a button stores no new date, so the 24 hours already passed still
    // count and the next call asks at once.
    EXPECT_TRUE(opensAfter(0s));
    EXPECT_TRUE(game.host().eventsOfKind("url").empty());
    answer(1);

    EXPECT_EQ(game.host().eventsOfKind("url").at(0)["url"], game.app().tolvik_settings.AmazonURL);
    EXPECT_FALSE(opensAfter(1000h));
}

TEST_F(RateDialogTest, TheFirstRunTurnComesOnlyOnce) {
    EXPECT_TRUE(opensAfter(700s));
    answer(std::nullopt);
    // By now 1400 s have passed: the ten-minute turn is used up and the daily one is not due
    // before 86,400 s.
    EXPECT_FALSE(opensAfter(700s));
}

TEST_F(RateDialogTest, StaysShutUnlessArmedAndSwitchedOnButStartsCounting) {
    RateDialog& rating = game.app().utils.rating;
    EXPECT_FALSE(rating.rateDialog());
    // The unarmed call returns false and still writes the record, so the daily wait runs from
    // here.
    EXPECT_EQ(options(), newOptions);

    game.skip(48h);
    EXPECT_FALSE(rating.rateDialog());
    game.app().tolvik_settings.rateDialog = false;
    EXPECT_FALSE(opensAfter(0s));
}

/// Counts the times that "options.data" is opened, from its creation on.
class OptionReads {
public:
    explicit OptionReads(Engine& engine) : watch_(inotify_init1(IN_NONBLOCK)) {
        // The folder is watched instead of the file, which need not exist yet and may be replaced
        // later.
        const std::filesystem::path options = engine.files.pathOf(document("options.data")).value();
        // With the closes in between, two opens in a row are not merged into one event.
        inotify_add_watch(watch_, options.parent_path().c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~OptionReads() { close(watch_); }

    // Empties the queue, so each call gives the opens since the one before. With IN_NONBLOCK,
    // read() returns -1 once nothing is waiting, which ends the outer loop.
    int count() {
        int opened = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                opened += (event->mask & IN_OPEN) && event->len > 0 &&
                          std::string_view(event->name) == "options.data";
                // Records differ in length: the padded name follows the fixed part, and len counts
                // it.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    }

private:
    int watch_;
};

TEST_F(RateDialogTest, EachCheckReadsTheOptionsOnceAndOnlyWhenItMayOpen) {
    OptionReads reads(game.engine());
    RateDialog& rating = game.app().utils.rating;
    EXPECT_FALSE(rating.rateDialog());
    EXPECT_EQ(reads.count(), 0);  // Made, not read.

    // Too early, then due, then called once more before any answer: one read each time.
    for (const auto wait : {0s, 700s, 0s}) {
        opensAfter(wait);
        EXPECT_EQ(reads.count(), 1) << wait;
    }
    answer(2);
    EXPECT_EQ(reads.count(), 1);  // The answer is written over what else the file holds.
}

TEST_F(RateDialogTest, AnAnswerKeepsWhatElseTheOptionsHold) {
    for (const int button : {2, 1}) {
        SCOPED_TRACE(button);
        // The old date goes back in each round, so 24 and then 48 hours have passed since it. The
        // key a:b reads back as a table a that holds b.
        game.engine().files.write("options.data", std::string("note<=>kept~a:b<=>1~") + newOptions);
        ASSERT_TRUE(opensAfter(24h));
        answer(button);
        const auto stored = load_save::Load(game.engine(), "options.data").value();
        EXPECT_EQ(stored.at("note"), "kept");
        EXPECT_EQ(stored.at("a").at("b"), 1);
        EXPECT_EQ(stored.at("rate_dialog_choice"), button == 1 ? 2 : 1);
        EXPECT_EQ(stored.at("rate_dialog_first_show_date"), game.engine().wallClock());
    }
}

TEST_F(RateDialogTest, StaysShutWhileItsAnswerCouldNotBeKept) {
    // A folder under the file's name can be neither read nor written as a file, so no answer could
    // be kept.
    ASSERT_TRUE(game.engine().files.makeDirectory("options.data"));
    EXPECT_FALSE(opensAfter(700s));
    EXPECT_FALSE(opensAfter(48h));
    EXPECT_FALSE(game.engine().alerts.answer(1));
}

TEST_F(RateDialogTest, DamagedOptionsCountAsMissing) {
    // A date of 1 lies decades back, so the third text would open the dialog if its missing choice
    // were overlooked.
    for (const char* text : {"", "junk", "rate_dialog_first_show_date<=>1~rate_dialog_choice<=>",
                             "rate_dialog_first_show_date<=>1e300~rate_dialog_choice<=>1~"}) {
        game.engine().files.write("options.data", text);
        EXPECT_FALSE(opensAfter(0s)) << text;
        EXPECT_EQ(options(), newOptions) << text;
    }
}

TEST(RateDialogAnswer, ThatCannotBeReadIsNeitherAskedAgainNorWrittenOver) {
    const TemporaryDirectory documents;
    const std::string rated =
        "parent_note<=>kept~rate_dialog_first_show_date<=>1773144000~rate_dialog_choice<=>2~";
    documents.write("options.data", rated);
    const auto opens = [&documents](TestGame& game) {
        game.start();
        game.skip(72h);
        RateDialog& rating = game.app().utils.rating;
        rating.showRateDialog = true;
        // The second call runs when the first returns false, so the single console line expected
        // below also shows that a repeated check does not repeat the message.
        return rating.rateDialog() || rating.rateDialog();
    };
    const LaunchOptions build{.store = "amazon", .overrides = {{"rateDialog", "true"}}};
    for (const int error : {EACCES, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        withFailingCalls({failingDocumentReads(error)}, [&] {
            TestGame game({.documents = documents.path()}, build);
            EXPECT_FALSE(opens(game));
            const std::string said =
                fmt::format("{}/options.data could not be read: {}. This run saves nothing over it.",
                            documents.path(), std::strerror(error));
            EXPECT_EQ(std::ranges::count(game.host().console, said), 1);
        });
        EXPECT_EQ(documents.read("options.data"), rated);
    }
    // The next run, which can read the answer, keeps to it.
    TestGame game({.documents = documents.path()}, build);
    EXPECT_FALSE(opens(game));
    EXPECT_EQ(documents.read("options.data"), rated);
}

}  // namespace
}  // namespace ashvolo
