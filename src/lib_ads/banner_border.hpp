// The strip that lies behind a network's banner and keeps touches around it from the game.
#pragma once

#include "lib_ads/provider_lib.hpp"
#include "platform/display/drawable.hpp"

namespace ashvolo {

class BannerBorder {
public:
    explicit BannerBorder(App& app) : app_(app) {}

    /// At the edge of the screen that the hook's banner takes.
    void show(const AdHook& hook);
    void hide();
    void remove() { image_.remove(); }

private:
    App& app_;
    Handle<Image> image_;
};

}  // namespace ashvolo
