// A fire: two wavering flames, a pulsing glow of smoke and rising puffs. Its origin is the foot of the
// flames.
#pragma once

#include "platform/display/emitter.hpp"
#include "platform/display/group.hpp"

namespace ashvolo {

class Fire : public Group {
public:
    explicit Fire(Engine& engine);

    /// 1 at first.
    double currentSize() const { return size_; }
    void setSize(double size);

private:
    Handle<Image> addFlame(const File& file, Size size, double anchorY, double intensity, double speed);
    void pulseSmoke();

    Handle<Emitter> emitter_;
    Handle<Image> largeFlame_, smoke_, smallFlame_;
    double size_ = 1;
};

}  // namespace ashvolo
