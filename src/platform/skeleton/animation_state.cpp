/*
 * Plays a skeleton's animations, fading from one to the next. Started animations form a stack of
 * layers, oldest first, while queued ones wait for the newest layer to reach their start time.
 * update() moves time on, sends events and starts what is due; apply() then writes the pose into
 * the skeleton's bones and slots, and advance() does both and refreshes the world transform.
 * Handlers may start animations from within update(), which the starts_ counter makes detectable.
 */
#include "platform/skeleton/animation_state.hpp"

#include <numeric>

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

/// Forgives the rounding in a sum of sixtieths.
constexpr double tolerance = 1e-6;
/// More animations than this never fade into each other at once.
constexpr size_t maxLayers = 4;

/// Angles travel the short way round.
double mix(double from, double to, double share) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so half way gives 360 and
    // not 180.
    return from + std::remainder(to - from, 360) * share;
}

Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

Color mix(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

/// The last key at or before `time`.
template <class Value>
const Key<Value>* keyAt(const Keys<Value>& keys, double time) {
    // Finds the first key later than `time` and steps back one; before the first key there is
    // none, hence null.
    const auto next = std::ranges::upper_bound(keys, time + tolerance, {}, &Key<Value>::time);
    return next == keys.begin() ? nullptr : &*(next - 1);
}

template <class Value>
Value valueAt(const Keys<Value>& keys, double time, Value unkeyed) {
    const Key<Value>* key = keyAt(keys, time);
    if (!key) return unkeyed;
    if (key == &keys.back()) return key->value;
    const Key<Value>& next = key[1];
    // The tolerance can pick a key slightly later than `time`, so the difference is kept from
    // going negative. The last key was handled above, so key[1] exists.
    return mix(key->value, next.value, key->curve(std::max(0.0, time - key->time) / (next.time - key->time)));
}

bool flagAt(const Keys<bool>& keys, double time) {
    const auto* key = keyAt(keys, time);
    return key && key->value;
}

}  // namespace

// With a duration of 2, a time of 2.5 gives 0.5 when looping and 2 when not. A duration of 0 is
// answered first, because fmod by zero is not a number.
double AnimationState::Entry::localTime() const {
    if (animation->duration == 0) return 0;
    return loop ? std::fmod(time, animation->duration) : std::min(time, animation->duration);
}

AnimationState::AnimationState(Skeleton& skeleton, MixTime mixTime)
    : skeleton_(skeleton), mixTime_(std::move(mixTime)) {}

const Animation* AnimationState::find(std::string_view name) const {
    const Animation* animation = skeleton_.data().findAnimation(name);
    // A rig that could not be read has been reported already.
    if (!animation && !skeleton_.data().bones.empty())
        skeleton_.engine.reportError("Unknown animation: " + std::string(name));
    return animation;
}

double AnimationState::mixTime(const Animation& from, const Animation& to) const {
    return mixTime_ ? mixTime_(from.name, to.name) : 0;
}

void AnimationState::setAnimation(std::string_view name, bool loop) {
    const Animation* animation = find(name);
    if (!animation) return;
    queue_.clear();
    start({animation, loop});
}

void AnimationState::addAnimation(std::string_view name, bool loop, double delay) {
    const Animation* animation = find(name);
    if (!animation) return;
    if (layers_.empty()) return start({animation, loop});

    const Animation& before = *(queue_.empty() ? layers_.back() : queue_.back()).animation;
    // The start is measured on the preceding animation's time. Without a positive delay, a
    // duration of 2 and a mix of 0.2 give 1.8, so the fade ends as the earlier animation does.
    queue_.push_back({animation, loop, delay > 0 ? delay : before.duration - mixTime(before, *animation)});
}

std::string AnimationState::currentName() const {
    return layers_.empty() ? "" : layers_.back().animation->name;
}

void AnimationState::start(Entry entry) {
    // An animation that was never advanced has not been seen, so there is nothing to fade from.
    if (!layers_.empty() && layers_.back().time == 0) layers_.pop_back();
    // Read after the pop above, so the mix time belongs to the animation that is really being
    // faded from.
    if (!layers_.empty()) entry.mixTime = mixTime(*layers_.back().animation, *entry.animation);
    if (layers_.size() == maxLayers) layers_.erase(layers_.begin());
    layers_.push_back(entry);
    ++starts_;
}

void AnimationState::update(double seconds) {
    if (layers_.empty()) return;
    // A copy, because handlers called by announce() can start animations and so change layers_.
    const Entry before = layers_.back();
    for (Entry& layer : layers_) layer.time += seconds * timeScale;
    layers_.back().hasStarted = true;
    announce(before, layers_.back().time);

    // Looks at the layers and queue afresh, since a handler may just have changed both.
    if (!queue_.empty() && layers_.back().time + tolerance >= queue_.front().startsAt) {
        start(queue_.front());
        queue_.pop_front();
    }
    // Searches from the newest layer down for one at full weight. It hides everything beneath it,
    // so the older layers go and it becomes the base.
    for (size_t i = layers_.size() - 1; i > 0; --i) {
        if (layers_[i].weight() < 1) continue;
        layers_.erase(layers_.begin(), layers_.begin() + i);
        break;
    }
}

