// The coin counter in the top-right corner.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class CoinsView : public Group {
public:
    explicit CoinsView(App& app);

    /// Shows the player's coins as they now stand.
    void refresh(bool animate = false);
    /// Pays one coin and saves the record.
    void increaseCoinAmount();
    void bounce();
    void animateCoin();

private:
    App& app_;
    Handle<Text> label_;
    Handle<Image> coin_;
};

/// Adds coins to the record, without saving it, and reports the payment to the analytics.
void payCoins(App& app, int amount);

}  // namespace ashvolo
