/*
 * Samples an animation at evenly spaced times and records each bone's move, scale and turn as
 * keys. For each moment poseAt() fills a whole pose in three passes: the bones' own tracks, then
 * the limbs, then the aimed bones, each building on what the earlier ones set. A limb that reaches
 * for a point is worked out by solve(), which sees the target from the limb's upper joint through
 * fromJoint(). Turns are in degrees, relative to the parent bone, and a limb without any turn
 * points along positive y.
 */
#include "assets/rigs/bake.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rigs {
namespace {

constexpr double framesPerSecond = 60;
constexpr double degree = std::numbers::pi / 180;

struct BonePose {
    Pair move{0, 0};
    Pair scale{1, 1};
    double turn = 0;
};

using Pose = std::vector<BonePose>;

/// A point of the root bone's space as seen from the joint of `bone`, before that bone turns.
Pair fromJoint(const Rig& rig, const Pose& pose, size_t bone, Pair point) {
    // The bone must have a parent, so the root cannot be passed. The recursion ends at the root's
    // children, because the point is already given in the root's space.
    const size_t parent = *rig.bones[bone].parent;
    if (rig.bones[parent].parent) {
        const auto [x, y] = fromJoint(rig, pose, parent, point);
        const double sin = std::sin(pose[parent].turn * degree), cos = std::cos(pose[parent].turn * degree);
        // Undoes the parent's turn, then its scale, which must not be zero. With a turn of 90 and
        // no scaling, (0, 5) becomes (5, 0).
        point = {(x * cos + y * sin) / pose[parent].scale[0], (y * cos - x * sin) / pose[parent].scale[1]};
    }
    return {point[0] - rig.bones[bone].position[0] - pose[bone].move[0],
            point[1] - rig.bones[bone].position[1] - pose[bone].move[1]};
}

/// The turns of a limb's two bones that bring its end to `target`, or as near as it gets.
Pair solve(const Rig& rig, const Pose& pose, const Limb& limb, Pair target) {
    const auto [x, y] = fromJoint(rig, pose, limb.upper, target);
    // A bone's length is the y position of the next joint, so both bones of a limb have to lie
    // along y at rest.
    const double upper = rig.bones[limb.lower].position[1], lower = rig.bones[limb.end].position[1];
    // The law of cosines. With both lengths 10 and the target at (0, 10) the cosine is -0.5, so
    // the bend is 120 and the swing -60. A target out of reach leaves the range of acos and is
    // clamped: too far gives a straight limb, too near a folded one.
    const double cosine = (x * x + y * y - upper * upper - lower * lower) / (2 * upper * lower);
    const double bend = std::acos(std::clamp(cosine, -1.0, 1.0)) * (limb.jointForward ? -1 : 1);
    // The direction to the target, less the angle by which the bend carries the limb's end away
    // from the line of the upper bone.
    const double swing =
        std::atan2(-x, y) - std::atan2(lower * std::sin(bend), upper + lower * std::cos(bend));
    return {swing / degree, bend / degree};
}

Pose poseAt(const Rig& rig, const Animation& animation, double time) {
    Pose pose(rig.bones.size());
    for (const auto& [bone, motion] : animation.bones) {
        if (motion.move) pose[bone].move = motion.move->at(time);
        if (motion.scale) pose[bone].scale = motion.scale->at(time);
        if (motion.turn) pose[bone].turn = motion.turn->at(time)[0];
    }
    for (const auto& [index, motion] : animation.limbs) {
        const Limb& limb = rig.limbs[index];
        // The pair holds the two turns, or for a reaching limb the target point, which solve()
        // replaces by turns.
        Pair turns = motion.track.at(time);
        if (motion.kind == LimbMotion::Kind::reach) turns = solve(rig, pose, limb, turns);
        pose[limb.upper].turn = turns[0];
        pose[limb.lower].turn = turns[1];
    }
    for (const auto& [bone, motion] : animation.bones) {
        if (!motion.aimed) continue;
        // Takes the turns of the bones above out again, so the aimed bone keeps its direction
        // while they move: 10 below a parent turned by 30 becomes -20. The walk stops at bone 0,
        // whose turn still carries over.
        for (auto above = rig.bones[bone].parent; above.value_or(0) != 0; above = rig.bones[*above].parent) {
            pose[bone].turn -= pose[*above].turn;
        }
    }
    return pose;
}

}  // namespace

std::vector<BakedBone> bake(const Rig& rig, const Animation& animation) {
    std::vector<BakedBone> bones(rig.bones.size());
    // The step is stretched to fit, so that the last key falls on the end: 0.99 seconds make 60
    // steps of 0.0165. Both ends are sampled, which gives one key more than there are steps.
    const int frames = static_cast<int>(std::ceil(animation.length * framesPerSecond));
    for (int frame = 0; frame <= frames; ++frame) {
        const double time = animation.length * frame / frames;
        const Pose pose = poseAt(rig, animation, time);
        for (size_t i = 0; i < bones.size(); ++i) {
            // A solved angle may jump by a full circle from one frame to the next.
            const double before = frame == 0 ? 0 : bones[i].turn.back().value[0];
            // remainder() picks the shortest way from the previous angle: after 170, a turn of
            // -175 is stored as 185. Straight lines between the keys then never take the long way
            // round.
            bones[i].turn.push_back({time, {before + std::remainder(pose[i].turn - before, 360), 0}});
            bones[i].move.push_back({time, pose[i].move});
            bones[i].scale.push_back({time, pose[i].scale});
        }
    }
    return bones;
}

}  // namespace rigs
