// An object of the display list. Its parent owns it; everyone else holds a Handle. Removal takes effect
// at once and memory is freed after the step, so any callback may remove anything, itself included.
#pragma once

#include <optional>

#include "platform/display/texture.hpp"
#include "platform/handle.hpp"
#include "platform/physics.hpp"
#include "platform/signal.hpp"

namespace ashvolo {

class Group;
class Painter;

/// Where a tween is going; name the fields in this order. `scale` stands for both axes.
struct TweenTarget {
    std::optional<double> x{}, y{}, scale{}, xScale{}, yScale{}, rotation{}, alpha{}, width{}, height{};
};

/// White shows and black hides; the value at the picture's edge continues beyond it.
struct Mask {
    std::shared_ptr<const Texture> texture;
    Point position{};  ///< Of the picture's centre, in the masked node's coordinates.
    double xScale = 1, yScale = 1;
};

/// Whether a touch goes on to the objects below once its handler has run.
enum class Touches { passOn, consume };

class Node : public Owner {
public:
    explicit Node(Engine& engine);
    ~Node() override;

    double x = 0, y = 0;
    double rotation = 0;
    double xScale = 1, yScale = 1;
    double alpha = 1;
    /// The point of the node that lies on its position, from 0 to 1. A plain group has none.
    Point anchor{0.5, 0.5};
    bool isVisible = true;
    /// Takes touches even while invisible or fully transparent.
    bool isHitTestable = false;
    std::optional<Mask> mask;

    Point position() const { return {x, y}; }
    void moveTo(Point position) { x = position.x, y = position.y; }
    void setScale(double scale) { xScale = yScale = scale; }
    /// Sets `mask` from a picture and returns it for placing.
    Mask& setMask(const File& file, double scale = 1);

    // Place in the display list.

    /// Null for the stage, for a removed node, and inside a node's constructor.
    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Takes the node and all below it off the display, and ends their tasks and bodies.
    void remove();
    bool isRemoved() const { return *life_ != Life::present; }
    std::shared_ptr<const Life> life() const { return life_; }

    // Geometry.

    /// What the node covers, in its own coordinates; nothing for an empty group.
    virtual std::optional<Rect> localBounds() const = 0;
    /// Unscaled.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// Changes the size of a node that has one of its own.
    virtual void resize(Size /*size*/) {}

    virtual Transform localTransform() const { return Transform::of({x, y}, rotation, xScale, yScale); }
    Transform stageTransform() const;
    Point toStage(Point local = {}) const { return stageTransform() * local; }
    Point toLocal(Point onStage) const { return stageTransform().inverse() * onStage; }
    /// The upright box around the node on the stage.
    Rect bounds() const;

    /// Of two tweens on one property the later one wins.
    Tween tween(const TweenTarget& target, Duration duration, Easing easing = easing::linear);

    // Touch. It goes to the topmost node under the finger, then to its parents, then to the nodes
    // below, until one consumes it. All listeners of one node hear it, oldest first.

    Listener onTouch(TouchHandler handler);
    /// Runs `callback` in one phase; `touches` holds for every phase.
    Listener onTouch(Phase phase, Callback callback, Touches touches = Touches::passOn);
    Listener swallowTouches();
    /// The rest of this touch comes to this node alone, wherever the finger goes.
    void takeFocus(const Touch& touch);
    void releaseFocus(const Touch& touch);
    bool hasFocus(const Touch& touch) const;

    // Physics.

    /// Replaces the body the node had.
    Body& addBody(const BodyDefinition& definition);
    void removeBody() { body_.reset(); }
    bool hasBody() const { return body_ != nullptr; }
    Body& body();
    /// Contacts are delivered after the physics step.
    Listener onCollision(std::function<void(const Collision&)> handler);
    /// Asked during the physics step, for each solid contact; false lets the two pass through each other.
    Listener onPreCollision(std::function<bool(Node& other)> handler);

    virtual void paint(Painter& painter) const = 0;
    virtual Group* asGroup() { return nullptr; }

protected:
    /// Runs once when the node or one of its ancestors is removed, while its children are still there.
    virtual void onRemove() {}

private:
    friend class Group;
    friend class Input;
    friend class Physics;

    void retireTree();

    std::shared_ptr<Life> life_;
    Group* parent_ = nullptr;
    bool isLeaving_ = false;
    std::unique_ptr<Body> body_;
    Signal<bool(const Touch&)> touched_;
    Signal<void(const Collision&)> collided_;
    Signal<bool(Node&)> aboutToCollide_;
};

}  // namespace ashvolo
