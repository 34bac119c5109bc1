/*
 * Covers the screen with a made-up advert and reports through a callback how it ended. An
 * interstitial gets a fixed set of shapes and waits for the "X"; other types run a countdown and a
 * stream of growing shapes until time is up or the "X" is tapped. All shapes go into one group,
 * whose size the animated kind shows as a running count.
 */
#include "promotion/simulated_ad.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

constexpr int videoSeconds = 3;
constexpr int shapesAtOnce = 10;
constexpr Duration batchInterval = 50ms;
/// No shape comes this close to the top edge, where the title stands.
constexpr double titleRoom = 50;
/// The darkest that a colour component gets, so that the black texts stay readable.
constexpr double darkest = 0.45;

std::string titleOf(AdType type) {
    std::string title(nameOf(type));
    for (char& c : title) c = c == '_' ? ' ' : static_cast<char>(std::toupper(c));
    return title;
}

}  // namespace

SimulatedAd::SimulatedAd(App& app, AdType type, const std::optional<std::string>& provider,
                         std::function<void(bool)> onFinish)
    : Group(app.engine),
      onFinish_(std::move(onFinish)),
      area_(Rect::anchored(engine.screen.size(), {0.5, 0.5})) {
    app.KEY_EVENT_BLOCKED.hold(*this);
    moveTo(Screen::center);
    addRect(area_.size(), {}, randomColor())->swallowTouches();
    // Added after the background and before the labels, so that shapes which arrive later still
    // lie between the two.
    content_ = addGroup();

    addLabel(titleOf(type), 20, {0, area_.top + 20});
    if (provider) addLabel(fmt::format("<= {} =>", *provider), 14, {0, area_.top + 40});
    // Closing by hand reports false for every type; only the countdown reports true.
    addLabel("X", 16, {area_.right - 20, area_.top + 20})
        ->onTouch(
            Phase::began, [this] { finish(false); }, Touches::consume);

    if (type == AdType::interstitial) {
        for (int i = 0; i < shapesAtOnce; ++i) addFigure(nextFigure());
    } else {
        startCountdown();
        startAnimation();
    }
}

Handle<Text> SimulatedAd::addLabel(std::string text, double size, Point position) {
    return addText(std::move(text), {.font = fonts::systemBold, .size = size, .color = colors::black},
                   position);
}

Color SimulatedAd::randomColor() {
    Random& random = engine.random;
    return {random.real(darkest, 1), random.real(darkest, 1), random.real(darkest, 1)};
}

// Every third figure is a square, so an interstitial's ten hold three: the 3rd, 6th and 9th. The
// margins grow with the size: one of 60 has its centre at least 60 from the sides and 110 from the
// top.
SimulatedAd::Figure SimulatedAd::nextFigure() {
    Random& random = engine.random;
    const double size = random.integer(30, 60);
    return {.size = size,
            .position = {random.real(area_.left + size, area_.right - size),
                         random.real(area_.top + size + titleRoom, area_.bottom - size)},
            .rotation = 20.0 * random.integer(0, 18),
            .isSquare = ++figureCount_ % 3 == 0};
}

Handle<Shape> SimulatedAd::addFigure(const Figure& figure) {
    if (!figure.isSquare) return content_->addCircle(figure.size, figure.position, randomColor());
    // The side of a square whose corners lie `size` from its centre: 60 gives about 84.9. However
    // it is turned, it stays within the margins that `nextFigure` left.
    const double side = 1.4142 * figure.size;
    const auto square = content_->addRect({side, side}, figure.position, randomColor());
    square->rotation = figure.rotation;
    return square;
}

void SimulatedAd::startCountdown() {
    const auto label = addLabel(std::to_string(videoSeconds), 16, {});
    // The label starts at 3 and shows 2, 1 and 0 after one, two and three seconds; at 0 the advert
    // ends as watched.
    every(1s, [this, label, secondsLeft = videoSeconds]() mutable {
        label->setText(std::to_string(--secondsLeft));
        if (secondsLeft == 0) finish(true);
    });
}

void SimulatedAd::startAnimation() {
    const auto counter = addLabel("0", 10, {0, area_.bottom - 10});
    every(batchInterval, [this, counter] {
        addBatch();
        counter->setText(std::to_string(content_->numChildren()));
    });
}

/// One figure that ripples outwards, in ten colours.
void SimulatedAd::addBatch() {
    // All ten shapes share this figure and differ in colour and start. With a duration of 2000
    // they start 200 apart, from 0 to 1800, and the last is removed at 3800.
    const Figure figure = nextFigure();
    const Duration duration(engine.random.integer(1000, 3000));
    for (int i = 0; i < shapesAtOnce; ++i) {
        const auto shape = addFigure(figure);
        const Duration delay = duration * i / shapesAtOnce;
        // Hidden until its turn, or the waiting shapes would show as a small dot from the start.
        shape->isVisible = false;
        shape->setScale(0.1);
        shape->after(delay, [shape] { shape->isVisible = true; });
        shape->tween({.scale = 1}, duration, easing::outSine).delay(delay).then([shape] { shape->remove(); });
    }
}

void SimulatedAd::finish(bool success) {
    // Called before the removal, because the callback is a member of the object being removed.
    onFinish_(success);
    remove();
}

}  // namespace ashvolo
