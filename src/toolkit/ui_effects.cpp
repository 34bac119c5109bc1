/*
 * Runs named effects on a display node: chains of tweens for the bounces, a swinging rotation for
 * the shake and a path for the arc. The bounces check their tables and hand a Chain to run(),
 * which starts each step when the one before completes. The running task is stored on the node
 * under the effect's name, so starting an effect cancels the one of that name, and a stop needs
 * only the node and the name.
 */
#include "toolkit/ui_effects.hpp"

namespace ashvolo::ui_effects {
namespace {

constexpr const char* lengthsDiffer = "Lenghts of times and scales tables must match!";

/// Logs the first complaint that holds, and answers whether there was none.
bool areParamsValid(App& app, std::initializer_list<std::pair<bool, const char*>> complaints) {
    // The order of the list decides which message is logged, and only one is.
    for (const auto& [holds, message] : complaints) {
        if (!holds) continue;
        if (app.tolvik_settings.debug) app.engine.print(std::string("UI EFFECTS: ") + message);
        return false;
    }
    return true;
}

void stop(Node& object, const std::string& name, const Callback& callback) {
    object.named(name).cancel();
    // The callback is scheduled on the node, not called here, so the caller's own code finishes
    // first.
    if (callback) object.after({}, callback);
}

struct Chain {
    Steps steps;
    std::function<TweenTarget(size_t step)> target;  ///< Asked when the step starts.
};

void run(Node& object, std::shared_ptr<const Chain> chain, size_t step = 0) {
    const Steps& steps = chain->steps;
    // Steps beyond the end of the easings table run linearly, so that table may be short or empty.
    const Easing easing = step < steps.easings.size() ? steps.easings[step] : easing::linear;
    Task& running = object.named(steps.name);
    running.cancel();
    // The closure holds the shared chain, which keeps the tables alive between steps, after the
    // function that started the effect has returned.
    running = object.tween(chain->target(step), steps.times[step], easing).then([&object, chain, step] {
        const Steps& steps = chain->steps;
        // With three times, the step callbacks 0 and 1 are called. The third completion leads to a
        // new round or to the final callback instead.
        if (step + 1 < steps.times.size()) {
            // The next step starts first, so that the callback can stop or replace the effect.
            run(object, chain, step + 1);
            if (step < steps.step_callbacks.size() && steps.step_callbacks[step])
                steps.step_callbacks[step]();
        } else if (steps.loop) {
            run(object, chain);
        } else {
            stop(object, steps.name, steps.callback);
        }
    });
}

void run(Node& object, Chain chain) {
    run(object, std::make_shared<const Chain>(std::move(chain)));
}

}  // namespace

void bounce(App& app, Node& object, const Bounce& params) {
    if (params.action == Action::stop) {
        // Stopping jumps to the end scale, wherever the bounce was.
        object.xScale = params.end_scale_x;
        object.yScale = params.end_scale_y;
        return stop(object, params.steps.name, params.steps.callback);
    }

    // A table for one axis takes precedence over the common one, which still serves the other
    // axis.
    const auto& xs = params.scales_x.empty() ? params.scales : params.scales_x;
    const auto& ys = params.scales_y.empty() ? params.scales : params.scales_y;
    const size_t count = params.steps.times.size();
    if (!areParamsValid(app, {{count == 0, "Times table not provided!"},
                              {xs.empty(), "Scales table (x) not provided!"},
                              {ys.empty(), "Scales table (y) not provided!"},
                              {xs.size() != count || ys.size() != count, lengthsDiffer}}))
        return;

    object.xScale = params.start_scale_x.value_or(object.xScale);
    object.yScale = params.start_scale_y.value_or(object.yScale);
    object.isVisible = true;
    // The tables are copied into the closure, because `params` belongs to the caller and the steps
    // run later.
    run(object, {params.steps, [params, xs, ys](size_t step) {
                     TweenTarget target;
                     // A fixed axis stays out of the target, so the tween leaves it alone. A scale
                     // of 1.2 with `flipped` at -1 gives -1.2, which keeps a mirrored node
                     // mirrored.
                     if (!params.x_fixed) target.xScale = xs[step] * params.flipped;
                     if (!params.y_fixed) target.yScale = ys[step];
                     return target;
                 }});
}

void bouncexy(App& app, Node& object, const BounceXY& params) {
    if (params.action == Action::stop) return stop(object, params.steps.name, params.steps.callback);

    const size_t count = params.steps.times.size();
    if (!areParamsValid(
            app, {{count == 0, "Times table not provided!"},
                  {params.offsets_x.empty(), "Offsets x table not provided!"},
                  {params.offsets_y.empty(), "Offsets y table not provided!"},
                  {params.offsets_x.size() != count, "Lenghts of times and x offsets tables must match!"},
                  {params.offsets_y.size() != count, "Lenghts of times and y offsets tables must match!"}}))
        return;

    run(object, {params.steps, [params, &object](size_t step) {
                     // The position is read as each step starts, so offsets add up: 10 and then
                     // -10 lead back to the start. When `fixed` is set, they are coordinates
                     // instead.
                     const Point from = params.fixed ? Point{} : object.position();
                     return TweenTarget{.x = from.x + params.offsets_x[step],
                                        .y = from.y + params.offsets_y[step]};
                 }});
}

void bounce_alpha(App& app, Node& object, const BounceAlpha& params) {
    if (params.action == Action::stop) return stop(object, params.steps.name, params.steps.callback);

    if (!areParamsValid(app, {{params.steps.times.empty(), "Times table not provided!"},
                              {params.values.empty(), "Scales table not provided!"},
                              {params.values.size() != params.steps.times.size(), lengthsDiffer}}))
        return;

    run(object,
        {params.steps, [values = params.values](size_t step) { return TweenTarget{.alpha = values[step]}; }});
}

// The node's position, anchor and rotation at this moment are the rest state that stop_shake()
// goes back to.
ShakeEffect::ShakeEffect(Node& object, Shake params)
    : object_(object),
      params_(std::move(params)),
      restPosition_(object.position()),
      restAnchor_(object.anchor),
      restRotation_(object.rotation) {}

void ShakeEffect::start_shake() const {
    if (!object_) return;
    // Cancels a shake of the same name and restores the rest state, so that two never run at once.
    stop_shake();
    const Size size = object_->size();
    // Moves the pivot without moving the picture. For a node 40 high, an offset of 20 down shifts
    // the anchor by 0.5 and the position by 20. The size check prevents a division by zero.
    if (const Point offset = params_.reference_offset; !object_->asGroup() && size.width * size.height > 0) {
        object_->anchor = restAnchor_ + Point{offset.x / size.width, offset.y / size.height};
        object_->moveTo(restPosition_ + offset);
    }
    swing(0, 0, {}, params_.angle);
}

void ShakeEffect::stop_shake(bool keep) const {
    if (!object_) return;
    object_->named(params_.name).cancel();
    // With `keep`, the node stays as it stands when the swing is cut.
    if (keep) return;
    object_->moveTo(restPosition_);
    object_->anchor = restAnchor_;
    object_->rotation = restRotation_;
}

// Plays one step and calls itself for the next. `cycleTime` is drawn at step 0 and passed along,
// so the steps of a cycle share it.
void ShakeEffect::swing(int cycle, size_t step, Duration cycleTime, double angle) const {
    if (step == 0) {
        // Checked before a cycle begins, so 0 loops end at once. The node is back at rest before
        // the callback runs.
        if (cycle == params_.loops) {
            stop_shake();
            if (params_.callback) params_.callback();
            return;
        }
        const auto shortest = static_cast<int>(params_.time_min.count());
        const auto longest = static_cast<int>(params_.time_max.value_or(params_.time_min).count());
        cycleTime = Duration(object_->engine.random.integer(shortest, longest));
    }

    // A full cycle swings to one side, to the other and back to rest; a half shake leaves out the
    // other side.
    const bool isLast = step == (params_.half_shake ? 1 : 2);
    const double rotation = isLast ? restRotation_ : step == 0 ? angle : -angle;
    // A full cycle of 400 ms takes 100, 200 and 100 ms, as the middle step covers twice the angle.
    // A half shake takes 200 and 200.
    const Duration time = cycleTime / (params_.half_shake || step == 1 ? 2 : 4);
    // The return to rest does not weaken the swing. With an angle of 10 and a factor of 0.1, a
    // full cycle swings to 10 and -9, and the next one starts at 8.1.
    const double nextAngle = isLast ? angle : angle * (1 - params_.angle_decrease_factor);
    // The closure copies the whole effect, because shake() starts it from a temporary that is gone
    // before the first step ends.
    object_->named(params_.name) = object_->tween({.rotation = rotation}, time).then([=, effect = *this] {
        const auto& callbacks = effect.params_.step_callbacks;
        if (step < callbacks.size() && callbacks[step]) callbacks[step]();
        effect.swing(cycle + isLast, isLast ? 0 : step + 1, cycleTime, nextAngle);
    });
}

void shake(Node& object, const Shake& params) {
    if (params.action == Action::stop)
        stop(object, params.name, params.callback);
    else
        ShakeEffect(object, params).start_shake();
}

std::string arc_transition(Node& object, const Arc& params) {
    const Point start = params.start.value_or(object.position());
    const auto fly = [&object, start, radius = params.radius, flatten = params.flatten_by](double share) {
        // A sine's ease-out to the top and ease-in back down are together half a sine wave.
        object.moveTo(start + Point{2 * radius * easing::inOutSine(share),
                                    -radius * flatten * std::sin(share * std::numbers::pi)});
    };
    object.named(params.tag).cancel();
    object.named(params.tag) = object.animate(params.time, easing::linear, fly).then(params.callback);
    // The caller can use the tag to cancel the flight.
    return params.tag;
}

void hint_bounce(Node& object, double scale, Callback callback, double strength, Duration delay) {
    Chain pulses{{.times = {80ms, 200ms, 200ms, 200ms},
                  .easings = {easing::outSine, easing::inOutSine, easing::inOutSine, easing::inOutSine},
                  .callback = std::move(callback),
                  .name = "transition"},
                 [=](size_t step) {
                     constexpr double swells[] = {0.1, 0, 0.15, 0};
                     // At scale 1 and strength 1 the node goes to 1.1, 1, 1.15 and 1. A strength
                     // of 0 gives no swelling.
                     return TweenTarget{.scale = scale * (1 + swells[step] * strength)};
                 }};
    // Starts from the given scale even if an earlier pulse was cut midway.
    object.setScale(scale);
    Task& running = object.named(pulses.steps.name);
    running.cancel();
    if (delay > Duration::zero())
        running = object.after(delay, [&object, pulses] { run(object, pulses); });
    else
        run(object, std::move(pulses));
}

}  // namespace ashvolo::ui_effects
