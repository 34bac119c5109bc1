// Handles to things that call back later: timers, tweens, listeners and requests. A handle may be
// dropped, copied or used after its task has ended; the task itself lives and dies with its Owner.
#pragma once

#include <functional>
#include <memory>

#include "platform/time.hpp"

namespace ashvolo {

using Callback = std::function<void()>;

/// The repeat count of something that never ends.
inline constexpr int forever = -1;

/// What every kind of task has in common.
class TaskState {
public:
    /// `liveCount` counts the tasks of this kind that have not ended.
    explicit TaskState(int& liveCount) : liveCount_(&liveCount) { ++liveCount; }
    TaskState(const TaskState&) = delete;
    virtual ~TaskState() { end(); }

    bool hasEnded() const { return liveCount_ == nullptr; }
    bool isRunning() const { return !hasEnded() && !isPaused; }
    void end() {
        if (liveCount_) --*liveCount_;
        liveCount_ = nullptr;
    }

    bool isPaused = false;

private:
    int* liveCount_;
};

class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}

    /// True until the task has finished or was cancelled; already false inside its last callback.
    explicit operator bool() const;
    void cancel();
    void setPaused(bool paused);

protected:
    std::weak_ptr<TaskState> state_;
};

using Timer = Task;
using Listener = Task;
using Request = Task;

/// A tween is finished off where it is made:
/// `door->tween({.y = 0}, 500ms, easing::outBounce).delay(100ms).then([this] { open(); })`.
class Tween : public Task {
public:
    using Task::Task;

    /// The start values are taken when the delay ends.
    Tween& delay(Duration delay);
    /// Runs `count` times in all, or `forever`, each time from the same start values.
    Tween& repeat(int count, Callback onRepeat = {});
    Tween& then(Callback onComplete);
};

}  // namespace ashvolo
