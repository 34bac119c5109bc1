// What the two halves of the house fire, the net and the hose, have in common.
#pragma once

#include "toolkit/progress_bar.hpp"
#include "toolkit/spine_character.hpp"

namespace ashvolo::house {

class PhaseGame : public Group {
public:
    /// Each phase fills this much of the progress bar.
    static constexpr double progressShare = 0.5;

    using Group::Group;

    virtual void startIntroAnimation() = 0;
    /// `dt` is in seconds.
    virtual void tick(double dt) = 0;

protected:
    /// The hydrant's picture and that of its hose are drawn to lie on each other.
    Handle<Image> addAtHydrant(const File& file) {
        const auto image = addImage(file, {126, 86}, {50, 340});
        image->anchor.y = 1;
        return image;
    }
};

/// A hidden shadow in the colour of the garden.
inline void giveGardenShadow(SpineCharacter& character) {
    character.setShadowImage("country-house-character-shadow");
    character.shadow->blend = Blend::normal;
}

}  // namespace ashvolo::house
