// The timers and tweens of every owner, run in the order in which they were started.
#pragma once

#include <string>
#include <vector>

#include "platform/easing.hpp"
#include "platform/task.hpp"

namespace ashvolo {

class Engine;

/// Counts its own time, so that pausing it is simply not counting.
struct TimedTask : TaskState {
    TimedTask(int& liveCount, Duration now) : TaskState(liveCount), lastSeen(now) {}
    virtual void advance() = 0;

    Duration lastSeen;
    Duration elapsed{};
};

struct TimerTask final : TimedTask {
    using TimedTask::TimedTask;
    void advance() override;

    Duration period{};
    int remaining = 1;
    Callback callback;
};

struct TweenTask final : TimedTask {
    using TimedTask::TimedTask;
    void advance() override;

    Duration delay{}, duration{};
    int remaining = 1;
    Easing easing = easing::linear;
    std::function<void(double share)> apply;
    Callback onRepeat, onComplete;
};

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}

    std::shared_ptr<TimerTask> addTimer();
    std::shared_ptr<TweenTask> addTween();
    void runTimers() { run(timers_); }
    void runTweens() { run(tweens_); }

    /// One line for each running timer, for debugging.
    std::vector<std::string> describeTimers() const;

private:
    void run(std::vector<std::shared_ptr<TimedTask>>& tasks);

    Engine& engine_;
    std::vector<std::shared_ptr<TimedTask>> timers_, tweens_;
};

}  // namespace ashvolo
