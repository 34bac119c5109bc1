// The fixture of the renderer's tests: a small screen whose pixels are stage units.
#pragma once

#include "platform/desktop/offscreen.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

using Rgb = std::array<int, 3>;

namespace rgb {
inline constexpr Rgb black{0, 0, 0}, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255},
    grey{128, 128, 128};
}

inline constexpr Color blue{0, 0, 1};

inline Rgb pixelOf(const Bitmap& bitmap, int x, int y) {
    const unsigned char* pixel = &bitmap.rgba.at(4UL * (y * bitmap.width + x));
    return {pixel[0], pixel[1], pixel[2]};
}

class CanvasTest : public testing::Test {
protected:
    struct Spot {
        int x, y;
        Rgb color;
        int tolerance = 3;
    };

    explicit CanvasTest(const DeviceOptions& options = {.screen = Screen::content}) : device(options) {}

    /// Writes a picture into the documents directory.
    File makePicture(const std::string& name, int width, int height,
                     const std::function<Color(int x, int y)>& colorAt) {
        Bitmap bitmap{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            const Color color = colorAt(i % width, i / width);
            for (const double channel : {color.r, color.g, color.b, color.a})
                bitmap.rgba.push_back(static_cast<unsigned char>(std::lround(255 * channel)));
        }
        EXPECT_TRUE(savePng(bitmap, device.documents() + "/" + name));
        // As everything in the documents came from outside, it is drawn only once it has been checked.
        engine.textures.check(stage, document(name), largestPicture, [](std::optional<Size>) {});
        device.wait(stepDuration);
        return document(name);
    }

    /// Red on the left and blue on the right. It is made once: written again, it would be another version of
    /// the file, and the textures of the one that was checked would draw nothing.
    File makeHalves(int side = 40) {
        if (engine.files.exists(document("halves.png"))) return document("halves.png");
        return makePicture("halves.png", side, side,
                           [side](int x, int) { return x < side / 2 ? colors::red : blue; });
    }

    void expectPixels(const std::vector<Spot>& spots, const Node* subject = nullptr) {
        const Bitmap frame = offscreen.capture(subject);
        for (const Spot& spot : spots) {
            const Rgb seen = pixelOf(frame, spot.x, spot.y);
            EXPECT_TRUE(std::ranges::equal(seen, spot.color,
                                           [&](int a, int b) { return std::abs(a - b) <= spot.tolerance; }))
                << "at " << spot.x << ", " << spot.y << ": " << testing::PrintToString(seen) << " instead of "
                << testing::PrintToString(spot.color);
        }
    }

    TestDevice device;
    Engine& engine = device.engine();
    Group& stage = engine.stage;
    Offscreen offscreen{engine};
};

}  // namespace ashvolo