/// Sends the events and completions between the entry's time and `time`, until a handler starts
/// another animation or removes the skeleton.
void AnimationState::announce(Entry before, double time) {
    const auto isInterrupted = [this, starts = starts_] {
        return starts != starts_ || skeleton_.isRemoved();
    };
    // The span excludes its start and includes its end. Both are shifted by the same tolerance, so
    // an event on the border of two updates is sent once. The first update starts below zero, so
    // that events at time 0 are sent too.
    const double from = before.hasStarted ? before.time + tolerance : -tolerance, to = time + tolerance;
    const double length = before.animation->duration;
    const bool repeats = before.loop && length > 0;

    // Each pass is one round of the loop. With length 1, going from 0.9 to 1.1 sends an event at
    // 0.95, then the completion at 1, then in the next pass an event at 0.05. An animation that
    // does not repeat gets a single pass.
    for (double pass = repeats ? std::floor(before.time / length) : 0; pass * length <= to; ++pass) {
        const auto isPassed = [&](double at) {
            return pass * length + at > from && pass * length + at <= to;
        };
        // The handlers are called through copies, because they may replace themselves.
        for (const auto& event : before.animation->events) {
            if (isPassed(event.time) && onEvent) decltype(onEvent){onEvent}(event.value);
            if (isInterrupted()) return;
        }
        if (isPassed(length) && onComplete) Callback{onComplete}();
        if (isInterrupted() || !repeats) return;
    }
}

void AnimationState::apply() {
    if (layers_.empty()) return;
    // The oldest layer counts fully whatever its weight, so the pose does not mix with what the
    // bones held from the previous step.
    for (const Entry& layer : layers_) applyBones(layer, &layer == &layers_.front() ? 1 : layer.weight());
    applySlots(layers_.back());
}

void AnimationState::advance(double seconds) {
    update(seconds);
    apply();
    skeleton_.updateWorldTransform();
}

// Keys are relative to the setup pose: rotation and translation are added, scale is multiplied, so
// an unkeyed channel falls back to the setup value. Bones, their data and their keys are matched
// by index. A channel not flagged in the data is left untouched.
void AnimationState::applyBones(const Entry& entry, double weight) {
    const double time = entry.localTime();
    for (size_t i = 0; i < skeleton_.bones_.size(); ++i) {
        const SkeletonData::Bone& data = skeleton_.data().bones[i];
        const Animation::BoneKeys& keys = entry.animation->bones[i];
        Skeleton::Bone& bone = skeleton_.bones_[i];

        if (data.isRotated) {
            const double rotation = data.setup.rotation + valueAt(keys.rotate, time, 0.0);
            // At full weight the angle is assigned directly; mixing from 0 to 270 would give -90
            // instead.
            bone.rotation = weight == 1 ? rotation : mix(bone.rotation, rotation, weight);
        }
        if (data.isTranslated) {
            const Point offset = valueAt(keys.translate, time, Point{});
            bone.x = std::lerp(bone.x, data.setup.x + offset.x, weight);
            bone.y = std::lerp(bone.y, data.setup.y + offset.y, weight);
        }
        if (data.isScaled) {
            const Point factor = valueAt(keys.scale, time, Point{1, 1});
            bone.scaleX = std::lerp(bone.scaleX, data.setup.scaleX * factor.x, weight);
            bone.scaleY = std::lerp(bone.scaleY, data.setup.scaleY * factor.y, weight);
        }
        if (data.isFlipped) {
            // A flip cannot be blended, so the layer applied last decides, even at a small weight.
            bone.flipX = flagAt(keys.flipX, time);
            bone.flipY = flagAt(keys.flipY, time);
        }
    }
}

void AnimationState::applySlots(const Entry& entry) {
    const double time = entry.localTime();
    for (size_t i = 0; i < skeleton_.slots_.size(); ++i) {
        const SkeletonData::Slot& data = skeleton_.data().slots[i];
        const Animation::SlotKeys& keys = entry.animation->slots[i];
        Skeleton::Slot& slot = skeleton_.slots_[i];

        const auto* key = keyAt(keys.attachment, time);
        // A key takes the slot back from the game. Until one is reached, an attachment set by the
        // game stays, and other slots show their setup attachment.
        if (key) slot.isSetByGame = false;
        if (!slot.isSetByGame) slot.attachment = key ? key->value : data.attachment;
        slot.color = valueAt(keys.color, time, data.color);
    }

    // Without a key the slots are drawn in their setup order: 0, 1, 2 and so on.
    if (const auto* key = keyAt(entry.animation->drawOrder, time))
        skeleton_.drawOrder_ = key->value;
    else
        std::iota(skeleton_.drawOrder_.begin(), skeleton_.drawOrder_.end(), 0);
}

}  // namespace ashvolo
