/*
 * Translates SDL events into touches and keys for the engine's input. handle() sorts them by type,
 * and both the mouse and the touch screen end in touch(), which takes a position in window units
 * and maps it through the letterboxed picture to the stage. The mouse is finger 0 and the fingers
 * of a touch screen are numbered from 1, so the two never collide.
 */
#include "platform/desktop/window_input.hpp"

#include <cctype>

#include "platform/desktop/render/areas.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr int mouseFinger = 0;

// Gives SDL's name in lower case, so "Left" becomes "left". Escape becomes "q", which
// Device::isBackKey() accepts in the simulator.
std::string nameOfKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) return "q";
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

Rect letterbox(Size picture, Size window) {
    // The tighter axis sets the scale. A 1280 by 720 picture in a 1000 by 700 window gets 0.78125,
    // a size of 1000 by 563 after rounding up, and its top at 68.
    const double scale = std::min(window.width / picture.width, window.height / picture.height);
    // The small subtraction keeps a rounding error just above a whole number from adding a pixel.
    const Size size{std::ceil(picture.width * scale - 1e-6), std::ceil(picture.height * scale - 1e-6)};
    const double left = std::floor((window.width - size.width) / 2);
    const double top = std::floor((window.height - size.height) / 2);
    return {left, top, left + size.width, top + size.height};
}

void WindowInput::handle(const SDL_Event& event, Size window) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL repeats a touch screen's first finger as a mouse.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
            const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended;
            touch(phase, {event.button.x, event.button.y}, window, mouseFinger);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // The button may have been let go where the window could not hear it.
            const Phase phase = event.motion.state & SDL_BUTTON_LMASK ? Phase::moved : Phase::cancelled;
            touch(phase, {event.motion.x, event.motion.y}, window, mouseFinger);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: touchScreen(event.tfinger, window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(event.key); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.input.cancelAllTouches();
            break;
    }
}

void WindowInput::touchScreen(const SDL_TouchFingerEvent& event, Size window) {
    // A laptop's touchpad reports fingers too, and they are not on the picture.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // A finger not seen before gets the next number, even if its first event is a motion. Numbers
    // are not reused.
    const auto [finger, isNew] = fingers_.try_emplace({event.touchId, event.fingerId});
    if (isNew) finger->second = ++lastFinger_;
    Phase phase = Phase::moved;
    if (event.type != SDL_FINGERMOTION) phase = event.type == SDL_FINGERDOWN ? Phase::began : Phase::ended;
    // SDL gives finger positions as fractions of the window, so they are scaled to its units
    // first.
    touch(phase, {event.x * window.width, event.y * window.height}, window, finger->second);
    // Forgotten once lifted, so that the same SDL id starts as a new finger next time.
    if (phase == Phase::ended) fingers_.erase(finger);
}

void WindowInput::key(const SDL_KeyboardEvent& event) {
    // A held key makes SDL send further key-downs; only the first one counts.
    if (event.repeat) return;
    engine_.input.key(
        {nameOfKey(event.keysym.sym), event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up});
}

void WindowInput::touch(Phase phase, Point inWindow, Size window, int finger) {
    const Rect picture = letterbox(engine_.device.screenPixels, window);
    // A touch must begin on the picture, but its later phases pass from anywhere, so that it can
    // end. An empty picture would leave the clamps below without a valid range.
    if (render::isEmpty(picture) || (phase == Phase::began && !picture.contains(inWindow))) return;
    // A mouse can be dragged out of the picture; a finger cannot leave its screen.
    const Point inPicture{std::clamp(inWindow.x, picture.left, picture.right - 1),
                          std::clamp(inWindow.y, picture.top, picture.bottom - 1)};
    engine_.input.touch(phase, render::mapping(picture, engine_.screen.actual) * inPicture, finger);
}

}  // namespace ashvolo
