// The one switch for music and sound effects together.
#pragma once

#include "core/app.hpp"

namespace ashvolo::menu {

class SoundSwitch final : public Group {
public:
    explicit SoundSwitch(App& app);

private:
    void toggle();

    App& app_;
    Handle<Image> off_;
};

}  // namespace ashvolo::menu
