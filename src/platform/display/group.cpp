/*
 * Builds and rearranges the tree of nodes. Nodes are made through add(), which hands ownership to
 * append() and gives back a handle, through which position and colour are then set. A move between
 * groups is release() from the old parent and append() to the new one, so children_ and parent_
 * change together.
 */
#include "platform/display/group.hpp"

#include "platform/display/painter.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

template <class T>
Handle<T> placed(Handle<T> node, Point position) {
    node->moveTo(position);
    return node;
}

Handle<Shape> filled(Handle<Shape> shape, Color color) {
    shape->color = color;
    return shape;
}

}  // namespace

Handle<Group> Group::addGroup(Point position) {
    return placed(add<Group>(), position);
}

Handle<Group> Group::addContainer(Size size, Point position) {
    const auto container = addGroup(position);
    container->clip = size;
    return container;
}

Handle<Image> Group::addImage(const File& file, Size size, Point position) {
    return placed(add<Image>(file, size), position);
}

Handle<Image> Group::addImage(const File& file) {
    return add<Image>(file);
}

Handle<Sprite> Group::addSprite(Sheet sheet, Point position) {
    return placed(add<Sprite>(std::move(sheet)), position);
}

Handle<Shape> Group::addRect(Size size, Point position, Color color) {
    return filled(placed(add<Shape>(Shape::Kind::rectangle, size), position), color);
}

Handle<Shape> Group::addRoundedRect(Size size, double radius, Point position, Color color) {
    const auto shape = addRect(size, position, color);
    shape->cornerRadius = radius;
    return shape;
}

Handle<Shape> Group::addCircle(double radius, Point position, Color color) {
    return filled(placed(add<Shape>(Shape::Kind::circle, Size{2 * radius, 2 * radius}), position), color);
}

Handle<Shape> Group::addPolygon(std::vector<Point> points, Color color) {
    return filled(add<Shape>(Shape::Kind::polygon, std::move(points)), color);
}

Handle<Shape> Group::addLine(std::vector<Point> points, Color color, double width) {
    // The fill is clear and the colour goes to the stroke alone.
    const auto line = filled(add<Shape>(Shape::Kind::line, std::move(points)), colors::clear);
    line->strokeColor = color;
    line->strokeWidth = width;
    return line;
}

Handle<Text> Group::addText(std::string text, TextStyle style, Point position) {
    // The node's y reads back as the given one plus textOffset.
    return placed(add<Text>(std::move(text), std::move(style)),
                  position + Point{0, engine.screen.textOffset});
}

Handle<Shape> Group::addTouchArea(Size size, Point position) {
    const auto area = addRect(size, position, colors::clear);
    area->isVisible = false;
    area->isHitTestable = true;
    return area;
}

void Group::append(std::unique_ptr<Node> node) {
    node->parent_ = this;
    children_.push_back(std::move(node));
    // A group already removed has had its children retired, so a late arrival is retired here.
    if (isRemoved()) children_.back()->retireTree();
}

// The node must be a child of this group, or there is nothing at `place` to move from. The pointer
// is moved out before the erase, which would otherwise destroy the node.
std::unique_ptr<Node> Group::release(Node& node) {
    const auto place = children_.begin() + indexOf(node);
    std::unique_ptr<Node> released = std::move(*place);
    children_.erase(place);
    node.parent_ = nullptr;
    return released;
}

void Group::insert(Node& node, std::optional<size_t> index) {
    if (node.isLeaving_ || !node.parent_) return;
    // Starts at this group itself and runs before release(), so a throw leaves the tree as it was.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == &node) throw std::logic_error("a group cannot be put inside itself");

    append(node.parent_->release(node));
    // The node is last by now and rotates into place: with D added to A, B, C, index 1 gives A, D,
    // B, C. An index past the end leaves it on top.
    if (index && *index < children_.size())
        std::rotate(children_.begin() + *index, children_.end() - 1, children_.end());
}

void Group::insertInPlace(Node& node) {
    // Taken before insert() changes the parent. Only x and y are adapted; rotation and scale now
    // combine with this group's.
    const Point onStage = node.toStage();
    insert(node);
    node.moveTo(toLocal(onStage));
}

void Group::removeChildren() {
    // Goes backwards because remove() shrinks children_, and checks `i` again because an
    // onRemove() may remove siblings too.
    for (size_t i = children_.size(); i-- > 0;)
        if (i < children_.size()) children_[i]->remove();
}

size_t Group::indexOf(const Node& node) const {
    return std::ranges::find(children_, &node, &std::unique_ptr<Node>::get) - children_.begin();
}

void Group::forEachInTree(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children_) {
        if (Group* group = child->asGroup())
            group->forEachInTree(visit);
        else
            visit(*child);
    }
}

// A clip decides alone, whatever the children cover. Otherwise invisible children count as well,
// and those without bounds add nothing.
std::optional<Rect> Group::localBounds() const {
    if (clip) return Rect::anchored(*clip, anchor);
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (const auto own = child->localBounds()) {
            const Rect covered = child->localTransform() * *own;
            all = all ? all->united(covered) : covered;
        }
    }
    return all;
}

void Group::resize(Size size) {
    if (clip) clip = size;
}

void Group::paint(Painter& painter) const {
    painter.paint(*this);
}

// Here `*this` is a Snapshot, which selects another overload than Group::paint() does.
void Snapshot::paint(Painter& painter) const {
    painter.paint(*this);
}

}  // namespace ashvolo
