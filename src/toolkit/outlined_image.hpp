// A picture with a white stroke around its opaque area.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo {

class OutlinedImage : public Group {
public:
    /// A greater `precision` gives a coarser outline.
    OutlinedImage(Engine& engine, const std::string& path, double precision = 1);

    void setStrokeWidth(double width) { outline_->strokeWidth = width; }
    void setStrokeOffset(std::optional<double> x, std::optional<double> y);
    void setStrokeAlpha(double alpha) { outline_->alpha = alpha; }

private:
    Handle<Shape> outline_;
};

}  // namespace ashvolo
