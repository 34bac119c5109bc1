// Carries touches and keys from the device to their listeners.
#pragma once

#include <map>

#include "platform/display/node.hpp"

namespace ashvolo {

/// Who would be offered a touch at `point`, which is in the coordinates of `root`'s parent: each node that is
/// hit, topmost first, followed by those of its parents that no node above it has brought in.
std::vector<Handle<Node>> touchOrder(Group& root, Point point);

class Input {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    /// Delivered at once. Events of a finger that is not down are dropped; a finger that comes down
    /// twice is cancelled first.
    void touch(Phase phase, Point position, int finger = 0);
    void cancelAllTouches();
    /// Answers whether a listener consumed the key.
    bool key(const KeyEvent& event);

    bool isDown(int finger) const { return fingers_.contains(finger); }

private:
    friend class Node;
    friend class Owner;

    struct Finger {
        Point start, last;
        Handle<Node> focus{};
    };

    void deliver(const Touch& touch);
    static bool offer(Node& node, const Touch& touch);

    Engine& engine_;
    std::map<int, Finger> fingers_;
    Signal<bool(const Touch&)> stageTouched_;
    Signal<bool(const KeyEvent&)> keyPressed_;
};

}  // namespace ashvolo
