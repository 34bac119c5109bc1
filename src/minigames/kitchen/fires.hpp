// The kitchen's fires. Each has one remedy: water for a curtain, the towel for the pan, foam for the oil.
#pragma once

#include "core/app.hpp"
#include "minigames/shared/sound_loop.hpp"
#include "toolkit/fire.hpp"

namespace ashvolo::kitchen {

enum class Fuel { curtain, pan, oil };
enum class FireState { shrinking, settling, growing };

/// One fire that the tools can reach.
class Blaze : public Fire {
public:
    Blaze(Engine& engine, Fuel fuel, Point place);

    const Fuel fuel;
    FireState fireState = FireState::settling;

    void burn(double dt);
    bool isOut() const;
};

class Fires : public Group {
public:
    /// `onFireOut` runs when a fire is gone.
    Fires(App& app, Callback onFireOut);

    void light(Fuel fuel, Point place);
    void update(double dt);

    int count() const { return static_cast<int>(blazes_.size()); }
    int count(Fuel fuel) const;

    /// Water shrinks a burning curtain and makes burning fat flare up.
    void pourWaterOn(Blaze& blaze);
    void smother(Blaze& panFire);

private:
    void putOut(Blaze& blaze);
    void adjustFireSound();

    App& app_;
    Callback onFireOut_;
    std::vector<Handle<Blaze>> blazes_;
    SoundLoop crackle_, sizzle_;
};

}  // namespace ashvolo::kitchen
