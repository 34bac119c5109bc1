/*
 * Creates timers, tweens, listeners and requests on behalf of an owner. Timers and tweens come
 * from the engine's scheduler, are filled in and then passed to adopt(), which puts them in the
 * task list that pausing and cancelling walk. Listeners and requests are made by a signal or the
 * HTTP service, which is handed the owner. After retire(), adopt() ends a new task instead of
 * keeping it.
 */
#include "platform/owner.hpp"

#include "platform/engine.hpp"

namespace ashvolo {

Owner::~Owner() {
    cancelTasks();
}

Timer Owner::after(Duration delay, Callback callback) {
    return every(delay, std::move(callback), 1);
}

Timer Owner::every(Duration period, Callback callback, int count) {
    const auto timer = engine.scheduler.addTimer();
    timer->period = period;
    timer->remaining = count;
    timer->callback = std::move(callback);
    adopt(timer);
    return Timer(timer);
}

Tween Owner::animate(Duration duration, Easing easing, std::function<void(double)> apply) {
    const auto tween = engine.scheduler.addTween();
    tween->duration = duration;
    tween->easing = easing;
    tween->apply = std::move(apply);
    adopt(tween);
    return Tween(tween);
}

Listener Owner::onFrame(Callback callback) {
    return engine.frame_.connect(*this, std::move(callback));
}

Listener Owner::onStageTouch(TouchHandler handler) {
    return engine.input.stageTouched_.connect(*this, std::move(handler));
}

Listener Owner::onKey(std::function<bool(const KeyEvent&)> handler) {
    return engine.input.keyPressed_.connect(*this, std::move(handler));
}

Listener Owner::onSystemEvent(std::function<void(SystemEvent)> handler) {
    return engine.systemEvent_.connect(*this, std::move(handler));
}

Listener Owner::onEvent(const std::string& name, std::function<void(const Json&)> handler) {
    return engine.runtimeEvents_[name].connect(*this, std::move(handler));
}

Request Owner::httpGet(const std::string& url, std::function<void(const Response&)> handler) {
    return engine.http.get(*this, url, std::move(handler));
}

Request Owner::download(const std::string& url, const std::string& fileName,
                        std::function<void(const Response&)> handler) {
    // The lambda captures `this` to reach the engine's files when the answer arrives, so it relies
    // on the request ending with the owner.
    return httpGet(url, [this, fileName, handler = std::move(handler)](const Response& response) {
        // The write is tried only for an OK answer. A failed answer, or one that was stored,
        // reaches the handler unchanged.
        if (!response.isOk() || engine.files.write(fileName, response.body)) return handler(response);
        handler({.url = response.url, .error = "cannot write " + fileName});
    });
}

void Owner::cancelTweens() {
    for (const auto& task : tasks_)
        if (dynamic_cast<TweenTask*>(task.get())) task->end();
}

void Owner::cancelTasks() {
    for (const auto& task : tasks_) task->end();
}

void Owner::setTimersAndTweensPaused(bool paused) {
    for (const auto& task : tasks_)
        if (dynamic_cast<TimedTask*>(task.get())) task->isPaused = paused;
}

// Ended tasks are swept out only when the vector is full; other calls just append, so the loops
// above can meet tasks that have already ended.
void Owner::adopt(const std::shared_ptr<TaskState>& task) {
    if (isRetired_) return task->end();
    // Whoever runs a task holds it too, so letting go of ended ones never frees a running callback.
    if (tasks_.size() == tasks_.capacity())
        std::erase_if(tasks_, [](const auto& held) { return held->hasEnded(); });
    tasks_.push_back(task);
}

void Owner::retire() {
    // Set first, so that a task adopted while the others are being cancelled ends at once.
    isRetired_ = true;
    cancelTasks();
}

}  // namespace ashvolo
