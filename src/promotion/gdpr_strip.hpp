// The privacy notice itself: a translucent band of small print along the top of the screen, in front of the
// scene.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class GdprStrip : public Group {
public:
    struct Params {
        std::string text{};     ///< A backslash and an "n" separate its lines.
        Duration close_time{};  ///< It stays until it is closed unless this is positive.
        double y_offset = 0;
        Callback onShown{};   ///< It has faded in.
        Callback onTapped{};  ///< Anywhere but on the close button.
        Callback onClosed{};  ///< It has faded out, and is for its owner to remove.
    };

    GdprStrip(App& app, Params params);

private:
    /// The widest line is shrunk to `room`.
    void addLines(const std::vector<std::string>& lines, double height, double room);
    void close();

    Params params_;
    Tween fade_;
    bool clicked_ = false;
};

}  // namespace ashvolo
