// The chair that stands in the way of the cupboard doors. It is solid: it is pulled after the finger, and
// falls to the floor wherever it is let go.
#pragma once

#include "core/app.hpp"

namespace ashvolo::kitchen {

/// The chair, the floor and the doors' sensors meet each other and nothing else.
inline constexpr CollisionFilter furniture{.category = 2, .mask = 2};

class Chair : public Group {
public:
    Chair(App& app, Point place);

    void pickUp();
    void follow(Point dragPoint);
    void letGo();

private:
    Tween fadeShadow(double alpha);

    App& app_;
    Handle<Image> shadow_;
};

void addFloor(Group& room);

}  // namespace ashvolo::kitchen
