// Silences the game under a full-screen ad in "itunes" builds, where the ad plays inside the game's own
// window and nothing is suspended.
#pragma once

#include "platform/owner.hpp"

namespace ashvolo {

class App;

class AdAudio : private Owner {
public:
    explicit AdAudio(App& app);

    void pause();
    /// A second from now.
    void resume();

private:
    bool isNeeded() const;

    App& app_;
};

}  // namespace ashvolo
