// The hardware back key: it closes a dialog, else leaves the scene, and on the home screen asks to quit.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class BackKey : private Owner {
public:
    explicit BackKey(App& app);

private:
    bool handle(const KeyEvent& key);
    void goBack();
    void askToQuit();

    App& app_;
};

}  // namespace ashvolo
