// Lines of text as pictures, kept for a little while after they were last drawn.
#pragma once

#include <map>
#include <tuple>

#include "platform/desktop/render/picture.hpp"
#include "platform/display/text.hpp"

namespace ashvolo::render {

class TextCache {
public:
    explicit TextCache(Fonts& fonts) : fonts_(fonts) {}

    /// The line for a screen of `pixelsPerUnit`, on which its node is enlarged by `zoom`. Zooms are
    /// rounded up to a few steps, so that a tween makes only a few pictures. Null when nothing shows.
    const Picture* find(const TextStyle& style, const Text::Line& line, double pixelsPerUnit, double zoom);
    /// Call once a frame.
    void releaseUnused();

private:
    struct Entry {
        std::optional<Picture> picture;
        int idleFrames = 0;
    };

    Fonts& fonts_;
    /// By font, size in pixels and text.
    std::map<std::tuple<std::string, int, std::string>, Entry> lines_;
};

}  // namespace ashvolo::render
