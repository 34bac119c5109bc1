// One posed figure: bones of its own, and a group of part pictures that follow them.
#pragma once

#include "platform/display/group.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace ashvolo {

class Skeleton : public Group {
public:
    /// Names the picture file of an attachment's image.
    using ImageLookup = std::function<File(const std::string& image)>;

    struct Bone : BonePose {
        Transform world{};  ///< Into the skeleton node's coordinates, as of updateWorldTransform().
    };

    Skeleton(Engine& engine, std::shared_ptr<const SkeletonData> data, ImageLookup imageLookup);

    bool flipX = false, flipY = false;

    const SkeletonData& data() const { return *data_; }
    void setToSetupPose();

    /// Every slot then shows its attachment as this skin has it, else as the skin "default" has it.
    /// An unknown name is reported.
    void setSkin(std::string_view name);
    void setSkin(std::shared_ptr<const Skin> skin);
    /// Empty before a skin is set.
    std::string skinName() const { return skin_ ? skin_->name : ""; }

    /// Null for an unknown name. Change a bone between AnimationState::apply() and updateWorldTransform().
    Bone* findBone(std::string_view name);
    /// Shows an attachment, or nothing for the empty name, until an animation keys that slot.
    void setAttachment(std::string_view slot, std::string attachment);

    /// Places the part pictures.
    void updateWorldTransform();

private:
    friend class AnimationState;
    class Part;

    struct Slot {
        std::string attachment;
        Color color;
        bool isSetByGame = false;
        Handle<Part> part{};
        std::optional<std::string> shown{};  ///< The attachment that `part` was last dressed in.
    };

    void dress(size_t slot);

    std::shared_ptr<const SkeletonData> data_;
    ImageLookup imageLookup_;
    std::shared_ptr<const Skin> skin_, defaultSkin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<size_t> drawOrder_;
    /// Keeps the pictures this skin has shown, so that a blink does not load them again.
    std::map<std::string, std::shared_ptr<const Texture>> textures_;
};

}  // namespace ashvolo
