// The promotion of our other games: a button for the home screen, the grid that it opens, and the list
// behind both.
#pragma once

#include "promotion/crosspromo/crosspromo_button.hpp"
#include "promotion/crosspromo/crosspromo_slider.hpp"

namespace ashvolo::crosspromo {

class LibCrosspromoV3 {
public:
    static constexpr const char* lib_version = "v3";

    /// Measures the screen and fetches nothing.
    explicit LibCrosspromoV3(App& app);

    /// It places itself in the screen's corner, so `parent` must lie on the stage's origin.
    Handle<CrosspromoButton> new_crosspromo_button(Group& parent,
                                                   CrosspromoButton::Art art = CrosspromoButton::Art::plain);
    /// Opens the grid over everything, unless it is open.
    Handle<CrosspromoSlider> new_crosspromo();
    /// Closes the grid at once, if it is open.
    void destroy() { crosspromo_obj.remove(); }

    GamesCache games;
    Handle<CrosspromoSlider> crosspromo_obj;

private:
    App& app_;
    GridGeometry geometry_;
};

}  // namespace ashvolo::crosspromo
