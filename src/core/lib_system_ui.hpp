// Keeps an Android device in immersive full-screen mode: at launch, after every resume and after every
// alert. On other devices it does nothing.
#pragma once

#include "core/logger.hpp"
#include "platform/owner.hpp"

namespace ashvolo {

class SystemUi : private Owner {
public:
    SystemUi(Engine& engine, const Settings& settings);

private:
    void requestImmersiveMode();
    void applyImmersiveMode();

    Logger log_;
    int apiLevel_;
};

}  // namespace ashvolo
