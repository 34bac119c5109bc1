// Points, sizes, rectangles, colours and affine transforms. Lengths are stage units, y grows
// downwards, and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace ashvolo {

// Small value types for 2D layout and drawing, all held in doubles; their operators return new
// values and change nothing. Transform ties them together: it is built from a position, rotation
// and scales, then multiplied by a point, a rectangle or another transform. In a product the
// right-hand side acts first, so a parent's transform goes on the left of its child's.
template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

struct Point {
    double x = 0, y = 0;

    constexpr Point() = default;
    // Each argument has its own type, so integers and doubles mix freely, even in braces, where a
    // plain double parameter would refuse an int variable as narrowing.
    constexpr Point(Number auto x, Number auto y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
    double length() const { return std::hypot(x, y); }
};

inline double distance(Point a, Point b) {
    return (a - b).length();
}

struct Size {
    double width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height) : width(width), height(height) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

// Nothing enforces left <= right or top <= bottom; a rectangle with swapped edges contains no
// point.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;

    /// The rectangle of `size` whose `anchor` (0 to 1 on each axis) lies on the origin.
    static constexpr Rect anchored(Size size, Point anchor) {
        // A 100 by 40 size anchored at (0.5, 1) gives left -50, top -40, right 50, bottom 0.
        return {-size.width * anchor.x, -size.height * anchor.y, size.width * (1 - anchor.x),
                size.height * (1 - anchor.y)};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool contains(Point p) const {
        // All four edges count as inside, so two rectangles that share an edge both contain its
        // points.
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr Rect united(const Rect& other) const {
        // A default Rect is a point at the origin, not an empty set: uniting it with {10, 10, 20,
        // 20} gives {0, 0, 20, 20}.
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Components from 0 to 1, not premultiplied.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    // Takes 0 to 255 without clamping; alpha stays 1.
    static constexpr Color rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{}, black{0, 0, 0}, red{1, 0, 0}, clear{0, 0, 0, 0};
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then rotates, then moves.
    static Transform of(Point position, double rotation, double xScale, double yScale) {
        if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};
        const double sine = std::sin(toRadians(rotation)), cosine = std::cos(toRadians(rotation));
        // Turning by 90 with scales 2 and 3 gives about a = 0, b = 2, c = -3, d = 0: (1, 0) lands
        // on (0, 2), below the origin, hence clockwise.
        return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
    }

    constexpr Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner translation must pass through this whole transform. With scale 2 and move 10
        // outside and move 5 inside, tx is 20, so x = 1 gives 22.
        const Point origin = *this * Point{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The upright box around the transformed rectangle.
    constexpr Rect operator*(const Rect& rect) const {
        const Point centre = *this * rect.center();
        const auto size = [](double value) { return value < 0 ? -value : value; };
        // Absolute values add up each side's reach whatever its direction: 100 by 40 turned by 90
        // becomes 40 by 100.
        const double halfWidth = (size(a) * rect.width() + size(c) * rect.height()) / 2;
        const double halfHeight = (size(b) * rect.width() + size(d) * rect.height()) / 2;
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }

    constexpr double determinant() const { return a * d - b * c; }

    /// A transform that flattens the plane has no inverse and gives the identity.
    constexpr Transform inverse() const {
        const double det = determinant();
        // Happens when a scale is 0, for instance; the test also keeps the divisions below from
        // dividing by zero.
        if (det == 0) return {};
        // For scale 2 and move 10, det is 4, a becomes 0.5 and tx -5, which takes 22 back to 6.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}  // namespace ashvolo
