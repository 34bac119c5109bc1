#include "lib_ads/banner_border.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

/// How much of the border lies beyond the screen's edge: banners are lower in landscape.
constexpr double landscapeOverhang = 8;

}  // namespace

void BannerBorder::show(const AdHook& hook) {
    if (!image_) {
        image_ = app_.engine.stage.addImage("lib_ads/lib_ads_banner.png", {570, 60}, Screen::center);
        image_->anchor = {0.5, 0};
        image_->swallowTouches();
    }
    const Screen& screen = app_.engine.screen;
    const double overhang =
        app_.tolvik_settings.orientation == Orientation::landscape ? landscapeOverhang : 0;
    const bool isAtBottom = hook.yAlign == "bottom";
    image_->rotation = isAtBottom ? 180 : 0;
    image_->y = isAtBottom ? screen.bottom() + overhang : screen.top() - overhang;
    image_->isVisible = true;
}

void BannerBorder::hide() {
    if (image_) image_->isVisible = false;
}

}  // namespace ashvolo
