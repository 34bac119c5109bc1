/*
 * Finds the picture of a text line by font, pixel size and text, or rasterizes it. find resets an
 * entry's idle count, which releaseUnused raises, and the entry goes once that passes framesKept.
 */
#include "platform/desktop/render/text_cache.hpp"

namespace ashvolo::render {
namespace {

constexpr int framesKept = 120;
constexpr double stepsPerDoubling = 2, smallestZoom = 0.5;
constexpr double widestLine = 4096, largestEm = 512;

double steppedZoom(double zoom) {
    constexpr double slack = 0.01;
    // A zoom of 1.3 gives 0.757 - 0.01, rounded up to 1 step, or 1.41. The slack keeps 1.001 at 1.
    const double steps = std::ceil(stepsPerDoubling * std::log2(std::max(zoom, smallestZoom)) - slack);
    return std::exp2(steps / stepsPerDoubling);
}

}  // namespace

const Picture* TextCache::find(const TextStyle& style, const Text::Line& line, double pixelsPerUnit,
                               double zoom) {
    const double scale = std::min(pixelsPerUnit * steppedZoom(zoom), widestLine / line.box.width());
    const int em = static_cast<int>(std::lround(std::clamp(style.size * scale, 1.0, largestEm)));

    const auto [place, isNew] = lines_.try_emplace({style.font, em, line.text});
    Entry& entry = place->second;
    // An entry without a picture stays too, so a line that failed is not rasterized again each
    // frame.
    if (isNew) {
        if (auto bitmap = fonts_.rasterize(style.font, em, line.text))
            entry.picture.emplace(PreparedPicture(std::move(*bitmap)));
    }
    entry.idleFrames = 0;
    return entry.picture ? &*entry.picture : nullptr;
}

void TextCache::releaseUnused() {
    for (auto& [key, entry] : lines_) ++entry.idleFrames;
    std::erase_if(lines_, [](const auto& line) { return line.second.idleFrames > framesKept; });
}

}  // namespace ashvolo::render
