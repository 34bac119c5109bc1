// The player's hand. It carries one tool or the chair at a time, above the finger that picked it up, until
// that finger is gone; other fingers cannot take anything meanwhile.
#pragma once

#include "platform/display/node.hpp"

namespace ashvolo::kitchen {

template <class T>
concept Carriable = std::derived_from<T, Node> && requires(T object) {
    object.pickUp();
    object.follow(Point{});
    object.letGo();
};

class Hand {
public:
    /// How far above the finger things are carried, so that the finger does not hide them.
    static constexpr double lift = 55;

    void makeDraggable(Carriable auto& object) {
        object.onTouch([this, &object](const Touch& touch) {
            onItemTouched(object, touch);
            return true;
        });
    }

    bool isEmpty() const { return !carry_; }

    void update() const {
        if (carry_) carry_(dragPoint_);
    }

private:
    void onItemTouched(Carriable auto& object, const Touch& touch) {
        if (touch.phase == Phase::began && isEmpty()) {
            object.takeFocus(touch);
            carry_ = [&object](Point point) { object.follow(point); };
            object.pickUp();
        }
        if (!object.hasFocus(touch)) return;
        dragPoint_ = touch.position - Point{0, lift};
        if (!touch.isOver()) return;
        carry_ = nullptr;
        object.letGo();
    }

    std::function<void(Point)> carry_;
    Point dragPoint_;
};

}  // namespace ashvolo::kitchen
