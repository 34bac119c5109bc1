// Whatever draws or inspects the display list: Node::paint() calls the overload for the node's kind.
#pragma once

namespace ashvolo {

class Emitter;
class Group;
class Image;
class Shape;
class Snapshot;
class Text;

class Painter {
public:
    virtual ~Painter() = default;
    virtual void paint(const Group& group) = 0;
    virtual void paint(const Snapshot& snapshot) = 0;
    virtual void paint(const Image& image) = 0;
    virtual void paint(const Shape& shape) = 0;
    virtual void paint(const Text& text) = 0;
    virtual void paint(const Emitter& emitter) = 0;
};

}  // namespace ashvolo
