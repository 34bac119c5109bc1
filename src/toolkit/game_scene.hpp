// What every scene does alike: it fades in from black, ticks once a step, reports itself, and leaves in two
// steps so that it never ends inside the callback that asked it to. A scene builds its contents into `game`
// in its constructor, adds its overlay last, and states only where it differs.
#pragma once

#include "toolkit/hud.hpp"
#include "toolkit/object.hpp"

namespace ashvolo {

struct SceneTraits {
    enum class Exit { covered, immediate };
    /// Where a step looks for a requested exit: before the scene's tick, so that it leaves without ticking
    /// again, or after it, so that it ticks once more before it leaves.
    enum class ExitCheck { beforeTick, afterTick };
    /// A mission lowers the music while it lasts.
    enum class Music { untouched, lowUntilCovered, lowUntilExit };

    std::optional<std::string> screen{};  ///< Its name in the analytics, when it reports one.
    std::optional<std::string> backTo{};  ///< Where the back key leads, when the scene decides that.
    Exit exit = Exit::covered;
    ExitCheck exitCheck = ExitCheck::beforeTick;
    Music music = Music::untouched;
    bool stopsSounds = false;  ///< All but the music, when it is gone.
    bool keepsTweens = false;  ///< They run on under the cover.

    /// A rescue mission: back to the hub, with the music lowered and no sound left behind.
    static SceneTraits mission(std::optional<std::string> screen) {
        return {.screen = std::move(screen),
                .backTo = "office",
                .music = Music::lowUntilCovered,
                .stopsSounds = true};
    }
};

class GameScene : public Scene {
public:
    App& app;

    /// Asks to leave on the next step. The first request of a visit holds.
    void endGameSafe(std::optional<std::string> sceneName = {});
    bool requestedExit() const { return nextScene_.has_value(); }
    bool gameEnded() const { return hasEnded_; }

    void show(ScenePhase phase) override;
    void hide(ScenePhase phase) override;
    bool handlesBackButton() const override { return traits_.backTo.has_value(); }
    void onBackButtonPressed() override;

protected:
    GameScene(App& app, SceneTraits traits);

    /// Once a step until the scene leaves; `dt` is in seconds.
    virtual void tick(double /*dt*/) {}
    /// The scene's own steps on leaving, after its tweens were cancelled and before the cover fades in.
    virtual void onEndGame(const std::string& /*nextScene*/) {}
    void onRemove() override;

    /// Puts the mission HUD, with its cover, on top of `game`. Its popups lead to the hub.
    Handle<Hud> addHud();
    /// Puts a cover alone on top of `game`, for a scene without the HUD.
    void addCover();

    Handle<Object> game;

private:
    void step();
    void endGame();
    void leave();

    SceneTraits traits_;
    Handle<TransitionView> cover_;
    std::optional<std::string> nextScene_;
    bool isLoaded_ = false, hasEnded_ = false;
};

}  // namespace ashvolo
