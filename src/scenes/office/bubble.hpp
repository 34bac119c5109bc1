// A speech bubble with an emergency in it. Its origin is the tip of its tail.
#pragma once

#include "core/app.hpp"

namespace ashvolo::office {

class Bubble final : public Group {
public:
    enum class Side { left, right };

    /// Hidden at first. `side` is where the cloud lies from its tail.
    Bubble(App& app, Point position, Side side, const File& picture, Size pictureSize);

    /// Also while it shrinks away.
    bool isShowing() const { return isVisible; }
    void show();
    void hide();

private:
    App& app_;
    Tween growing_, shrinking_;
};

}  // namespace ashvolo::office
