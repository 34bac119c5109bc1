/*
 * Does the arithmetic and text parsing behind the shared helpers and sets up movement along a
 * path. The functions keep no state between calls; what they need from the game comes in through
 * the App or a node. hexToRGB() and dayMonthYearObject() answer unusable text with an empty
 * result, and tweenAlongPath() takes its headings from vectorAngle() and normalizeAngle().
 */
#include "core/common.hpp"

#include <charconv>

namespace ashvolo::common {
namespace {

constexpr std::string_view digits = "0123456789";

/// Takes a run of digits off the front of the text.
bool takeNumber(std::string_view& text, int& number) {
    // Rules out an empty text and a leading minus, which std::from_chars would accept.
    if (text.find_first_of(digits) != 0) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc{};
}

bool takeDash(std::string_view& text) {
    if (!text.starts_with('-')) return false;
    text.remove_prefix(1);
    return true;
}

Rect unscaledBox(const Node& node) {
    // Scale, rotation and the parent's place are left out, so isColliding() compares nodes
    // meaningfully only within one parent.
    const Rect box = node.localBounds().value_or(Rect{});
    return {node.x + box.left, node.y + box.top, node.x + box.right, node.y + box.bottom};
}

Easing legEasing(size_t leg, size_t legCount) {
    // Legs count from 1. A path of one leg is caught here and eases in, without the last leg's
    // easing.
    if (leg == 1) return easing::inSine;
    return leg == legCount ? easing::inOutSine : easing::linear;
}

}  // namespace

double vectorAngle(Point from, Point to) {
    return toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

double normalizeAngle(double degrees) {
    // fmod keeps the sign, so at most one turn is left to correct: 350 gives -10, -190 gives 170,
    // and 540 gives 180.
    const double angle = std::fmod(degrees, 360);
    if (angle > 180) return angle - 360;
    return angle < -180 ? angle + 360 : angle;
}

std::optional<Color> hexToRGB(std::string_view text) {
    if (text.size() == 7 && text.starts_with('#')) text.remove_prefix(1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // The end pointer shows whether all six characters were hex digits: "12g456" stops at the "g"
    // and gives nothing.
    if (text.size() != 6 || std::from_chars(text.data(), end, value, 16).ptr != end) return {};
    return colorFromRGB(value >> 16, (value >> 8) & 0xff, value & 0xff);
}

std::optional<Date> dayMonthYearObject(std::string_view text) {
    // Tries each run of digits as the day: in "v2 31-12-2024" the 2 has no dash after it, so the
    // search moves on to 31.
    for (size_t start = text.find_first_of(digits); start != text.npos;
         start = text.find_first_of(digits, text.find_first_not_of(digits, start))) {
        std::string_view rest = text.substr(start);
        Date date;
        if (takeNumber(rest, date.day) && takeDash(rest) && takeNumber(rest, date.month) && takeDash(rest) &&
            takeNumber(rest, date.year))
            return date;
    }
    return {};
}

std::vector<std::string> split(std::string_view text, std::string_view separator,
                               std::vector<std::string> into) {
    // An empty separator would be found at 0 each time, and the loop would not end.
    if (separator.empty()) throw std::invalid_argument("split: the separator is empty");
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        into.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    into.emplace_back(text);
    return into;
}

std::vector<int> randomNumbersFromRange(App& app, int min, int max, int count) {
    if (max - min + 1 < count) {
        print(app, "Error range is smaller than count. Min:{} max:{} count:{}", min, max, count);
        return {};
    }
    std::vector<int> drawn;
    // Repeats are drawn again; the check above leaves enough different numbers for this to end.
    while (std::ssize(drawn) < count) {
        const int number = app.engine.random.integer(min, max);
        if (!tableContains(drawn, number)) drawn.push_back(number);
    }
    return drawn;
}

void fitImage(Node& object, double width, double height, bool allowEnlarge) {
    const Size size = object.size();
    if (size.width <= 0 || size.height <= 0) return;
    const double scale = std::min(height / size.height, width / size.width);
    // A 50 by 50 object in a 100 by 100 box would get 2, so it keeps its scale unless
    // `allowEnlarge` is set.
    if (allowEnlarge || scale <= 1) object.setScale(scale);
}

bool isColliding(const Node& a, const Node& b) {
    const Rect first = unscaledBox(a), second = unscaledBox(b);
    return first.left < second.right && second.left < first.right && first.top < second.bottom &&
           second.top < first.bottom;
}

void tweenAlongPath(Node& object, const std::vector<Point>& points, Duration duration, bool followAngle,
                    Callback onDone) {
    if (points.size() < 2) {
        if (onDone) object.after(duration, std::move(onDone));
        return;
    }

    const size_t legCount = points.size() - 1;
    double length = 0;
    for (size_t leg = 1; leg <= legCount; ++leg) length += distance(points[leg - 1], points[leg]);

    // Each leg waits for its own start instead of the end of the one before, so no rounding to steps adds up.
    Duration start{};
    Tween lastLeg;
    for (size_t leg = 1; leg <= legCount; ++leg) {
        const Point from = points[leg - 1], to = points[leg];
        // Legs of 30 and 70 in one second take 300 and 700 ms. Equal points give length 0, and the
        // time is split evenly to avoid dividing by it.
        const Duration time = duration * (length > 0 ? distance(from, to) / length : 1.0 / legCount);
        // Direction 0 points right while the object's top points up, hence the quarter turn:
        // moving right gives 90, moving left 270, normalized to -90.
        const double rotation = followAngle ? normalizeAngle(vectorAngle(from, to) + 90) : object.rotation;
        lastLeg = object.tween({.x = to.x, .y = to.y, .rotation = rotation}, time, legEasing(leg, legCount))
                      .delay(start);
        start += time;
    }
    if (onDone) lastLeg.then(std::move(onDone));
}

}  // namespace ashvolo::common
