// The electrical fault: sparks that leap from the socket and crackle for as long as the power is on.
#pragma once

#include "core/app.hpp"

namespace ashvolo::livingroom {

class Electricity : public Group {
public:
    explicit Electricity(App& app);

private:
    void flash();

    App& app_;
    std::vector<Handle<Image>> sparks_;
    Handle<Image> glow_;
    int flashesUntilCrackle_ = 3;
};

}  // namespace ashvolo::livingroom
