// Small helpers that the scenes and the toolkit share: numbers, angles, colours, dates, random draws and
// moving things about.
#pragma once

#include "core/app.hpp"

namespace ashvolo::common {

inline constexpr const char* imagesDir = "images/";

/// The path of a picture in the image folder.
inline std::string imagePath(std::string_view name) {
    return imagesDir + std::string(name);
}

/// The scenes' debug log.
template <class... Args>
void print(const App& app, fmt::format_string<Args...> format, Args&&... args) {
    app.logger("DEMO")(format, std::forward<Args>(args)...);
}

/// `min` wins where the limits cross.
constexpr double clamp(double value, std::optional<double> min, std::optional<double> max) {
    if (min && value <= *min) return *min;
    if (max && value >= *max) return *max;
    return value;
}

/// The fraction comes first.
constexpr double lerp(double t, double a, double b) {
    return a + t * (b - a);
}

constexpr int sign(double x) {
    return (x > 0) - (x < 0);
}

template <class T>
constexpr T condition(bool test, T a, T b) {
    return test ? a : b;
}

bool tableContains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// The direction from one point to another, from -180 to 180; 0 for equal points.
double vectorAngle(Point from, Point to);
/// The same direction, from -180 to 180.
double normalizeAngle(double degrees);

constexpr Color colorFromRGB(double r, double g, double b, double a = 255) {
    return {r / 255, g / 255, b / 255, a / 255};
}
/// "ff8000" or "#ff8000"; nothing for any other text.
std::optional<Color> hexToRGB(std::string_view text);

/// The first "day-month-year" in the text. The numbers need not be a day of the calendar.
std::optional<Date> dayMonthYearObject(std::string_view text);

/// The pieces between the separators, empty ones too, appended to `into`.
std::vector<std::string> split(std::string_view text, std::string_view separator,
                               std::vector<std::string> into = {});

/// `count` different numbers from `min` to `max`, in the order drawn; none when the range is too small.
std::vector<int> randomNumbersFromRange(App& app, int min, int max, int count);

/// `count` elements of the list, or all of them, in random order.
template <class List>
auto randomizeTable(App& app, const List& list, std::optional<int> count = {}) {
    std::vector<std::ranges::range_value_t<List>> drawn;
    const int size = static_cast<int>(std::size(list));
    if (size == 0) return drawn;
    const int wanted = std::min(count.value_or(size), size);
    for (int position : randomNumbersFromRange(app, 0, size - 1, wanted)) drawn.push_back(list[position]);
    print(app, "randomizeTable count:{} positions:{}", wanted, drawn.size());
    return drawn;
}

/// Scales the object evenly so that it fits the box.
void fitImage(Node& object, double width, double height, bool allowEnlarge = false);
/// Whether the objects' unscaled boxes overlap; touching is not enough.
bool isColliding(const Node& a, const Node& b);

/// Tweens the object from leg to leg, each taking its share of `duration`. The object sets off from where
/// it stands: the first point only measures the first leg. With `followAngle` its top faces the way it goes.
void tweenAlongPath(Node& object, const std::vector<Point>& points, Duration duration, bool followAngle,
                    Callback onDone = {});

/// Like tweenAlongPath(), and an object that has a pause() is paused after `onDone`.
template <std::derived_from<Node> T>
void moveAlongPath(T& object, const std::vector<Point>& points, Duration duration, bool followAngle,
                   Callback onDone = {}) {
    if constexpr (requires { object.pause(); }) {
        if (onDone) {
            onDone = [&object, done = std::move(onDone)] {
                done();
                if (!object.isRemoved()) object.pause();
            };
        }
    }
    tweenAlongPath(object, points, duration, followAngle, std::move(onDone));
}

}  // namespace ashvolo::common
