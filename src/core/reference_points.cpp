/*
 * Sets a node's anchor from a table indexed by the enum, and shifts the engine's text offset on
 * iOS hardware but not on a simulator.
 */
#include "core/reference_points.hpp"

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr double iosTextOffset = 1.5;

/// In the order of the enum.
constexpr Point anchors[]{{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};

}  // namespace

void setAnchors(Node& object, ReferencePoint point) {
    const auto index = static_cast<size_t>(point);
    // A value outside the table gets the centre.
    object.anchor = index < std::size(anchors) ? anchors[index] : Point{0.5, 0.5};
}

void alignTexts(Engine& engine) {
    if (engine.device.isIos() && !engine.device.isSimulator) engine.screen.textOffset = iosTextOffset;
}

}  // namespace ashvolo
