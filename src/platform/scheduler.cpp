/*
 * Creates timers and tweens and advances them by the engine's clock. run() adds the time since a
 * task was last seen to its elapsed time, then lets advance() decide which callbacks are due.
 * Ended tasks stay in the list until the round is over.
 */
#include "platform/scheduler.hpp"

#include <fmt/core.h>

#include <utility>

#include "platform/engine.hpp"

namespace ashvolo {

void TimerTask::advance() {
    if (!hasReached(elapsed, period)) return;
    // The overshoot counts towards the next round, but a timer fires at most once a step.
    elapsed = std::min(elapsed - period, period);
    if (remaining != forever && --remaining <= 0) end();
    callback();
}

void TweenTask::advance() {
    if (!hasReached(elapsed, delay)) return;
    const Duration running = elapsed - delay;
    if (!hasReached(running, duration)) return apply(easing(std::max(0.0, running / duration)));

    apply(easing(1));
    // `apply` may have cancelled the tween, in which case neither callback may follow.
    if (hasEnded()) return;
    if (remaining == forever || --remaining > 0) {
        // Takes off the duration but not the delay, so only the first round waits.
        elapsed -= duration;
        if (onRepeat) onRepeat();
    } else {
        end();
        if (onComplete) onComplete();
    }
}

std::shared_ptr<TimerTask> Scheduler::addTimer() {
    auto timer = std::make_shared<TimerTask>(engine_.counts_.timers, engine_.now());
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<TweenTask> Scheduler::addTween() {
    auto tween = std::make_shared<TweenTask>(engine_.counts_.tweens, engine_.now());
    tweens_.push_back(tween);
    return tween;
}

void Scheduler::run(std::vector<std::shared_ptr<TimedTask>>& tasks) {
    const Duration now = engine_.now();
    // By index, because callbacks add tasks; those wait for the next step.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        TimedTask& task = *tasks[i];
        // Updated for paused tasks too, so the time spent paused is not added on resuming.
        const Duration passed = now - std::exchange(task.lastSeen, now);
        if (!task.isRunning()) continue;
        task.elapsed += passed;
        engine_.guard([&task] { task.advance(); });
    }
    std::erase_if(tasks, [](const auto& task) { return task->hasEnded(); });
}

std::vector<std::string> Scheduler::describeTimers() const {
    std::vector<std::string> lines;
    for (const auto& task : timers_) {
        const auto& timer = static_cast<const TimerTask&>(*task);
        if (timer.isRunning())
            lines.push_back(fmt::format("delay: {:.0f} ms, elapsed: {:.0f} ms, iterations: {}",
                                        timer.period.count(), timer.elapsed.count(), timer.remaining));
    }
    return lines;
}

}  // namespace ashvolo
