// Facts about the device the game runs on, and the shape of its screen in stage units.
#pragma once

#include <optional>
#include <string>

#include "platform/events.hpp"
#include "platform/geometry.hpp"

namespace ashvolo {

struct Device {
    std::string platformName = "Linux";  ///< "Android", "iPhone OS", "WinPhone" or "Linux".
    bool isSimulator = true;
    std::string build = "1.0";  ///< Of this platform layer.
    std::string appVersionString = "1.27";
    std::string bundleId = "invalid.tolvik.ashvolo";
    std::string osVersion{};
    std::optional<int> androidApiLevel{};
    std::string locale = "en_US";  ///< Empty when the device has none.
    Size screenPixels{1280, 720};
    double notchPixels = 0;  ///< Cut out of the left edge.

    bool isAndroid() const { return platformName == "Android"; }
    bool isIos() const { return platformName == "iPhone OS"; }
    bool isWindowsPhone() const { return platformName == "WinPhone"; }
    /// "en" and "US" of "en_US"; empty where the locale has no such part.
    std::string language() const;
    std::string country() const;

    /// "back" on the phones that have such a key, Android and Windows Phone; "q" in the simulator.
    bool isBackKey(const KeyEvent& key) const {
        return (key.keyName == "back" && (isAndroid() || isWindowsPhone())) ||
               (key.keyName == "q" && isSimulator);
    }
};

/// The stage is scaled to fit the screen whole and centred on it, so most screens show more than the
/// stage on one axis.
struct Screen {
    static constexpr Size content{480, 320};
    static constexpr Point center{240, 160};
    /// From this many pixels per unit on, images are taken in their "-hd" variant.
    static constexpr double hdFrom = 1.75;

    explicit Screen(const Device& device);

    double pixelsPerUnit;
    Rect actual;    ///< All that the device shows.
    Rect safeArea;  ///< The part of it that no notch covers.
    /// The top-left corner that layouts go by. It starts as that of `actual` and may be moved inwards.
    Point origin;
    double textOffset = 0;  ///< Added to the y of every new text.

    bool isHd() const;

    // The area that layouts go by.
    double left() const { return origin.x; }
    double top() const { return origin.y; }
    double right() const { return content.width - origin.x; }
    double bottom() const { return content.height - origin.y; }
    double width() const { return right() - left(); }
    double height() const { return bottom() - top(); }
    Size size() const { return {width(), height()}; }
};

}  // namespace ashvolo
