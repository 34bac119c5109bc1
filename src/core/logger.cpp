/*
 * Puts the prefix and the wall-clock time before a finished message.
 */
#include "core/logger.hpp"

#include "platform/engine.hpp"

namespace ashvolo {

void Logger::write(std::string_view message) const {
    engine_.print(fmt::format("{} ({}): {}", prefix_, engine_.wallClock(), message));
}

}  // namespace ashvolo
