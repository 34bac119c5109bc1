/*
 * Gives key phases and system events their names, as views of string literals that stay valid
 * throughout the run.
 */
#include "platform/events.hpp"

namespace ashvolo {

std::string_view nameOf(KeyPhase phase) {
    return phase == KeyPhase::down ? "down" : "up";
}

std::string_view nameOf(SystemEvent event) {
    switch (event) {
        case SystemEvent::applicationStart: return "applicationStart";
        case SystemEvent::applicationSuspend: return "applicationSuspend";
        case SystemEvent::applicationResume: return "applicationResume";
        // Leaves for the final return, so every path yields a name.
        case SystemEvent::applicationExit: break;
    }
    return "applicationExit";
}

}  // namespace ashvolo
