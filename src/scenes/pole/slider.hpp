// The hero on the pole, who swings from side to side and reaches out for the tools that pass.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::pole {

enum class Side { left, right };

constexpr double directionOf(Side side) {
    return side == Side::right ? 1 : -1;
}

class Slider final : public SpineCharacter {
public:
    /// Slides in from the top. His body is the box within which he reaches for a tool.
    explicit Slider(App& app);

    void switchSide(Side side);
    void extendHand();
    void contractHand();
    bool canCatch(Side side) const { return side == side_ && isHandExtended_; }
    Point handPosition() const { return position() + Point{75 * directionOf(side_), -80}; }

private:
    Side side_ = Side::right;
    bool isHandExtended_ = false;
};

}  // namespace ashvolo::pole
