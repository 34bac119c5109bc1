// Asks the player to rate the game: a while after the first run, and again days after "Remind me later".
#pragma once

#include "core/database.hpp"
#include "platform/owner.hpp"

namespace ashvolo {

class App;

class RateDialog {
public:
    RateDialog(App& app, Engine& engine) : app_(app), owner_(engine), database_(engine) {}

    /// The dialog never opens before this is set.
    bool showRateDialog = false;

    /// Opens the dialog if it is allowed and due, and answers whether it did.
    bool rateDialog();

private:
    /// True once in the life of a player record.
    bool takeFirstRunTurn();
    void onAnswer(int button);

    App& app_;
    Owner owner_;
    Database database_;
};

}  // namespace ashvolo
