// The black cover that hides every scene change. It takes all touches for as long as any of it shows.
#pragma once

#include "core/app.hpp"

namespace ashvolo {

class TransitionView : public Shape {
public:
    /// Opaque at first.
    explicit TransitionView(App& app);

    void show(Callback callback = {}) { fadeTo(1, std::move(callback)); }
    void hide(Callback callback = {}) { fadeTo(0, std::move(callback)); }

private:
    void fadeTo(double target, Callback callback);
};

}  // namespace ashvolo
