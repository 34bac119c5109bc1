// The bar that fills as a mission's goal comes nearer. It stands at the left edge and fills upwards.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class ProgressBar : public Group {
public:
    explicit ProgressBar(App& app);

    /// Lays the bar along the top edge, where it fills from left to right.
    void layAcrossTheTop();

    double progress() const { return progress_; }
    /// From 0 to 1. Animated, the bar pulses, fills and chimes.
    void setProgress(double progress, bool animate = true);

private:
    App& app_;
    Handle<Group> window_;
    double progress_ = 0;
};

}  // namespace ashvolo
