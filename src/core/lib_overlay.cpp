/*
 * Limits the view to the design area, centred on the stage. The screen's origin is pushed inside
 * that area, and black rectangles cover the parts of the visible screen beyond its four edges.
 */
#include "core/lib_overlay.hpp"

#include "platform/engine.hpp"

namespace ashvolo {

void fitScreen(Engine& engine, const Settings& settings) {
    Screen& screen = engine.screen;
    // The settings give the area upright, and the stage lies on its side.
    const Size size{settings.design_game_height, settings.design_game_width};
    const Point center = Screen::center;
    const Rect area{center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
                    center.y + size.height / 2};
    screen.origin = {std::max(screen.origin.x, area.left), std::max(screen.origin.y, area.top)};

    const auto addBar = [&](const Rect& bar) {
        constexpr double roundingError = 1e-6;
        // Where the screen ends inside the area, the bar's width or height comes out negative and
        // the bar is skipped. The tolerance also drops slivers left by floating-point rounding.
        if (bar.width() > roundingError && bar.height() > roundingError)
            engine.stage.addRect(bar.size(), bar.center(), colors::black);
    };
    const Rect& shown = screen.actual;
    addBar({shown.left, shown.top, area.left, shown.bottom});
    addBar({area.right, shown.top, shown.right, shown.bottom});
    addBar({shown.left, area.bottom, shown.right, shown.bottom});
    addBar({shown.left, shown.top, shown.right, area.top});
}

}  // namespace ashvolo
