// The dispatch desk's own rules, tried by touch.
#include <set>

#include "minigames/dispatcher/cards.hpp"
#include "players/players.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo::dispatcher {
namespace {

// Turns a length on the monitor into one on the stage: 20 on the monitor is 32 under the finger.
constexpr double zoom = 1.6;
constexpr Point phoneBase{420, 260}, raisedHandset{460, 160}, mailIcon{210, 160}, aside{60, 60};

// The buttons stand in a row 60 apart, from x 120 for number 1 to 360 for number 5.
Point button(int number) {
    return {60 + 60 * number, 280};
}

// A game already at the desk, with an emergency waiting. The helpers build on each other and
// follow the order of play: openBoard answers first, and solveBoard needs the open board, since it
// drops a card on each slot it finds there.
class Desk : public TestGame {
public:
    explicit Desk(const DeviceOptions& device = {}, const char* store = "sorvanti")
        : TestGame(device, {.store = store}) {
        enter("office");
        enter("dispatcherMinigame");
        wait(600ms);
    }

    // Collects the nodes in the order the tree is walked. The pointers do not keep the nodes
    // alive, so ask again once the board has changed.
    template <class T>
    std::vector<T*> all() {
        std::vector<T*> found;
        engine().stage.forEachInTree([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }

    /// The desk's analytics events, as "action label". Only a store with analytics has any.
    std::vector<std::string> reported() {
        std::vector<std::string> lines;
        for (const Json& event : host().eventsOfKind("analytics")) {
            if (event["name"] != "dispatcherMinigame") continue;
            for (const auto& [action, label] : event["parameters"].items())
                lines.push_back(action + " " + toText(label));
        }
        return lines;
    }

    // The mail icon on the monitor tells which way the emergency came; without it, the phone is
    // the one to touch.
    void answer() {
        tap(findImage("comp-mail") ? mailIcon : phoneBase);
        wait(600ms);
    }
    void openBoard() {
        answer();
        players::tapImage(*this, "sos-");
        wait(2s);
    }

    /// Waits until it passes the middle of the monitor.
    Card& awaitCard(const Slot& slot) {
        const auto cards = all<Card>();
        // Card and slot are paired by their item. The result is used unchecked, so the board must
        // be open and hold a card for this slot.
        Card& card = **std::ranges::find(cards, slot.item, &Card::item);
        EXPECT_TRUE(waitUntil([&] { return std::abs(card.toStage().x - 250) < 5; }, 12s));
        return card;
    }
    /// Answers whether the card stayed.
    bool dropCardOf(const Slot& slot, Point at) {
        // The strip carries the cards along, so the card is picked up as it passes the middle. The
        // 300 ms give a refused card time to leave the slot before its place is compared.
        const Card& card = awaitCard(slot);
        drag(card.toStage(), at, 50ms);
        wait(300ms);
        return distance(card.toStage(), slot.toStage()) < 0.01;
    }
    void solveBoard() {
        for (const Slot* slot : all<Slot>()) EXPECT_TRUE(dropCardOf(*slot, slot->toStage()));
    }
    int shownNumber() {
        const std::string shown = findImage("comp-zoom-n").value().image;
        // The digit is the last character before the extension, so a name that ends in "3.png"
        // gives 3.
        return shown.at(shown.rfind('.') - 1) - '0';
    }
};

/// A seed whose first emergency comes by phone.
std::uint64_t seedOfACall() {
    // Each seed is tried on a desk of its own, and the first that shows no mail is the answer.
    for (std::uint64_t seed = 1;; ++seed)
        if (!Desk({.seed = seed}).findImage("comp-mail")) return seed;
}

TEST(Dispatcher, ThePhoneRingsUntilAnsweredAndACallBuildsOneBoard) {
    Desk desk({.seed = seedOfACall()});
    desk.wait(3s);
    EXPECT_EQ(desk.timesPlayed("dispatcherTelephone"), 2);
    desk.answer();
    EXPECT_THAT(desk.soundsPlaying(), testing::Not(testing::Contains("sfx/dispatch-telephone.wav")));
    desk.tap(phoneBase);
    EXPECT_EQ(desk.findImages("dispatch-cloud").size(), 1);

    players::tapImage(desk, "sos-");
    // Touching the raised handset must not start the call again. A second board would double the
    // number of cards counted below.
    desk.tap(raisedHandset);
    desk.wait(4s);
    EXPECT_EQ(desk.all<Card>().size(), constants::tools.size());
    EXPECT_FALSE(desk.findImage("dispatch-cloud"));
    EXPECT_EQ(desk.timesPlayed("dispatcherTelephone"), 2);
}

TEST(Dispatcher, ACardLandsOnlyNearItsOwnSlot) {
    Desk desk;
    desk.openBoard();
    const auto slots = desk.all<Slot>();
    const Slot& slot = *slots.at(0);
    EXPECT_FALSE(desk.dropCardOf(slot, slots.at(1)->toStage()));
    // The reach is 20 on the monitor along each axis. 20.1 sideways or upwards misses, yet 19 both
    // ways lands, although that is almost 27 away in a straight line: the area is a square, not a
    // circle.
    EXPECT_FALSE(desk.dropCardOf(slot, slot.toStage() + Point{20.1, 0} * zoom));
    EXPECT_FALSE(desk.dropCardOf(slot, slot.toStage() + Point{0, -20.1} * zoom));
    EXPECT_TRUE(desk.dropCardOf(slot, slot.toStage() + Point{19, 19} * zoom));

    // A card that has landed cannot be pulled out again, and one filled slot does not yet bring
    // the tick.
    desk.drag(slot.toStage(), aside);
    EXPECT_LT(distance(slot.droppedItem->toStage(), slot.toStage()), 0.01);
    EXPECT_FALSE(desk.findImage("comp-zoom-tick"));
}

TEST(Dispatcher, TheStripStandsStillForAHeldCardAndOtherFingersDoNothing) {
    Desk desk;
    desk.openBoard();
    const auto cards = desk.all<Card>();
    const auto places = [&cards] {
        std::vector<Point> now;
        for (const Card* card : cards) now.push_back(card->toStage());
        return now;
    };
    const Point gap = desk.awaitCard(*desk.all<Slot>().front()).toStage();
    // 50 on the monitor is 80 on the stage, which puts the second finger on the strip beside the
    // held card.
    const Point neighbour = gap + Point{50, 0} * zoom;
    const auto before = places();

    desk.down(gap);
    desk.move(aside);
    const auto whileHeld = places();
    // Finger 1 drags while finger 0 still holds its card. The places must match exactly, so
    // neither the strip nor the touched neighbour may move at all.
    desk.drag(neighbour, {400, 60}, 300ms, 1);
    EXPECT_EQ(places(), whileHeld);

    desk.up(aside);
    desk.drag(neighbour, {400, 60}, 200ms, 1);  // While the first glides back.
    desk.wait(50ms);
    const auto after = places();
    // The strip may have moved on a little since the card came home. The allowance of 3 is far
    // below the 80 between the two touched places, so a card left elsewhere would show.
    for (size_t i = 0; i < cards.size(); ++i) EXPECT_LT(distance(after[i], before[i]), 3);
}

TEST(Dispatcher, TheBoardIsNeverLeftLockedHoweverTheFingerLeaves) {
    Desk desk({.screen = screen20x9});
    desk.openBoard();
    const Slot& slot = *desk.all<Slot>().front();
    // Three ways to lose the finger while it holds a card: a cancelled touch, a release over a
    // prop that takes it, and a release far outside the screen.
    const Callback ways[]{
        [&] { desk.cancel(aside); },
        [&] { desk.up(desk.findImage("pencil2").value().position); },  // It swallows the release.
        [&] {
            desk.up({-900, 0});
        },
    };
    for (const Callback& leave : ways) {
        const Card& card = desk.awaitCard(slot);
        const Point gap = card.toStage();
        desk.down(gap);
        desk.move(aside);
        leave();
        desk.wait(400ms);
        EXPECT_NEAR(card.toStage().y, gap.y, 0.01);
        // The card is back at its old height and has travelled left with the strip, so the strip
        // is running again. The next lap relies on that to bring the card round once more.
        EXPECT_LT(card.toStage().x, gap.x - 5);
    }
}

TEST(Dispatcher, OnlyTheShownNumberReleasedOnItsButtonSendsTheFirefighter) {
    Desk desk;
    desk.openBoard();
    desk.solveBoard();
    desk.wait(2100ms);
    const int number = desk.shownNumber();

    // The remainder picks a button that is never the shown one: 3 gives 4, and 5 wraps round to 1.
    // After it come a press that slides off, one that slides on, and one that is cancelled.
    desk.tap(button(number % 5 + 1));
    desk.drag(button(number), aside);
    desk.drag(aside, button(number));
    desk.down(button(number));
    desk.cancel(button(number));
    EXPECT_EQ(desk.timesPlayed("bell"), 0);
    EXPECT_FALSE(desk.findImage("-on.png"));

    desk.tap(button(number));
    // The second tap finds the number already sent, so the bell stays at one.
    desk.tap(button(number));
    EXPECT_EQ(desk.timesPlayed("bell"), 1);
    desk.wait(1600ms);
    EXPECT_DOUBLE_EQ(desk.progress(), 0.2);
    EXPECT_TRUE(desk.all<Card>().empty());
}

TEST(Dispatcher, FiveEmergenciesEachHaveANewNumberAndNoAccidentComesTwiceInARow) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Desk desk({.seed = seed});
        std::vector<std::string> accidents;
        std::set<std::string> numbers;
        int steps = 0;
        desk.afterStep = [&] {
            // Looks at the screen on every 30th step, so a picture shown for less than that may be
            // missed.
            if (++steps % 30 != 0) return;
            const auto accident = desk.findImage("sos-");
            // A picture is added when it differs from the last one noted. The same accident twice
            // in a row would therefore count once and leave fewer than five.
            if (accident && (accidents.empty() || accidents.back() != accident->image))
                accidents.push_back(accident->image);
            if (const auto number = desk.findImage("comp-zoom-n")) numbers.insert(number->image);
        };
        ASSERT_TRUE(players::playScene(desk));
        EXPECT_EQ(accidents.size(), 5);
        EXPECT_EQ(numbers.size(), 5);
        EXPECT_EQ(desk.timesPlayed("bell"), 5);
    }
}

TEST(Dispatcher, EachStepOfAnEmergencyIsReported) {
    std::set<bool> waysSeen;
    for (std::uint64_t seed = 1; waysSeen.size() < 2; ++seed) {
        Desk desk({.seed = seed}, "play");
        const bool byMail = desk.findImage("comp-mail").has_value();
        // Keeps one desk that begins with mail and one that begins with a call; seeds that repeat
        // a way already seen are skipped.
        if (!waysSeen.insert(byMail).second) continue;
        desk.tap(byMail ? phoneBase : mailIcon);  // The silent one.
        desk.openBoard();
        desk.solveBoard();
        desk.wait(2100ms);
        // All five buttons are pressed, yet the expected list has a line for the shown number
        // alone.
        for (int number = 1; number <= 5; ++number) desk.tap(button(number));

        std::vector<std::string> expected{"buttonPress phone", "buttonPress phoneBubble"};
        if (byMail) expected = {"buttonPress mail", "buttonPress computerNotification"};
        // solveBoard fills the slots in the same tree order, so the reports must follow it too.
        for (const Slot* slot : desk.all<Slot>()) expected.push_back("cardDropped " + slot->item);
        expected.push_back(fmt::format("buttonPress numberButtonPressed{}", desk.shownNumber()));
        EXPECT_EQ(desk.reported(), expected);
    }
}

TEST(Dispatcher, ThePropsAnswerATouch) {
    Desk desk({}, "play");
    const auto seen = [&desk](const char* prop) { return desk.findImage(prop).value(); };
    const auto poke = [&](const char* prop) {
        desk.tap(seen(prop).position);
        desk.wait(270ms);
        return seen(prop);
    };
    EXPECT_EQ(poke("coffee").position.x, 500);
    EXPECT_EQ(poke("coffee").position.x, 510);

    EXPECT_LT(poke("pencil1").position.y, 233);
    desk.wait(500ms);
    EXPECT_EQ(seen("pencil1").position.y, 240);

    // The first touch turns the pencil and makes its bounds wider; the second makes them narrower
    // again.
    const double turnedWidth = poke("pencil2").bounds.width();
    EXPECT_LT(poke("pencil2").bounds.width(), turnedWidth);
    // Five pokes so far: four are heard as moveItem and one as pencil.
    EXPECT_EQ(desk.timesPlayed("moveItem"), 4);
    EXPECT_EQ(desk.timesPlayed("pencil"), 1);

    desk.down({205, 250});
    EXPECT_EQ(seen("mouse").position, (Point{205, 250}));
    desk.up({190, 265});
    EXPECT_EQ(seen("mouse").position, (Point{200, 260}));
    // The mouse leaves two lines for a single press and release, and the coffee leaves none.
    EXPECT_THAT(desk.reported(),
                testing::ElementsAre("objectTouched pencil1", "objectTouched pencil2",
                                     "objectTouched pencil2", "objectTouched mice", "objectTouched mice"));
}

}  // namespace
}  // namespace ashvolo::dispatcher
