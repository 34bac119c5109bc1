// A rig as its source describes it: in the pictures' units, y down, angles in degrees clockwise.
// Bones and slots are referred to by their place in the rig's lists.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/rigs/pictures.hpp"
#include "assets/rigs/script.hpp"
#include "assets/rigs/track.hpp"

namespace rigs {

struct Bone {
    std::string name;
    std::optional<size_t> parent;
    Pair position{};
};

/// Two bones that hang straight down, and the hand or foot at their end.
struct Limb {
    std::string name;
    size_t upper = 0, lower = 0, end = 0;
    bool jointForward = false;  ///< True of a knee, false of an elbow.
};

struct Slot {
    std::string name;
    size_t bone = 0;
    std::string attachment;  ///< Shown at rest; empty for nothing.
    std::string tint;        ///< "rrggbb"; empty for none.
};

struct Attachment {
    size_t slot = 0;
    std::string key, picture;
    Box box;
    bool mirrored = false;
};

struct Skin {
    std::string name;
    std::vector<Attachment> attachments;
};

/// An attachment shown or an event fired.
struct Cue {
    double time = 0;
    std::string name;
};

struct BoneMotion {
    std::optional<Track> move, scale, turn;
    bool aimed = false;  ///< `turn` counts from the root bone instead of the parent.
};

struct LimbMotion {
    enum class Kind { bend, reach };
    Kind kind = Kind::bend;
    Track track;
};

struct Animation {
    std::string name;
    double length = 0;
    bool loops = false;
    std::map<size_t, BoneMotion> bones;
    std::map<size_t, LimbMotion> limbs;
    std::map<size_t, std::vector<Cue>> shown;
    std::vector<size_t> drawOrder;  ///< Slots, back to front.
    std::vector<Cue> events;
};

struct Rig {
    double scale = 1;  ///< Units of the skeleton file to one unit of the pictures.
    std::vector<Bone> bones;
    std::vector<Limb> limbs;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
};

Rig parseRig(std::vector<Line> script, const PictureBoxes& pictures);

}  // namespace rigs
