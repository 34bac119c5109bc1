// An OpenGL ES 3.0 context and the SDL window that it belongs to.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/subsystem.hpp"
#include "platform/geometry.hpp"

namespace ashvolo {

/// Both constructors leave the context current, or throw std::runtime_error with a message for the player.
class GlContext {
public:
    /// Without a window to be seen; it needs no display.
    GlContext();
    /// In a window that can be resized.
    GlContext(const std::string& title, Size size);

    void makeCurrent() const { SDL_GL_MakeCurrent(window_.get(), context_.get()); }
    SDL_Window* window() const { return window_.get(); }

private:
    void open(const std::string& title, Size size, Uint32 flags);

    std::optional<Subsystem> video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
};

}  // namespace ashvolo
