// A typed list of listeners, each of which ends with its owner.
#pragma once

#include <vector>

#include "platform/owner.hpp"

namespace ashvolo {

/// The engine's count of live listeners.
int& listenerCount(Engine& engine);

template <class Signature>
class Signal;

template <class Result, class... Args>
class Signal<Result(Args...)> {
public:
    using Handler = std::function<Result(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    ~Signal() {
        for (const auto& entry : entries_) entry->end();
    }

    Listener connect(Owner& owner, Handler handler) {
        prune();
        auto entry = std::make_shared<Entry>(listenerCount(owner.engine), std::move(handler));
        entries_.push_back(entry);
        owner.adopt(entry);
        return Listener(entry);
    }

    /// Calls every listener, oldest first.
    void emit(Args... args) {
        forEach([&](const Handler& handler) { handler(args...); });
    }

    /// Hands each listener to `visit`, oldest first. Listeners may be added and cancelled meanwhile:
    /// a new one waits for the next round, a cancelled one is not visited.
    void forEach(const auto& visit) {
        for (const auto& entry : snapshot())
            if (entry->isRunning()) visit(entry->handler);
    }

    /// Calls the listeners, newest first, until one answers true.
    bool offer(Args... args) {
        const auto entries = snapshot();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if ((*entry)->isRunning() && (*entry)->handler(args...)) return true;
        return false;
    }

    bool empty() const { return entries_.empty(); }

private:
    struct Entry : TaskState {
        Entry(int& count, Handler handler) : TaskState(count), handler(std::move(handler)) {}
        Handler handler;
    };

    void prune() {
        std::erase_if(entries_, [](const auto& entry) { return entry->hasEnded(); });
    }

    std::vector<std::shared_ptr<Entry>> snapshot() {
        prune();
        return entries_;
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace ashvolo
