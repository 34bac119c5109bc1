#include "platform/desktop/gl_context.hpp"

#include <stdexcept>

namespace ashvolo {
namespace {

/// SDL falls back on a driver that shows nothing, which is only of use to someone who asked for it.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

GlContext::GlContext() {
    // SDL would turn Ctrl+C into an event, and nobody reads events here.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    video_.emplace(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    open("", {1, 1}, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title, Size size) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    video_.emplace(SDL_INIT_VIDEO);
    if (!video_->isUp() || !hasDisplay())
        throw std::runtime_error("There is no display to open a window on.");
    open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void GlContext::open(const std::string& title, Size size, Uint32 flags) {
    if (video_->isUp()) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height),
                                       flags | SDL_WINDOW_OPENGL));
    }
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

}  // namespace ashvolo

#ifdef __SANITIZE_ADDRESS__
/// Mesa keeps memory in globals, which would look leaked once SDL has unloaded it. So it stays loaded.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif
