// Turns the window's mouse, touch screen and keyboard into the game's fingers and keys.
#pragma once

#include <SDL_events.h>

#include <map>

#include "platform/events.hpp"

namespace ashvolo {

class Engine;

/// The largest part of `window`, centred and in whole pixels, that has the shape of `picture`.
Rect letterbox(Size picture, Size window);

class WindowInput {
public:
    explicit WindowInput(Engine& engine) : engine_(engine) {}

    /// `window` is the window's size in the units of mouse events.
    void handle(const SDL_Event& event, Size window);

private:
    void touchScreen(const SDL_TouchFingerEvent& event, Size window);
    void key(const SDL_KeyboardEvent& event);
    void touch(Phase phase, Point inWindow, Size window, int finger);

    Engine& engine_;
    /// The game's numbers for the fingers on a touch screen.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int lastFinger_ = 0;
};

}  // namespace ashvolo
