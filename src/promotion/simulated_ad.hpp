// The full-screen placeholder that the simulated network shows: coloured shapes, a close control and, for a
// video, a countdown.
#pragma once

#include "lib_ads/provider_lib.hpp"
#include "platform/display/group.hpp"

namespace ashvolo {

class SimulatedAd : public Group {
public:
    /// `onFinish` hears whether a video was watched to its end.
    SimulatedAd(App& app, AdType type, const std::optional<std::string>& provider,
                std::function<void(bool success)> onFinish);

private:
    struct Figure {
        double size;
        Point position;
        double rotation;
        bool isSquare;
    };

    Handle<Text> addLabel(std::string text, double size, Point position);
    Color randomColor();
    Figure nextFigure();
    Handle<Shape> addFigure(const Figure& figure);
    void startCountdown();
    void startAnimation();
    void addBatch();
    void finish(bool success);

    std::function<void(bool success)> onFinish_;
    Rect area_;
    Handle<Group> content_;
    int figureCount_ = 0;
};

}  // namespace ashvolo
