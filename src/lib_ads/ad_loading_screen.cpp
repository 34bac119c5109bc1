/*
 * Covers the device's whole screen with a black rectangle that swallows touches from the start,
 * closes on a touch after half a second, and otherwise goes after two seconds.
 */
#include "lib_ads/ad_loading_screen.hpp"

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr Duration closesOnTouchAfter = 500ms;
constexpr Duration closesAfter = 2000ms;

}  // namespace

AdLoadingScreen::AdLoadingScreen(Engine& engine) : Group(engine) {
    moveTo(Screen::center);
    addRect(engine.screen.actual.size(), {}, colors::black)->swallowTouches();
    after(closesOnTouchAfter, [this] {
        child(0).onTouch(
            Phase::began, [this] { remove(); }, Touches::consume);
    });
    after(closesAfter, [this] { remove(); });
}

}  // namespace ashvolo
