/*
 * Poses one figure by turning bone poses into world transforms and placing an image for each slot
 * on its bone. Changes to bones, attachments, colours or draw order are only stored;
 * updateWorldTransform() makes them visible. It dresses a slot again only when its attachment
 * differs from the one last shown, so a steady pose costs no lookup in the skins.
 */
#include "platform/skeleton/skeleton.hpp"

#include <numeric>

#include "platform/engine.hpp"

namespace ashvolo {

/// The picture of one slot. A chain of scaled bones can shear it, so it has a whole transform of its own.
class Skeleton::Part : public Image {
public:
    explicit Part(Engine& engine) : Image(engine, std::make_shared<const Texture>()) {}

    Transform localTransform() const override { return placement; }
    std::optional<Rect> localBounds() const override {
        return isVisible ? Image::localBounds() : std::nullopt;
    }

    Transform onBone, placement;
};

namespace {

/// Between the skeleton's y, which grows upwards, and the stage's.
constexpr Transform upsideDown{1, 0, 0, -1, 0, 0};

}  // namespace

Skeleton::Skeleton(Engine& engine, std::shared_ptr<const SkeletonData> data, ImageLookup imageLookup)
    : Group(engine),
      data_(std::move(data)),
      imageLookup_(std::move(imageLookup)),
      defaultSkin_(data_->findSkin("default")),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()),
      drawOrder_(slots_.size()) {
    // Comes first, because updateWorldTransform() dereferences the part of each slot.
    for (Slot& slot : slots_) slot.part = add<Part>();
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose() {
    // The cast copies the pose alone; `world` stays stale until the next updateWorldTransform().
    for (size_t i = 0; i < bones_.size(); ++i) static_cast<BonePose&>(bones_[i]) = data_->bones[i].setup;
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
        slots_[i].isSetByGame = false;
    }
    std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
}

void Skeleton::setSkin(std::string_view name) {
    if (auto skin = data_->findSkin(name))
        setSkin(std::move(skin));
    else if (!bones_.empty())  // A rig that could not be read has been reported already.
        engine.reportError("Unknown skin: " + std::string(name));
}

void Skeleton::setSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    textures_.clear();
    // An empty optional differs from any string, even the empty one, so the update below dresses
    // every slot from the new skin.
    for (Slot& slot : slots_) slot.shown.reset();
    updateWorldTransform();
}

Skeleton::Bone* Skeleton::findBone(std::string_view name) {
    const auto index = data_->findBone(name);
    return index ? &bones_[*index] : nullptr;
}

void Skeleton::setAttachment(std::string_view slot, std::string attachment) {
    if (const auto index = data_->findSlot(slot)) {
        slots_[*index].attachment = std::move(attachment);
        slots_[*index].isSetByGame = true;
    } else if (!bones_.empty()) {
        engine.reportError("Unknown slot: " + std::string(slot));
    }
}

void Skeleton::dress(size_t index) {
    Slot& slot = slots_[index];
    // Noted before the search, so an attachment that no skin has leaves the part hidden and is not
    // looked up again on each update.
    slot.shown = slot.attachment;
    Part& part = *slot.part;
    part.isVisible = false;
    for (const Skin* skin : {skin_.get(), defaultSkin_.get()}) {
        if (!skin) continue;
        const auto found = skin->attachments.find({index, slot.attachment});
        if (found == skin->attachments.end()) continue;

        const Attachment& attachment = *found->second;
        auto& texture = textures_[attachment.image];
        if (!texture) texture = engine.textures.load(imageLookup_(attachment.image));
        part.texture = texture;
        part.resize(attachment.size);
        // Image coordinates grow downwards, a bone's upwards. This flip cancels the one in the
        // root: 5 below the image's origin is -5 on an upright bone and 5 below again on the
        // stage.
        part.onBone = attachment.pose.transform() * upsideDown;
        part.isVisible = true;
        return;
    }
}

void Skeleton::updateWorldTransform() {
    const Transform origin = upsideDown * Transform::of({}, 0, flipX ? -1 : 1, flipY ? -1 : 1);
    // One pass is enough, since parents come before their children in the list.
    for (size_t i = 0; i < bones_.size(); ++i) {
        const auto parent = data_->bones[i].parent;
        bones_[i].world = (parent ? bones_[*parent].world : origin) * bones_[i].transform();
    }

    for (size_t place = 0; place < drawOrder_.size(); ++place) {
        const size_t index = drawOrder_[place];
        const Slot& slot = slots_[index];
        if (slot.shown != slot.attachment) dress(index);
        Part& part = *slot.part;
        part.placement = bones_[data_->slots[index].bone].world * part.onBone;
        part.color = slot.color;
        // The places before this one are settled, so a part is only taken from a later place:
        // order 2, 0, 1 over children 0, 1, 2 needs one insert.
        if (&child(place) != &part) insert(part, place);
    }
}

}  // namespace ashvolo
