/*
 * Finds parts of a rig by name and shapes the progress between two keys. The searches are linear,
 * return the first match and give an empty or null result for an unknown name, which the caller
 * must check.
 */
#include "platform/skeleton/skeleton_data.hpp"

namespace ashvolo {
namespace {

template <class Named>
std::optional<size_t> indexNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) return {};
    return found - list.begin();
}

// One coordinate of a cubic whose ends are fixed at 0 and 1; with 0 and 1 as control values, t =
// 0.5 gives 0.375 + 0.125 = 0.5.
double bezier(double first, double second, double t) {
    return 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
}

}  // namespace

double Curve::operator()(double progress) const {
    if (kind == Kind::linear) return progress;
    if (kind == Kind::stepped) return 0;

    // The curve's x grows steadily, so halving finds the parameter at which it equals the progress.
    double t = 0.5;
    // Twelve steps, from 0.25 down to about 0.00012, which is also the largest error left in t.
    for (double step = 0.25; step > 1e-4; step /= 2)
        t += bezier(first.x, second.x, t) < progress ? step : -step;
    return bezier(first.y, second.y, t);
}

std::optional<size_t> SkeletonData::findBone(std::string_view name) const {
    return indexNamed(bones, name);
}

std::optional<size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexNamed(slots, name);
}

std::shared_ptr<const Skin> SkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found == skins.end() ? nullptr : *found;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexNamed(animations, name);
    return index ? &animations[*index] : nullptr;
}

}  // namespace ashvolo
