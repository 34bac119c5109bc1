// Draws the game without a window, for screenshots, tests and the bench. It needs no display.
#pragma once

#include <memory>
#include <string>

#include "platform/display/texture.hpp"

namespace ashvolo {

class Node;

/// Any number of them may exist in one process.
class Offscreen {
public:
    /// Throws std::runtime_error when there is no OpenGL ES 3.0.
    explicit Offscreen(Engine& engine);
    ~Offscreen();

    /// Draws one frame at the device's resolution, waits until it is finished and returns its draw calls.
    int draw();
    /// Draws a frame and reads it back. With a subject it shows only that node, where it stands.
    Bitmap capture(const Node* subject = nullptr);

private:
    struct State;
    std::unique_ptr<State> state_;
};

bool savePng(const Bitmap& bitmap, const std::string& path);
bool saveJpeg(const Bitmap& bitmap, const std::string& path);

}  // namespace ashvolo
