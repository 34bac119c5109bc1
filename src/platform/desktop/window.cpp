/*
 * Runs an engine in real time inside an SDL window. Window::run() creates a Session and calls its
 * advance() until the window closes or the caller says stop. Each pass handles the waiting events,
 * which may close, suspend or resume, then runs as many engine steps as the pacer finds due and
 * draws the result once. capture() needs the renderer that the Session holds, so it has an answer
 * only while a Session exists.
 */
#include "platform/desktop/window.hpp"

#include <thread>

#include "platform/desktop/frame_pacer.hpp"
#include "platform/desktop/gl_context.hpp"
#include "platform/desktop/render/renderer.hpp"
#include "platform/desktop/window_input.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr int smallestWidth = 320, smallestHeight = 180;

Duration realTime() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

Size measure(void (*getSize)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0, height = 0;
    getSize(window, &width, &height);
    return {width, height};
}

}  // namespace

/// One engine's time in the window.
class Window::Session {
public:
    Session(const GlContext& context, Engine& engine)
        : context_(context), engine_(engine), renderer_(engine), input_(engine) {}
    // The body runs before the members are destroyed, so the context is current while renderer_ is
    // torn down.
    ~Session() { context_.makeCurrent(); }

    bool isClosed() const { return isClosed_; }

    /// Sleeps for as long as there is nothing to do.
    void advance(const Callback& beforeStep) {
        SDL_Event event;
        if (engine_.isSuspended()) {
            // Blocks until an event arrives, so a suspended engine takes no processor time. run()
            // does not ask keepRunning again before then.
            if (SDL_WaitEvent(&event)) handle(event);
            // A new pacer counts from now; otherwise the time spent suspended would fall due as
            // steps.
            pacer_ = FramePacer(realTime());
            return;
        }
        while (SDL_PollEvent(&event)) handle(event);
        // The events just handled may have closed the window or suspended the engine, and then no
        // further step may run.
        if (isClosed_ || engine_.isSuspended()) return;

        const int steps = pacer_.takeSteps(realTime());
        // Sleeps only until the next step, then goes back to run(), which asks keepRunning again.
        if (steps == 0) return std::this_thread::sleep_for(pacer_.untilNextStep(realTime()));
        for (int step = 0; step < steps; ++step) {
            if (beforeStep) beforeStep();
            engine_.step();
        }
        // Drawn once however many steps ran: after a delay with three steps due, only the state
        // after the third is shown.
        present();
    }

    Bitmap capture(const Node* subject) {
        context_.makeCurrent();
        // The target has the size of the device's screen, so a capture does not depend on how
        // large the window is.
        const render::Target target(engine_.device.screenPixels);
        renderer_.draw(target, subject);
        return target.read();
    }

private:
    void handle(const SDL_Event& event) {
        // Measured in window units, as mouse positions are. On a high-density display these differ
        // from the pixels that present() measures.
        input_.handle(event, measure(SDL_GetWindowSize, context_.window()));
        if (event.type == SDL_QUIT) isClosed_ = true;
        if (event.type != SDL_WINDOWEVENT) return;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: isClosed_ = true; break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED: engine_.sendSystemEvent(SystemEvent::applicationSuspend); break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: engine_.sendSystemEvent(SystemEvent::applicationResume); break;
        }
    }

    void present() {
        context_.makeCurrent();
        const Size pixels = measure(SDL_GL_GetDrawableSize, context_.window());
        renderer_.drawToWindow(pixels, letterbox(engine_.device.screenPixels, pixels));
        SDL_GL_SwapWindow(context_.window());
    }

    const GlContext& context_;
    Engine& engine_;
    render::Renderer renderer_;
    WindowInput input_;
    FramePacer pacer_{realTime()};
    bool isClosed_ = false;
};

Window::Window(const std::string& title, Size size) : context_(std::make_unique<GlContext>(title, size)) {
    SDL_SetWindowMinimumSize(context_->window(), smallestWidth, smallestHeight);
    SDL_GL_SetSwapInterval(1);
    // The game has no text fields, and an input method would swallow its keys.
    SDL_StopTextInput();
    // The click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Window::~Window() = default;

void Window::run(Engine& engine, const std::function<bool()>& keepRunning, const Callback& beforeStep) {
    context_->makeCurrent();
    session_ = std::make_unique<Session>(*context_, engine);
    while (!session_->isClosed() && keepRunning()) session_->advance(beforeStep);
    // Ends the Session while the engine it refers to is still there; from here on capture()
    // returns nothing.
    session_.reset();
}

std::optional<Bitmap> Window::capture(const Node* subject) {
    if (!session_) return {};
    return session_->capture(subject);
}

}  // namespace ashvolo
