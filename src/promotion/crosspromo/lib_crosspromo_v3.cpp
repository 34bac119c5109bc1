/*
 * Builds the button and the grid around one shared games cache and one geometry, which is measured
 * once at construction.
 */
#include "promotion/crosspromo/lib_crosspromo_v3.hpp"

namespace ashvolo::crosspromo {

LibCrosspromoV3::LibCrosspromoV3(App& app)
    : games(app),
      app_(app),
      geometry_(app.engine.screen.size(),
                std::min(app.engine.screen.safeArea.width(), app.utils.get_safe_width())) {}

Handle<CrosspromoButton> LibCrosspromoV3::new_crosspromo_button(Group& parent, CrosspromoButton::Art art) {
    return parent.add<CrosspromoButton>(app_, *this, art);
}

Handle<CrosspromoSlider> LibCrosspromoV3::new_crosspromo() {
    // While a grid is open its handle is returned again, so two never lie on the stage together.
    if (!crosspromo_obj) crosspromo_obj = app_.engine.stage.add<CrosspromoSlider>(app_, games, geometry_);
    return crosspromo_obj;
}

}  // namespace ashvolo::crosspromo
