/*
 * Answers questions about the screen and prints tables for debugging, reading the engine's screen
 * and the build's settings anew on each call. The inset functions build on one another: safeInsets
 * measures what one axis loses, get_safe_offset turns that into a single shift, and get_safe_width
 * takes that shift off both sides. print_r hands tables to printMembers, which calls itself for
 * nested ones.
 */
#include "core/utils.hpp"

#include "core/app.hpp"
#include "core/developer_aids.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr double defaultBannerHeight = 50;
constexpr const char* indentStep = "    ";

}  // namespace

Utils::Utils(App& app, Engine& engine)
    : persistence(app), analytics(app), rating(app, engine), languages(app), app_(app) {}

// Defined here, where DeveloperAids is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
Utils::~Utils() = default;

ImageVariant Utils::getSuffix() const {
    // Rounded, so that a scale of 1.75 that was computed a hair too small still counts.
    const double displayScale = std::round(app_.engine.screen.pixelsPerUnit * 1e10) / 1e10;
    if (displayScale < Screen::hdFrom) return {"", 1, displayScale};
    return {"-hd", 0.5, displayScale};
}

SafeInsets Utils::safeInsets(Orientation orientation) const {
    // From the device's own edge: the layout's origin may have been moved inwards, past the notch.
    const Rect &screen = app_.engine.screen.actual, &safe = app_.engine.screen.safeArea;
    if (orientation == Orientation::portrait)
        return {std::abs(screen.height() - safe.height()), std::abs(safe.top - screen.top)};
    return {std::abs(screen.width() - safe.width()), std::abs(safe.left - screen.left)};
}

double Utils::get_safe_offset(Orientation orientation) const {
    const SafeInsets insets = safeInsets(orientation);
    // With 44 lost on the left alone the offset is 44; with 30 lost on each side, 60 in all, it is
    // 30.
    if (insets.whole == 0 || insets.isAllTrailing()) return insets.whole;
    return insets.isAllLeading() ? insets.leading : insets.whole / 2;
}

double Utils::get_safe_width() const {
    return app_.engine.screen.actual.width() - 2 * get_safe_offset();
}

double Utils::calcY(double y) const {
    const Settings& settings = app_.tolvik_settings;
    // With ads on and no ads_offset, a y of 10 lands 60 units below top().
    const double banner = settings.showAds ? settings.ads_offset.value_or(defaultBannerHeight) : 0;
    return y + app_.engine.screen.top() + banner;
}

void Utils::print_r(const Json& value, std::string_view label) const {
    if (!app_.tolvik_settings.debug) return;
    const std::string indent = label.empty() ? "" : std::string(label) + indentStep;
    if (value.is_structured())
        printMembers(value, indent);
    else
        app_.engine.print(indent + toText(value));
}

void Utils::printMembers(const Json& table, const std::string& indent) const {
    size_t position = 0;
    for (const auto& [name, value] : table.items()) {
        // Elements of an array are numbered from 1, as the position is raised before it is used.
        const std::string key = table.is_array() ? std::to_string(++position) : name;
        app_.engine.print(
            fmt::format("{}[{}] => {}", indent, key, value.is_structured() ? "{" : toText(value)));
        if (!value.is_structured()) continue;
        printMembers(value, indent + indentStep);
        app_.engine.print(indent + "}");
    }
}

Json Utils::copy_table(const Json& value) {
    return value;
}

Color Utils::rgbToUnit(const std::vector<double>& color) {
    // {255, 0} becomes 1, 0, 1, 1, since the missing blue and alpha count as full.
    const auto unit = [&](size_t i) { return i < color.size() ? color[i] / 255 : 1; };
    return {unit(0), unit(1), unit(2), unit(3)};
}

DeveloperAids& Utils::aids() {
    if (!aids_) aids_ = std::make_unique<DeveloperAids>(app_);
    return *aids_;
}

}  // namespace ashvolo
