// What every part of the game reaches as `app.utils`: four services, for files, analytics, the rate dialog
// and languages, each described in its own header and named by its callers, and the questions about the
// screen and the small table helpers below.
#pragma once

#include "core/analytics.hpp"
#include "core/lib_languages.hpp"
#include "core/persistence.hpp"
#include "core/rate_dialog.hpp"
#include "core/settings.hpp"

namespace ashvolo {

class DeveloperAids;

/// The resolution of the pictures on this screen.
struct ImageVariant {
    std::string suffix;   ///< "" or "-hd".
    double sizeMultiply;  ///< 1 or 0.5.
    double displayScale;  ///< Device pixels per stage unit.
};

/// What notches and rounded corners take from the two edges of one axis.
struct SafeInsets {
    double whole = 0;
    double leading = 0;  ///< At the left, or at the top.

    /// It all lies on one edge or the other.
    bool isAllTrailing() const { return leading < 0.5; }
    bool isAllLeading() const { return std::abs(leading - whole) < 0.5; }
};

class Utils {
public:
    Utils(App& app, Engine& engine);
    ~Utils();

    Persistence persistence;
    Analytics analytics;
    RateDialog rating;
    Languages languages;

    ImageVariant getSuffix() const;
    SafeInsets safeInsets(Orientation orientation = Orientation::landscape) const;
    /// How far a control at either edge moves inwards to clear a notch.
    double get_safe_offset(Orientation orientation = Orientation::landscape) const;
    double get_safe_width() const;
    /// A distance from the top of the screen, or from below the banner while there are ads, as a stage y.
    double calcY(double y) const;

    /// Dumps a value to the console, in debug builds only.
    void print_r(const Json& value, std::string_view label = {}) const;
    static Json copy_table(const Json& value);
    /// Red, green, blue and alpha from 0 to 255; a missing component is full.
    static Color rgbToUnit(const std::vector<double>& color);

    DeveloperAids& aids();

private:
    void printMembers(const Json& table, const std::string& indent) const;

    App& app_;
    std::unique_ptr<DeveloperAids> aids_;
};

}  // namespace ashvolo
