/*
 * Builds particle effects from images whose motion is set once, by random tweens. For the leaf,
 * spark and star bursts, burst() scatters the pieces and a launch function styles each one and
 * returns its tween, to which burst() attaches the clearing up. The star shower does without
 * burst(), because its stars keep pulsing and are not removed one by one.
 */
#include "toolkit/particles.hpp"

#include "core/common.hpp"

namespace ashvolo::particles {
namespace {

constexpr const char* starImage = "images/interface/star.png";
constexpr const char* starPalette[] = {"81d3f1", "00ffff", "3e26fe", "a3a9fe", "29abe2", "ffff00", "ff9d06",
                                       "f50319", "95ce0d", "ab19a7", "d541df", "910cb5", "009245", "de50a8"};
constexpr int showerStars = 35;

Color starColor(Random& random) {
    // The value is taken unchecked, so every palette entry must be a code that hexToRGB() accepts.
    return common::hexToRGB(random.pick(starPalette)).value();
}

Duration between(Random& random, int shortest, int longest) {
    return Duration(random.integer(shortest, longest));
}

/// Adds `count` pieces around `at`; `launch` is handed each with its number from 1, and starts its tween.
int burst(Group& group, const File& image, Size size, Point at, int count, const auto& launch) {
    // The group must belong to this burst alone, since the last piece to finish removes it. A
    // count of 0 would leave the empty group behind, as no piece would be there to remove it;
    // callers ask for at least 4.
    Random& random = group.engine.random;
    for (int number = 1; number <= count; ++number) {
        const Point start = at + Point{random.integer(-10, 10), random.integer(-20, 20)};
        Image& piece = *group.addImage(image, size, start);
        launch(piece, number).then([&group, &piece] {
            piece.remove();
            if (group.numChildren() == 0) group.remove();
        });
    }
    return count;
}

}  // namespace

int spawnLeafParticles(const std::string& image, Group& parent, Point at, Size size) {
    Random& random = parent.engine.random;
    // A leaf lands most of the way towards its random toss, keeping a fifth of its starting
    // offset: with a toss at +20 and a start at -10, it lands at +14. The toss lies 20 to 30 above
    // `at` and the landing 50 below that, so leaves end 20 to 30 below `at`.
    const auto fall = [&](Image& leaf, int) {
        leaf.setScale(random.real(0.5, 1));
        const Point toss = at + Point{random.integer(-30, 30), random.integer(-30, -20)};
        const TweenTarget landing{.x = std::lerp(toss.x, leaf.x, 0.2),
                                  .y = toss.y + 50,
                                  .rotation = random.integer(0, 360),
                                  .alpha = 0};
        return leaf.tween(landing, between(random, 1200, 2000), easing::inSine);
    };
    return burst(*parent.addGroup(), common::imagePath(image), size, at, random.integer(4, 7), fall);
}

int spawnSparks(const std::string& image, Group& parent, Point at, Size size) {
    Random& random = parent.engine.random;
    const auto leap = [&](Image& spark, int number) {
        spark.resize({size.width * random.real(0.75, 1), size.height});
        spark.blend = Blend::add;
        spark.setScale(0.01);
        const Point end = spark.position() + Point{random.integer(-40, 40), random.integer(-30, -20)};
        // The spark is turned to face its flight, so the end point has to be drawn first.
        spark.rotation = common::vectorAngle(spark.position(), end);
        const TweenTarget target{
            .x = end.x, .y = end.y, .scale = 1, .rotation = spark.rotation + random.integer(10, 20)};
        // Sparks leave one after another: the first at 100ms and, in a burst of 22, the last at
        // 2200ms. Until its turn each waits at a hundredth of its size.
        return spark.tween(target, between(random, 300, 400), easing::inOutSine).delay(100ms * number);
    };
    return burst(*parent.addGroup(), common::imagePath(image), size, at, random.integer(15, 22), leap);
}

int spawnStars(Group& parent, Point at) {
    Random& random = parent.engine.random;
    const auto twinkle = [&](Image& star, int number) {
        star.color = starColor(random);
        star.setScale(0.01);
        const Point end = star.position() + Point{random.integer(-40, 40), random.integer(-30, 10)};
        const TweenTarget target{
            .x = end.x, .y = end.y, .scale = 1, .rotation = random.integer(-20, 20), .alpha = 0};
        return star.tween(target, between(random, 500, 800), easing::inSine).delay(30ms * number);
    };
    // Here the group itself stands at `at`, so the pieces scatter around its origin; passing `at`
    // to burst() as well would count it twice.
    return burst(*parent.addGroup(at), starImage, {30, 30}, {}, random.integer(10, 15), twinkle);
}

void spawnStarShower(Group& parent) {
    Random& random = parent.engine.random;
    const Screen& screen = parent.engine.screen;
    const auto within = [&](double from, double to) {
        return random.integer(static_cast<int>(from), static_cast<int>(to));
    };

    for (int i = 0; i < showerStars; ++i) {
        const auto star = random.oneIn(2) ? parent.addImage(starImage, {49, 47})
                                          : parent.addImage("images/interface/shiny-star.png", {40, 40});
        star->color = starColor(random);
        // The starting height is drawn from the screen's own range moved down by 360, so on a
        // screen no taller than that every star begins below the bottom edge.
        star->moveTo({within(screen.left(), screen.right()), 360 + within(screen.top(), screen.bottom())});
        star->rotation = random.integer(0, 360);
        star->alpha = 0;
        // Whole hundredths from 0.5 to 1. The divisor must stay a floating-point number, or
        // whole-number division would turn nearly every scale into 0.
        star->setScale(random.integer(50, 100) / 100.0);

        const Duration delay = between(random, 100, 5000), time = between(random, 2500, 5000);
        const TweenTarget top{
            .x = star->x + random.integer(-200, 200), .y = -random.integer(80, 100), .alpha = 1};
        // Delay and rise take up to 5000ms each, so the last star can arrive as late as 10 seconds
        // in. The endless pulse begins on arrival, because the rise itself drives alpha from 0 to
        // 1.
        star->tween(top, time, easing::inOutSine).delay(delay).then([star] {
            star->tween({.alpha = 0.7}, 3000ms, easing::continuousLoop).repeat(forever);
        });
    }
}

}  // namespace ashvolo::particles
