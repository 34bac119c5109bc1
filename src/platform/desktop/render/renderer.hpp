// Draws an engine's display list with OpenGL ES 3.0. Its context must be current whenever it is used.
#pragma once

#include "platform/desktop/render/programs.hpp"
#include "platform/desktop/render/recorder.hpp"

namespace ashvolo::render {

class Renderer {
public:
    explicit Renderer(Engine& engine);

    /// Draws everything, or only `subject` where it stands, and returns the number of draw calls.
    int draw(const Target& target, const Node* subject = nullptr);
    /// Draws everything into the `picture` part of a window of that many pixels; the rest is black.
    void drawToWindow(Size window, const Rect& picture);

private:
    /// Where a batch goes.
    struct Destination {
        GLuint framebuffer = 0;
        Rect viewport{};  ///< As OpenGL counts.
        bool isBottomUp = false;
    };

    int drawFrame(const Node& node, const Destination& destination);
    /// The background is painted only within `cleared`.
    int submit(const Batch& batch, const Destination& destination, const Rect& cleared);
    void bindTextures(const DrawState& state) const;

    Engine& engine_;
    PictureCache pictures_;
    TextCache texts_;
    Layers layers_;
    Programs programs_;
    GlBuffer vertices_;
    GlSampler smooth_, repeating_;
};

}  // namespace ashvolo::render
