// What the kids of the two rooms have in common: their clothes and their voices.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

/// The six kid skins in a random order, so that no two kids of a visit look alike.
class KidDresses {
public:
    explicit KidDresses(App& app);

    const char* takeNext() { return skins_.at(taken_++); }

private:
    std::vector<const char*> skins_;
    size_t taken_ = 0;
};

/// A moan now and then, for as long as someone waits to be saved.
class SadSounds {
public:
    SadSounds(App& app, Duration first, std::chrono::seconds shortestPause)
        : app_(app), timeToKidSound_(first), shortestPause_(shortestPause) {}

    void update(double dt, bool isAnyKidLeft);

private:
    App& app_;
    Duration timeToKidSound_;
    std::chrono::seconds shortestPause_;
};

void playKidSaved(App& app);

}  // namespace ashvolo
