// The whole screen as one control, for the missions that are steered by holding a finger anywhere.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo {

class TouchPad : public Group {
public:
    explicit TouchPad(Engine& engine);

    /// While false, touches do nothing. A finger that is down already counts from its next move.
    bool isEnabled = true;
    /// Hears each touch once finger() has followed it.
    std::function<void(const Touch&)> onTouched;

    /// Of the fingers that are down, the one that stirred last.
    std::optional<Point> finger() const;

private:
    void follow(const Touch& touch);

    std::vector<Touch> fingers_;
};

}  // namespace ashvolo
