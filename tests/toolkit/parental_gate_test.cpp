/*
 * Opens the parental gate over a mission, reads its sum from the scene tree and types answers by
 * tapping the key images. The callbacks append to `outcome`, so a callback that ran twice would
 * show as a doubled word, and an empty string means that neither ran.
 */
#include "toolkit/parental_gate.hpp"

#include "players/players.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

class ParentalGate : public ToolkitTest {
protected:
    ParentalGate() : ToolkitTest({}, {.overrides = {{"parental_gate", "true"}}}) {}

    /// Opens the gate and reads the sum off the screen.
    int open() {
        parental_gate::show_dialog(app, *mission,
                                   {[this] { outcome += "passed"; }, [this] { outcome += "failed"; }});
        for (const SeenNode& node : game.tree())
            if (int a, b; node.text && std::sscanf(node.text->c_str(), "%d + %d", &a, &b) == 2) return a + b;
        throw std::runtime_error("no question");
    }

    void press(const std::string& name) {
        ASSERT_TRUE(players::tapImage(game, "parental_gate/" + name + ".png"));
    }

    void answer(const std::string& digits) {
        for (const char digit : digits) press({digit});
        press("continue");
    }

    std::string outcome;
};

TEST_F(ParentalGate, PassesOnlyTheRightSum) {
    const int sum = open();
    // For a sum of 12 these are no digits at all, "11" and "012", so an equal number with a
    // leading zero is refused too.
    for (const std::string& wrong : {std::string(), std::to_string(sum - 1), "0" + std::to_string(sum)}) {
        answer(wrong);
        game.wait(1500ms);
    }
    EXPECT_EQ(outcome, "");

    press("7");
    // Takes the 7 away again; otherwise the right digits after it would make a wrong answer.
    press("back");
    answer(std::to_string(sum));
    game.wait(1100ms);
    EXPECT_EQ(outcome, "passed");
    EXPECT_FALSE(game.findImage("parental_gate"));
}

TEST_F(ParentalGate, ClosesByCancelOrTheBackKeyAndGivesTheKeyBack) {
    open();
    press("cancel");
    // Nothing waits between the cancel, this right answer and the back key, yet a single "failed"
    // must come out.
    answer(std::to_string(open()));
    game.key("back");
    game.wait(2s);
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(game.scene(), "mission");

    game.key("back");
    game.wait(1s);
    EXPECT_EQ(game.scene(), "office");
}

TEST_F(ParentalGate, DoesNotCallAnOwnerThatIsGone) {
    const int sum = open();
    game.enter("office");
    // The gate's keys must still be found here, since press() fails the test otherwise.
    answer(std::to_string(sum));
    game.wait(2s);
    EXPECT_EQ(outcome, "");
    EXPECT_FALSE(app.KEY_EVENT_BLOCKED);
}

}  // namespace
}  // namespace ashvolo
