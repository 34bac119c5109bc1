// Plays a skeleton's animations, one at a time, fading from each into the next.
#pragma once

#include <deque>

#include "platform/skeleton/skeleton.hpp"

namespace ashvolo {

class AnimationState {
public:
    /// The seconds over which one animation fades into another.
    using MixTime = std::function<double(std::string_view from, std::string_view to)>;

    /// Without `mixTime` every change is a cut. The state must not outlive its skeleton.
    explicit AnimationState(Skeleton& skeleton, MixTime mixTime = {});

    double timeScale = 1;
    /// Called from update() at the end of every pass.
    Callback onComplete;
    /// Called from update() with the name of each event key that was passed.
    std::function<void(const std::string&)> onEvent;

    /// Starts at once and drops the queue. An unknown name is reported.
    void setAnimation(std::string_view name, bool loop);
    /// Starts when the animation before it has run its length once, less the mix time; or, with a
    /// positive `delay`, when that one has run for so many seconds.
    void addAnimation(std::string_view name, bool loop, double delay = 0);
    /// Empty when nothing plays.
    std::string currentName() const;
    /// While the current animation still fades in over the one before it.
    bool isMixing() const { return layers_.size() > 1; }

    void update(double seconds);
    /// Poses the skeleton's bones and slots.
    void apply();
    /// update(), apply(), and the skeleton's world transform.
    void advance(double seconds);

private:
    struct Entry {
        const Animation* animation;
        bool loop;
        double startsAt = 0;  ///< On the clock of the entry before it.
        double time = 0;
        bool hasStarted = false;
        double mixTime = 0;  ///< Over which it fades in.

        double localTime() const;
        double weight() const { return time >= mixTime ? 1 : time / mixTime; }
    };

    const Animation* find(std::string_view name) const;
    double mixTime(const Animation& from, const Animation& to) const;
    void start(Entry entry);
    void announce(Entry before, double time);
    void applyBones(const Entry& entry, double weight);
    void applySlots(const Entry& entry);

    Skeleton& skeleton_;
    MixTime mixTime_;
    std::vector<Entry> layers_;  ///< The last one is current; those before it are fading out.
    std::deque<Entry> queue_;
    unsigned starts_ = 0;
};

}  // namespace ashvolo
