// The game's window, and the loop that plays an engine in it in real time. Resizing scales the picture,
// and minimising suspends the application.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/texture.hpp"
#include "platform/task.hpp"

namespace ashvolo {

class GlContext;
class Node;

class Window {
public:
    /// Throws std::runtime_error, with a message for the player, without a display or OpenGL ES 3.0.
    explicit Window(const std::string& title, Size size = {1280, 720});
    ~Window();

    /// Returns when the window is closed or `keepRunning` answers false. Sending applicationStart and
    /// applicationExit is left to the caller.
    void run(Engine& engine, const std::function<bool()>& keepRunning, const Callback& beforeStep = {});
    /// The frame, or only `subject`, at the device's resolution. Nothing outside run().
    std::optional<Bitmap> capture(const Node* subject = nullptr);

private:
    class Session;

    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Session> session_;
};

}  // namespace ashvolo
