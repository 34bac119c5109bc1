// A node that owns other nodes and draws them from first to last. The game's own objects derive from it.
#pragma once

#include <span>

#include "platform/display/text.hpp"

namespace ashvolo {

class Group : public Node {
public:
    explicit Group(Engine& engine) : Node(engine) {}

    /// Makes the group a clipping container: a window of this size, which `anchor` places around the
    /// origin, is all that shows and takes touches. The children stay relative to the origin.
    std::optional<Size> clip;

    /// Makes a node on top of the others. A constructor that starts with `Engine&` is handed the engine.
    template <std::derived_from<Node> T, class... Args>
    Handle<T> add(Args&&... args) {
        std::unique_ptr<T> node;
        if constexpr (std::constructible_from<T, Engine&, Args...>)
            node = std::make_unique<T>(engine, std::forward<Args>(args)...);
        else
            node = std::make_unique<T>(std::forward<Args>(args)...);
        Handle<T> handle(*node);
        append(std::move(node));
        return handle;
    }

    Handle<Group> addGroup(Point position = {});
    Handle<Group> addContainer(Size size, Point position = {});
    Handle<Image> addImage(const File& file, Size size, Point position = {});
    /// At the picture's natural size.
    Handle<Image> addImage(const File& file);
    Handle<Sprite> addSprite(Sheet sheet, Point position = {});
    Handle<Shape> addRect(Size size, Point position = {}, Color color = colors::white);
    Handle<Shape> addRoundedRect(Size size, double radius, Point position = {}, Color color = colors::white);
    Handle<Shape> addCircle(double radius, Point position = {}, Color color = colors::white);
    Handle<Shape> addPolygon(std::vector<Point> points, Color color = colors::white);
    Handle<Shape> addLine(std::vector<Point> points, Color color = colors::white, double width = 1);
    Handle<Text> addText(std::string text, TextStyle style, Point position = {});
    /// A rectangle that is not drawn and still takes touches.
    Handle<Shape> addTouchArea(Size size, Point position = {});

    /// Moves a node here from wherever it is: on top, or so that it becomes child `index` (from 0).
    /// It keeps its own x and y.
    void insert(Node& node, std::optional<size_t> index = {});
    /// Moves a node on top of this group's children without moving it on the screen.
    void insertInPlace(Node& node);
    void removeChildren();

    size_t numChildren() const { return children_.size(); }
    Node& child(size_t index) const { return *children_.at(index); }
    /// numChildren() for a node that is not a child.
    size_t indexOf(const Node& node) const;
    /// Valid only while no child is added, moved or removed.
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    /// Visits this group and every node below it, parents first. `visit` must leave the tree as it is.
    void forEachInTree(const std::function<void(Node&)>& visit);

    std::optional<Rect> localBounds() const override;
    void resize(Size size) override;
    void paint(Painter& painter) const override;
    Group* asGroup() final { return this; }

private:
    friend class Node;

    void append(std::unique_ptr<Node> node);
    std::unique_ptr<Node> release(Node& node);

    std::vector<std::unique_ptr<Node>> children_;
};

/// A clipping container whose children are drawn offscreen, on request, and shown as one layer.
/// All of its window takes touches.
class Snapshot : public Group {
public:
    Snapshot(Engine& engine, Size size) : Group(engine) {
        clip = size;
        addTouchArea(size);
    }

    /// Has the children drawn anew.
    void invalidate() { ++version_; }
    unsigned version() const { return version_; }

    void paint(Painter& painter) const override;

private:
    unsigned version_ = 0;
};

}  // namespace ashvolo
