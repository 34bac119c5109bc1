/*
 * Turns a rig into the JSON text of a skeleton. On the way the y axis is flipped, which negates y
 * positions and angles, and lengths are multiplied by the rig's scale. Indices are replaced by
 * names, and optional or resting values are left out. Each animation is baked into a key per
 * frame, and exportTimelines() then thins those keys out within the tolerances.
 */
#include "assets/rigs/export.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/rigs/bake.hpp"

namespace rigs {
namespace {

// The game searches the skins in the order of the file.
using Json = nlohmann::ordered_json;

// How far the straight lines between keys may stray from the drawn movement.
constexpr double turnTolerance = 0.25;
// Measured in the rig's own units, because the keys are thinned before point() applies the rig's
// scale. The turn tolerance is in degrees.
constexpr double moveTolerance = 0.12;
constexpr double scaleTolerance = 0.002;

double rounded(double value) {
    return std::round(value * 1000) / 1000 + 0.0;  // adding zero turns -0 into 0
}

// With a scale of 0.5, (10, 4) becomes x 5 and y -2. Callers merge the two members into a larger
// object with update().
Json point(const Rig& rig, Pair position) {
    return {{"x", rounded(position[0] * rig.scale)}, {"y", rounded(-position[1] * rig.scale)}};
}

Json exportBone(const Rig& rig, const Bone& bone) {
    Json json{{"name", bone.name}};
    if (bone.parent) json["parent"] = rig.bones[*bone.parent].name;
    json.update(point(rig, bone.position));
    return json;
}

Json exportSlot(const Rig& rig, const Slot& slot) {
    Json json{{"name", slot.name}, {"bone", rig.bones[slot.bone].name}};
    if (!slot.attachment.empty()) json["attachment"] = slot.attachment;
    if (!slot.tint.empty()) json["color"] = slot.tint + "ff";
    return json;
}

Json exportSkin(const Rig& rig, const Skin& skin) {
    // An explicit object, so that a skin without attachments is written as {} and not as null.
    Json json = Json::object();
    for (const auto& [slot, key, picture, box, mirrored] : skin.attachments) {
        // A region is placed by its middle, not its corner: left 10 and width 20 give 20.
        // Mirroring happens about x = 0, so it needs both the negated position, -20, and the
        // negative scale below.
        const double middle = box.left + box.width / 2;
        Json region{{"name", picture}};
        region.update(point(rig, {mirrored ? -middle : middle, box.top + box.height / 2}));
        if (mirrored) region["scaleX"] = -1;
        region["width"] = rounded(box.width * rig.scale);
        region["height"] = rounded(box.height * rig.scale);
        // Missing levels are created on first use, so attachments of the same slot gather under
        // one name.
        json[rig.slots[slot].name][key] = region;
    }
    return json;
}

Json exportTimelines(const Rig& rig, const BakedBone& bone) {
    Json json = Json::object();
    const auto add = [&](const char* name, const std::vector<Key>& frames, Pair rest, double tolerance,
                         const auto& describe) {
        // Compared exactly and before thinning. A bone that is held still away from its rest keeps
        // its timeline, since leaving it out would put it back at rest.
        if (std::ranges::all_of(frames, [&](const Key& frame) { return frame.value == rest; })) return;
        for (const Key& key : simplify(frames, tolerance)) {
            Json entry{{"time", rounded(key.time)}};
            entry.update(describe(key.value));
            json[name].push_back(entry);
        }
    };
    add("rotate", bone.turn, {0, 0}, turnTolerance, [](Pair turn) {
        // Only the first number of a turn key is used. Its sign changes because flipping y
        // reverses the direction of rotation.
        return Json{{"angle", rounded(-turn[0])}};
    });
    add("translate", bone.move, {0, 0}, moveTolerance, [&](Pair move) { return point(rig, move); });
    // Scales are plain factors, so neither the flipped axis nor the rig's scale affects them.
    add("scale", bone.scale, {1, 1}, scaleTolerance, [](Pair scale) {
        return Json{{"x", rounded(scale[0])}, {"y", rounded(scale[1])}};
    });
    return json;
}

Json exportCues(const std::vector<Cue>& cues) {
    Json json = Json::array();
    for (const auto& [time, name] : cues)
        json.push_back({{"time", time}, {"name", name.empty() ? Json() : Json(name)}});
    return json;
}

// `order` lists slot indices by drawing position and must contain each index below its size once.
// A slot's offset is its position less its index: for 2, 0, 1 the slots 0, 1 and 2 get 1, 1 and
// -2. Slots that stay in place are not listed.
Json exportDrawOrder(const Rig& rig, const std::vector<size_t>& order) {
    Json offsets = Json::array();
    for (size_t slot = 0; slot < order.size(); ++slot) {
        const auto offset = std::ranges::find(order, slot) - order.begin() - std::ptrdiff_t(slot);
        if (offset != 0) offsets.push_back({{"slot", rig.slots[slot].name}, {"offset", offset}});
    }
    // A single key at time 0, so the order holds for the whole animation.
    return Json::array({{{"time", 0}, {"offsets", offsets}}});
}

Json exportAnimation(const Rig& rig, const Animation& animation) {
    Json json = Json::object();
    const auto baked = bake(rig, animation);
    for (size_t i = 0; i < baked.size(); ++i) {
        const Json timelines = exportTimelines(rig, baked[i]);
        if (!timelines.empty()) json["bones"][rig.bones[i].name] = timelines;
    }
    for (const auto& [slot, cues] : animation.shown) {
        json["slots"][rig.slots[slot].name]["attachment"] = exportCues(cues);
    }
    // Ascending indices are the order of the rig's slots and need no entry. An empty order counts
    // as sorted too.
    if (!std::ranges::is_sorted(animation.drawOrder))
        json["drawOrder"] = exportDrawOrder(rig, animation.drawOrder);
    if (!animation.events.empty()) json["events"] = exportCues(animation.events);
    return json;
}

}  // namespace

std::string exportSkeleton(const Rig& rig) {
    Json json;
    for (const Bone& bone : rig.bones) json["bones"].push_back(exportBone(rig, bone));
    for (const Slot& slot : rig.slots) json["slots"].push_back(exportSlot(rig, slot));
    for (const Skin& skin : rig.skins) json["skins"][skin.name] = exportSkin(rig, skin);
    // Events are gathered from all animations in a loop of their own, so that their names stand
    // ahead of the animations in the ordered output. A name used several times gives one entry.
    for (const Animation& animation : rig.animations) {
        for (const Cue& event : animation.events) json["events"][event.name] = Json::object();
    }
    for (const Animation& animation : rig.animations) {
        json["animations"][animation.name] = exportAnimation(rig, animation);
    }
    return json.dump() + "\n";
}

}  // namespace rigs
