// The alarm bell: a box with two gongs that shake while it rings. The scene plays its sound.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo {

class Bell : public Group {
public:
    explicit Bell(Engine& engine);

    void startRinging();
    void stopRinging();
    bool isRinging() const { return static_cast<bool>(ringing_); }

private:
    void shake();

    std::array<Handle<Image>, 2> gongs_;
    Handle<Image> leftRing_, rightRing_;
    Timer ringing_;
};

}  // namespace ashvolo
