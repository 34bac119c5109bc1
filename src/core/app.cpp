/*
 * Sets up the shared application object, whose session is loaded through `utils`, built before it,
 * and makes the back-key holds.
 */
#include "core/app.hpp"

namespace ashvolo {

Task KeyBlock::hold(Owner& owner) {
    const auto hold = std::make_shared<TaskState>(holds_);
    owner.adopt(hold);
    return Task(hold);
}

App::App(Engine& engine, Settings& settings)
    : engine(engine),
      tolvik_settings(settings),
      utils(*this, engine),
      session(utils.persistence.loadSession()),
      sounds(*this) {}

}  // namespace ashvolo
