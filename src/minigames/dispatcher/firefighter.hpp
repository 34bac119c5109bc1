// The firefighter who is sent to each emergency: walks in to the alarm bell, gives a thumbs-up and runs off.
#pragma once

#include "minigames/shared/sound_loop.hpp"
#include "toolkit/spine_character.hpp"

namespace ashvolo::dispatcher {

class Firefighter : public SpineCharacter {
public:
    explicit Firefighter(App& app);

    Callback onThumbsUp;
    /// Runs when he has left and the bell has died away.
    Callback onGone;

    /// In one of the six outfits that were drawn for this visit.
    void send();

private:
    struct Outfit {
        Gender gender;
        std::string helmet, suit;
    };

    void giveThumbsUp();
    void runOff();

    std::vector<Outfit> characterSkins_;
    SoundLoop bell_;
};

}  // namespace ashvolo::dispatcher
