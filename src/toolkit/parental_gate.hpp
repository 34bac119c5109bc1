// A sum that a small child cannot do, put in front of anything that leaves the game.
#pragma once

#include "core/app.hpp"

namespace ashvolo::parental_gate {

struct Callbacks {
    Callback success_callback{};
    Callback fail_callback{};  ///< For cancel and close; the back key calls neither.
};

/// Opens a gate over everything and returns it; where the build has no gate, succeeds at once. The
/// callbacks end with `owner`.
Handle<Group> new_dialog(App& app, Owner& owner, Callbacks callbacks);

/// Like new_dialog(), but a request while a gate is open is dropped.
void show_dialog(App& app, Owner& owner, Callbacks callbacks);

}  // namespace ashvolo::parental_gate
