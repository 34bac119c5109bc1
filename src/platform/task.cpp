/*
 * Lets handles act on a task through a weak pointer that is locked for each call, so they do not
 * keep it alive and do nothing once it is gone. Cancelling twice is harmless, as the state counts
 * its end only once.
 */
#include "platform/task.hpp"

#include "platform/scheduler.hpp"

namespace ashvolo {

Task::operator bool() const {
    const auto state = state_.lock();
    return state && !state->hasEnded();
}

void Task::cancel() {
    if (const auto state = state_.lock()) state->end();
}

void Task::setPaused(bool paused) {
    if (const auto state = state_.lock()) state->isPaused = paused;
}

Tween& Tween::delay(Duration delay) {
    // The cast is unchecked: a Tween must be made from a TweenTask's state, or be empty.
    if (const auto tween = std::static_pointer_cast<TweenTask>(state_.lock())) tween->delay = delay;
    return *this;
}

Tween& Tween::repeat(int count, Callback onRepeat) {
    if (const auto tween = std::static_pointer_cast<TweenTask>(state_.lock())) {
        tween->remaining = count;
        tween->onRepeat = std::move(onRepeat);
    }
    return *this;
}

Tween& Tween::then(Callback onComplete) {
    if (const auto tween = std::static_pointer_cast<TweenTask>(state_.lock()))
        tween->onComplete = std::move(onComplete);
    return *this;
}

}  // namespace ashvolo
