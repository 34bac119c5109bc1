// The system's alert box. It is drawn over everything, takes all input while it is open, and does not
// stop the game.
#pragma once

#include <deque>

#include "platform/display/group.hpp"
#include "platform/host.hpp"

namespace ashvolo {

class Alerts {
public:
    /// Hears the number of the button that was clicked, from 1, or nothing when the alert was dismissed.
    using Handler = std::function<void(std::optional<int> button)>;

    explicit Alerts(Engine& engine) : engine_(engine) {}

    /// Waits its turn behind an alert that is open.
    void show(Owner& owner, Alert alert, Handler handler = {});
    bool isOpen() const { return !queue_.empty(); }
    /// Closes the open alert. False when none is open or it has no such button.
    bool answer(std::optional<int> button);

    /// Sent after each alert's own handler has run.
    Signal<void()> closed;

private:
    struct Pending {
        Alert alert;
        std::unique_ptr<Signal<void(std::optional<int>)>> answered;
    };

    void present();

    Engine& engine_;
    std::deque<Pending> queue_;
    Handle<Group> view_;
};

}  // namespace ashvolo
