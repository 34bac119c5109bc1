// Anchors by name, and the nudge that puts texts on the same line on every device.
#pragma once

#include "platform/display/node.hpp"

namespace ashvolo {

enum class ReferencePoint {
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    center,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight,
};

void setAnchors(Node& object, ReferencePoint point);

/// iOS sets its texts a little high; every text made after this call is moved down there.
void alignTexts(Engine& engine);

}  // namespace ashvolo
