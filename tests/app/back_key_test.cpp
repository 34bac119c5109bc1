/*
 * Sends the back key through a whole simulated game and checks who takes it: a visible dialog, an
 * overlay, the scene, or the menu, which asks whether to quit. Each game is a fresh TestGame, and
 * the outcome is read from the scene, the alerts and the events that the host recorded. The order
 * of the presses matters, because one press changes what the next one meets.
 */
#include "simulator/options.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"
#include "toolkit/parental_gate.hpp"

namespace ashvolo {
namespace {

// Claims the key and counts into the test's own variable, which must outlive the scene.
struct CountingScene : Scene {
    CountingScene(Engine& engine, int& presses) : Scene(engine), presses(presses) {}
    bool handlesBackButton() const override { return true; }
    void onBackButtonPressed() override { ++presses; }
    int& presses;
};

// Clears the flag at once and removes nothing itself, so the test can still read isVisible after
// the press.
struct FadingDialog : Dialog {
    using Dialog::Dialog;
    void hide() override { isVisible = false; }
};

TEST(BackKey, ClosesTheDialogFirstAndThenGoesToTheScene) {
    TestGame game({}, {.store = "play"});
    int presses = 0;
    game.engine().scenes.define("room", [&](Group& parent) { return parent.add<CountingScene>(presses); });
    game.enter("room");
    const auto dialog = game.engine().scenes.current()->add<FadingDialog>();
    game.app().dialog = dialog;

    game.key("back");
    EXPECT_FALSE(dialog->isVisible);
    EXPECT_EQ(presses, 0);

    game.key("back");
    EXPECT_EQ(presses, 1);
    const Json event = game.host().eventsOfKind("analytics").back();
    EXPECT_EQ(event["name"], "room");
    EXPECT_EQ(event["parameters"], Json::parse(R"({"buttonPress": "hardwareBack"})"));
}

TEST(BackKey, LeadsHomeAndThereAsksToQuitInThePlayersLanguage) {
    TestGame game({.locale = "fr_FR"});
    // A plain scene with no handling of its own, so the first press leads to the menu and only the
    // second one asks.
    game.engine().scenes.define("bare", [](Group& parent) { return parent.add<Scene>(); });
    game.enter("bare");
    game.key("back");
    EXPECT_EQ(game.scene(), "menu");

    game.key("back");
    EXPECT_EQ(game.host().eventsOfKind("alert").at(0)["buttons"], Json::array({"Oui", "Non"}));
    // Answers count from 1 in the order of the buttons: 2 is "Non" and the game goes on, 1 is
    // "Oui" and it quits.
    game.engine().alerts.answer(2);
    EXPECT_FALSE(game.host().hasQuit);
    game.key("back");
    game.engine().alerts.answer(1);
    EXPECT_TRUE(game.host().hasQuit);
}

TEST(BackKey, IsADifferentKeyOnEachDevice) {
    // The devices as the simulator's command line names them.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"android", "back", true}, {"android", "q", false},  {"winphone", "back", true},
        {"winphone", "q", false},  {"simulator", "q", true}, {"simulator", "back", false},
        {"ios", "back", false}};
    for (const auto& [device, key, isBack] : cases) {
        DeviceOptions options = parseOptions({"--device", device}).device;
        options.echoesConsole = false;
        TestGame game(options, {.store = "windows", .overrides = {{"parental_gate", "true"}}});
        game.start();
        // The release is claimed wherever this is the back key, but it opens nothing; only the
        // press below asks to quit.
        EXPECT_EQ(game.engine().input.key({key, KeyPhase::up}), isBack) << device << ' ' << key;
        EXPECT_FALSE(game.engine().alerts.isOpen());
        EXPECT_EQ(game.engine().input.key({key, KeyPhase::down}), isBack) << device << ' ' << key;
        EXPECT_EQ(game.engine().alerts.isOpen(), isBack) << device << ' ' << key;
        if (isBack) {
            EXPECT_EQ(game.host().eventsOfKind("alert").at(0)["title"], "Confirmation");
            // Declined, so that an open alert after the next press could only come from that
            // press.
            game.engine().alerts.answer(2);
        }

        // An overlay takes the same key before the scene does: a gate closes on it, where the system
        // would otherwise close the game under a gate that blocks the key.
        Owner owner(game.engine());
        const auto gate = parental_gate::new_dialog(game.app(), owner, {});
        ASSERT_TRUE(gate);
        EXPECT_EQ(game.engine().input.key({key, KeyPhase::down}), isBack) << device << ' ' << key;
        // The handle turns false once its gate has closed: "back" on android empties it, "q" there
        // leaves it set.
        EXPECT_EQ(static_cast<bool>(gate), !isBack) << device << ' ' << key;
        EXPECT_FALSE(game.engine().alerts.isOpen()) << device << ' ' << key;
    }
}

TEST(BackKey, StaysBlockedUntilTheLastOverlayHasLetGo) {
    TestGame game;
    KeyBlock& block = game.app().KEY_EVENT_BLOCKED;
    auto grid = game.engine().stage.addGroup(), gate = game.engine().stage.addGroup();
    block.hold(*grid);
    Task gateHold = block.hold(*gate);

    // The gate lets go twice, by the cancel and by its removal. That has to count once: a bare
    // counter would fall from 2 to 0 here, though the grid still holds the key.
    gateHold.cancel();
    gate.remove();
    game.key("back");
    EXPECT_FALSE(game.engine().alerts.isOpen());

    grid.remove();
    game.key("back");
    EXPECT_TRUE(game.engine().alerts.isOpen());
}

}  // namespace
}  // namespace ashvolo
