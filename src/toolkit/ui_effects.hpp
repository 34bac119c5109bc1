// Tween effects: chains of scale, position, alpha or rotation steps. A node runs at most one effect under
// each name; starting another cancels the first, whose callback then never runs.
#pragma once

#include "core/app.hpp"

namespace ashvolo::ui_effects {

enum class Action { start, stop };

/// What the step effects share. The lists run parallel to `times`.
struct Steps {
    std::vector<Duration> times{};
    std::vector<Easing> easings{};           ///< Linear where there is none.
    std::vector<Callback> step_callbacks{};  ///< After each step but the last.
    bool loop = false;
    Callback callback{};  ///< On the frame after the last step, or after a stop.
    std::string name = "bounce";
};

struct Bounce {
    Steps steps{};
    std::vector<double> scales{};
    std::vector<double> scales_x{}, scales_y{};  ///< `scales` where empty.
    double flipped = 1;                          ///< Multiplies every x target.
    std::optional<double> start_scale_x{}, start_scale_y{};
    double end_scale_x = 1, end_scale_y = 1;  ///< Set by a stop.
    bool x_fixed = false, y_fixed = false;
    Action action = Action::start;
};

struct BounceXY {
    Steps steps{};
    std::vector<double> offsets_x{}, offsets_y{};
    bool fixed = false;  ///< The offsets are positions.
    Action action = Action::start;
};

struct BounceAlpha {
    Steps steps{};
    std::vector<double> values{};
    Action action = Action::start;
};

// Lists that are empty or differ in length are logged and start nothing.
void bounce(App& app, Node& object, const Bounce& params);
void bouncexy(App& app, Node& object, const BounceXY& params);
void bounce_alpha(App& app, Node& object, const BounceAlpha& params);

struct Shake {
    double angle = 10;
    Duration time_min = 500ms;  ///< Of one cycle.
    std::optional<Duration> time_max{};
    int loops = forever;
    Point reference_offset{};  ///< Moves the pivot.
    bool half_shake = false;   ///< To one side only.
    double angle_decrease_factor = 0;
    std::vector<Callback> step_callbacks{};
    Callback callback{};
    std::string name = "shake";
    Action action = Action::start;
};

/// A rocking that can be started and stopped many times, about the pose its node had when it was made.
class ShakeEffect {
public:
    ShakeEffect(Node& object, Shake params);

    void start_shake() const;
    /// Puts the node back at rest unless told to `keep` it as it is.
    void stop_shake(bool keep = false) const;

private:
    void swing(int cycle, size_t step, Duration cycleTime, double angle) const;

    Handle<Node> object_;
    Shake params_;
    Point restPosition_, restAnchor_;
    double restRotation_;
};

inline ShakeEffect add_shake_effect(Node& object, Shake params) {
    return {object, std::move(params)};
}

/// Rocks once through `loops` cycles. A stop leaves the node as it is and calls back on the next frame.
void shake(Node& object, const Shake& params);

struct Arc {
    Duration time = 1s;
    double radius = 100;
    std::optional<Point> start{};
    double flatten_by = 1;
    Callback callback{};
    std::string tag = "arc_transition";
};

/// Hops two radii to the right. Returns the tag, the name under which the node keeps the tween.
std::string arc_transition(Node& object, const Arc& params);

/// Two pulses that draw the eye, kept under the name "transition".
void hint_bounce(Node& object, double scale = 1, Callback callback = {}, double strength = 1,
                 Duration delay = {});

}  // namespace ashvolo::ui_effects
