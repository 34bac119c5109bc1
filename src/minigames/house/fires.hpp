// The three fires on the house, and their crackle. Water shrinks a fire, and it grows back unless the
// water keeps coming.
#pragma once

#include "core/app.hpp"
#include "minigames/shared/sound_loop.hpp"
#include "toolkit/fire.hpp"

namespace ashvolo::house {

class Fires : public Group {
public:
    static constexpr int count = 3;
    /// Fires and water meet each other and nothing else.
    static constexpr std::uint16_t collisionBit = 2;

    explicit Fires(App& app);

    /// One step's growth, up to the full size.
    void grow();
    /// Puts out every fire that has shrunk too far to burn on, and answers how many went out.
    int putOutSmallFires();
    bool areOut() const { return fires_.empty(); }
    /// From 0 to 1.
    double shareOut() const { return 1 - static_cast<double>(fires_.size()) / count; }
    void stopSound() { sound_.stop(); }

private:
    void createFire(Point spot);
    /// The crackle dies down with each fire that goes out.
    void fadeSoundToFiresLeft();

    App& app_;
    std::vector<Handle<Fire>> fires_;
    SoundLoop sound_;
};

}  // namespace ashvolo::house
