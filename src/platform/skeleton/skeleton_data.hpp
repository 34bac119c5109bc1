// A rig as it is read from its JSON file, shared by every skeleton made from it. Inside a skeleton y
// grows upwards and angles are degrees, counter-clockwise; times are seconds.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace ashvolo {

class Engine;

struct BonePose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    bool flipX = false, flipY = false;

    Transform transform() const {
        return Transform::of({x, y}, rotation, flipX ? -scaleX : scaleX, flipY ? -scaleY : scaleY);
    }
};

/// A picture on a bone.
struct Attachment {
    std::string image;
    BonePose pose;
    Size size;
};

struct Skin {
    std::string name;
    /// By slot index and attachment name.
    std::map<std::pair<size_t, std::string>, std::shared_ptr<const Attachment>> attachments{};
};

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { linear, stepped, bezier };
    Kind kind = Kind::linear;
    Point first{}, second{};  ///< The control points.

    double operator()(double progress) const;
};

template <class Value>
struct Key {
    double time = 0;
    Value value{};
    Curve curve{};
};

template <class Value>
using Keys = std::vector<Key<Value>>;

struct Animation {
    /// Rotations and translations are added to the setup pose, scales multiply it.
    struct BoneKeys {
        Keys<double> rotate;
        Keys<Point> translate, scale;
        Keys<bool> flipX, flipY;
    };

    struct SlotKeys {
        Keys<std::string> attachment;  ///< Empty shows nothing.
        Keys<Color> color;
    };

    std::string name;
    double duration = 0;
    std::vector<BoneKeys> bones;  ///< One for each bone of the skeleton.
    std::vector<SlotKeys> slots;  ///< One for each slot.
    Keys<std::vector<size_t>> drawOrder;
    Keys<std::string> events;
};

struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<size_t> parent;
        BonePose setup;
        // What any animation keys; the rest keeps whatever the game sets.
        bool isRotated = false, isTranslated = false, isScaled = false, isFlipped = false;
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        std::string attachment;
        Color color;
    };

    std::vector<Bone> bones;  ///< Parents first.
    std::vector<Slot> slots;  ///< From back to front.
    std::vector<std::shared_ptr<const Skin>> skins;
    std::vector<Animation> animations;

    std::optional<size_t> findBone(std::string_view name) const;
    std::optional<size_t> findSlot(std::string_view name) const;
    std::shared_ptr<const Skin> findSkin(std::string_view name) const;
    const Animation* findAnimation(std::string_view name) const;
};

/// Multiplies every length by `scale`. Throws std::runtime_error naming what is wrong or not supported.
SkeletonData parseSkeleton(std::string_view json, double scale);

/// Reads a resource. A file that is missing or refused is reported and gives a rig with nothing in it.
std::shared_ptr<const SkeletonData> readSkeleton(Engine& engine, const std::string& name, double scale);

}  // namespace ashvolo
