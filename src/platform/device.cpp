/*
 * Splits the locale into its parts and works out how much of the stage's coordinate space the
 * screen shows.
 */
#include "platform/device.hpp"

namespace ashvolo {

std::string Device::language() const {
    // Cuts at the first separator while country() cuts at the last, so "zh-Hans_CN" gives "zh" and
    // "CN". Without a separator the whole locale is the language.
    return locale.substr(0, locale.find_first_of("_-"));
}

std::string Device::country() const {
    const size_t separator = locale.find_last_of("_-");
    return separator == locale.npos ? "" : locale.substr(separator + 1);
}

Screen::Screen(const Device& device)
    : pixelsPerUnit(
          std::min(device.screenPixels.width / content.width, device.screenPixels.height / content.height)) {
    // For 1280 by 720 pixels the scale is 2.25, so `actual` runs from about -44.4 to 524.4 across
    // and from 0 to 320 down.
    const double halfWidth = device.screenPixels.width / pixelsPerUnit / 2;
    const double halfHeight = device.screenPixels.height / pixelsPerUnit / 2;
    actual = {center.x - halfWidth, center.y - halfHeight, center.x + halfWidth, center.y + halfHeight};
    safeArea = actual;
    safeArea.left += device.notchPixels / pixelsPerUnit;
    origin = {actual.left, actual.top};
}

bool Screen::isHd() const {
    // Rounded so that a quotient a hair below the threshold still counts as reaching it.
    return std::round(pixelsPerUnit * 1e10) / 1e10 >= hdFrom;
}

}  // namespace ashvolo
