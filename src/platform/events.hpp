// What the device tells the game: touches, keys and the application's comings and goings.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace ashvolo {

enum class Phase { began, moved, ended, cancelled };

struct Touch {
    Phase phase = Phase::began;
    int finger = 0;
    Point position{};  ///< On the stage.
    Point start{};     ///< Where this finger came down.

    /// The finger is gone, lifted or cancelled.
    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// Answers true to consume the touch.
using TouchHandler = std::function<bool(const Touch&)>;

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

std::string_view nameOf(KeyPhase phase);
std::string_view nameOf(SystemEvent event);

}  // namespace ashvolo
