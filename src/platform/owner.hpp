// Everything that calls back has an owner and ends with it. Every node is an Owner; a service
// derives from it or keeps one as a member. A callback may therefore capture its owner freely.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/easing.hpp"
#include "platform/events.hpp"
#include "platform/json_fwd.hpp"
#include "platform/task.hpp"

namespace ashvolo {

class Engine;
struct Response;

class Owner {
public:
    explicit Owner(Engine& engine) : engine(engine) {}
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// A delay of 0 means the next step.
    Timer after(Duration delay, Callback callback);
    Timer every(Duration period, Callback callback, int count = forever);

    /// A tween of anything at all: `apply` is handed the eased share of the way, from 0 to 1.
    Tween animate(Duration duration, Easing easing, std::function<void(double share)> apply);

    Listener onFrame(Callback callback);
    /// Hears the touches that no node consumed.
    Listener onStageTouch(TouchHandler handler);
    /// The newest listener hears a key first; true consumes it.
    Listener onKey(std::function<bool(const KeyEvent&)> handler);
    Listener onSystemEvent(std::function<void(SystemEvent)> handler);
    /// Hears the runtime events of that name, which is how plugins report.
    Listener onEvent(const std::string& name, std::function<void(const Json&)> handler);

    /// The answer, or the failure, always arrives on a later step.
    Request httpGet(const std::string& url, std::function<void(const Response&)> handler);
    /// Like httpGet(), and an answer with status 200 or 304 is stored whole in the documents directory.
    /// Any other outcome leaves no file; a file that cannot be written counts as a network error.
    Request download(const std::string& url, const std::string& fileName,
                     std::function<void(const Response&)> handler);

    /// A place for at most one task under each name, for code that has no member to keep it in.
    Task& named(const std::string& name) { return named_[name]; }

    void cancelTweens();
    void cancelTasks();
    /// Freezes or resumes this owner's timers and tweens.
    void setTimersAndTweensPaused(bool paused);

    /// Ties a new task to this owner. Once the owner has retired, the task ends at once.
    void adopt(const std::shared_ptr<TaskState>& task);

    Engine& engine;

protected:
    /// Ends every task, those started from now on too.
    void retire();

private:
    std::vector<std::shared_ptr<TaskState>> tasks_;
    std::map<std::string, Task> named_;
    bool isRetired_ = false;
};

}  // namespace ashvolo
