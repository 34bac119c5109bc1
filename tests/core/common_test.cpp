/*
 * Checks the common helpers: number, text and random ones by their results alone, box and path
 * ones on objects of a test device. Movement runs on the device's clock, which wait moves forward,
 * so positions and arrivals can be checked at chosen moments.
 */
#include "core/common.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using namespace common;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Common, NumbersAndAngles) {
    // An empty bound leaves that side open, so 5 only meets the upper limit and -1 only the lower
    // one.
    EXPECT_EQ(common::clamp(5, {}, 3), 3);
    EXPECT_EQ(common::clamp(-1, 0, {}), 0);
    EXPECT_EQ(common::lerp(0.25, 10, 20), 12.5);
    // Whole turns are taken off until the angle lies within -180 to 180, and both ends are kept:
    // 540 - 360 = 180, but -540 + 360 = -180.
    EXPECT_EQ(normalizeAngle(540), 180);
    EXPECT_EQ(normalizeAngle(-190), 170);
    EXPECT_EQ(normalizeAngle(-540), -180);
    EXPECT_DOUBLE_EQ(vectorAngle({1, 1}, {1, -4}), -90);
}

TEST(Common, ReadsColoursDatesAndLists) {
    EXPECT_EQ(hexToRGB("#ff8000"), Color::rgb(255, 128, 0));
    EXPECT_EQ(hexToRGB("ff8000"), Color::rgb(255, 128, 0));
    for (const char* text : {"", "#ff800", "ff80zz"}) EXPECT_FALSE(hexToRGB(text)) << text;

    EXPECT_EQ(dayMonthYearObject("01-02-2025"), (Date{2025, 2, 1}));
    // The lone 7 and the exclamation mark are passed over, as only three numbers joined by dashes
    // make a date.
    EXPECT_EQ(dayMonthYearObject("day 7, 31-12-1999!"), (Date{1999, 12, 31}));
    for (const char* text : {"", "01-02", "1--2-3", "1-2-99999999999999"})
        EXPECT_FALSE(dayMonthYearObject(text)) << text;

    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    // The parts are added behind the list given, and an empty text still counts as one empty part.
    EXPECT_THAT(split("", ";", {"first"}), ElementsAre("first", ""));
}

TEST(Common, DrawsWithoutRepetition) {
    TestGame game;
    App& app = game.app();
    EXPECT_THAT(randomNumbersFromRange(app, 1, 5, 5), UnorderedElementsAre(1, 2, 3, 4, 5));
    // More numbers than the range holds gives none at all, whereas randomizeTable below gives as
    // many as there are.
    EXPECT_TRUE(randomNumbersFromRange(app, 1, 3, 4).empty());
    EXPECT_THAT(randomizeTable(app, std::array{'a', 'b', 'c'}, 9), UnorderedElementsAre('a', 'b', 'c'));
    EXPECT_EQ(randomizeTable(app, std::array{'a', 'b', 'c'}, 2).size(), 2);
    EXPECT_TRUE(randomizeTable(app, std::vector<int>{}).empty());
}

TEST(Common, FitsAndCollidesBoxes) {
    TestDevice device;
    const auto wide = device.engine().stage.addRect({200, 100});
    // The wide box ends at x = 100 and this one starts at 125 - 25 = 100, so they only touch,
    // which is no collision.
    const auto small = device.engine().stage.addRect({50, 50}, {125, 0});
    EXPECT_FALSE(isColliding(*wide, *small));
    small->x -= 1;
    EXPECT_TRUE(isColliding(*wide, *small));

    fitImage(*wide, 100, 100);
    EXPECT_EQ(wide->yScale, 0.5);
    fitImage(*small, 100, 100);
    EXPECT_EQ(small->xScale, 1);
    // A small picture is enlarged only when the last argument asks for it: 100 / 50 = 2.
    fitImage(*small, 100, 100, true);
    EXPECT_EQ(small->xScale, 2);
}

struct Walker : Group {
    using Group::Group;
    void pause() { isPaused = true; }
    bool isPaused = false;
};

TEST(Common, WalksAPathLegByLegAndStopsAtItsEnd) {
    TestDevice device;
    const auto walker = device.engine().stage.add<Walker>();
    int arrivals = 0;
    // Both legs are 50 long, so half of the second is spent on each and the corner is reached at
    // 500 ms.
    moveAlongPath(*walker, {{0, 0}, {30, 40}, {30, 90}}, 1s, true, [&] { ++arrivals; });

    device.wait(500ms);
    EXPECT_NEAR(distance(walker->position(), {30, 40}), 0, 1e-6);
    device.wait(480ms);
    EXPECT_EQ(arrivals, 0);
    device.wait(20ms);
    EXPECT_EQ(walker->position(), Point(30, 90));
    // The last leg runs straight down and gives 180, so a rotation of 0 faces up.
    EXPECT_DOUBLE_EQ(walker->rotation, 180);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(walker->isPaused);
}

TEST(Common, APathOfNoLengthStillEnds) {
    TestDevice device;
    const auto walker = device.engine().stage.add<Walker>();
    // With no length there is no speed to work out, yet the end must come on time, even if the
    // callback removes the walker.
    moveAlongPath(*walker, {{5, 5}, {5, 5}}, 100ms, true, [walker] { walker->remove(); });
    device.wait(100ms);
    EXPECT_FALSE(walker);
}

}  // namespace
}  // namespace ashvolo
