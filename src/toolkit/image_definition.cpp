/*
 * Turns an ImageDefinition record into a live node in a group. std::visit picks the make()
 * overload that fits the kind of source, and addDefined() then lays the shared place and looks
 * over whatever came back. Each overload returns a Handle<Drawable>, so that second step is the
 * same for all kinds; a new kind of source needs its own overload or the visit does not compile.
 */
#include "toolkit/image_definition.hpp"

#include "core/utils.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

Handle<Drawable> make(Group& parent, const ImageDefinition::Picture& picture) {
    return parent.addImage(picture.image, picture.size);
}

Handle<Drawable> make(Group& parent, const ImageDefinition::Animation& animation) {
    const auto sprite = parent.addSprite(animation.sprite_data);
    if (!animation.sequence.empty()) sprite->setSequence(animation.sequence);
    if (!animation.no_autoplay) sprite->play();
    return sprite;
}

Handle<Drawable> make(Group& parent, const ImageDefinition::TiledRectangle& tiled) {
    const auto rectangle = parent.addRect(tiled.size);
    rectangle->tiling = {parent.engine.textures.load(tiled.image), tiled.grid, tiled.offset};
    return rectangle;
}

// The maker adds the shape itself and must return a filled handle, because addDefined() uses it at
// once. Place, rotation, alpha and scale set by the maker are overwritten by those of the record.
Handle<Drawable> make(Group& parent, const ImageDefinition::ShapeMaker& makeShape) {
    return makeShape(parent);
}

}  // namespace

Handle<Drawable> addDefined(Group& parent, const ImageDefinition& definition) {
    const auto node = std::visit([&](const auto& source) { return make(parent, source); }, definition.source);
    node->anchor = definition.anchor;
    node->moveTo(definition.position);
    node->rotation = definition.rotation;
    node->alpha = definition.alpha;
    node->isVisible = definition.visible;
    // An axis with its own scale ignores the common one: scale 2 with scale_x 0.5 gives half the
    // width and twice the height.
    node->xScale = definition.scale_x.value_or(definition.scale);
    node->yScale = definition.scale_y.value_or(definition.scale);
    node->blend = definition.blend;
    // Without a tint the node keeps the colour it was made with.
    if (!definition.tint.empty()) node->color = Utils::rgbToUnit(definition.tint);
    // The corner offsets apply to an Image; for other nodes the path is ignored.
    if (auto* image = dynamic_cast<Image*>(node.get())) image->cornerOffsets = definition.path;
    if (node->setEffect(definition.filter))
        for (const auto& [name, value] : definition.filter_params) node->effect->set(name, value);
    return node;
}

}  // namespace ashvolo
