// A developer's page with a button for every scene. Nothing in the game leads here:
// `simulator --window --scene scenesMenu`.
#pragma once

#include "core/app.hpp"

namespace ashvolo::developer {

class ScenesMenu final : public Scene {
public:
    explicit ScenesMenu(App& app);

private:
    void addButton(const std::string& label, Point position, Callback onRelease);
};

}  // namespace ashvolo::developer
