// Keeps one of SDL's subsystems up. SDL counts its users, so any number of these may overlap.
#pragma once

#include <SDL.h>

namespace ashvolo {

class Subsystem {
public:
    explicit Subsystem(Uint32 which) : which_(which), isUp_(SDL_InitSubSystem(which) == 0) {}
    Subsystem(const Subsystem&) = delete;
    ~Subsystem() {
        if (isUp_) SDL_QuitSubSystem(which_);
    }

    bool isUp() const { return isUp_; }

private:
    Uint32 which_;
    bool isUp_;
};

}  // namespace ashvolo
