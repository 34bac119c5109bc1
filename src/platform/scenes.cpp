/*
 * Swaps the scene inside one layer group, with an optional fade. gotoScene() first fades out the
 * scene on show, if any. change() then removes it, builds the next and fades that in.
 */
#include "platform/scenes.hpp"

#include <utility>

#include "platform/engine.hpp"

namespace ashvolo {

Scenes::Scenes(Engine& engine) : layer_(engine.stage.addGroup()) {}

void Scenes::gotoScene(const std::string& name, SceneEffect effect) {
    if (!isDefined(name)) return layer_->engine.reportError("Unknown scene: " + name);

    // Also drops a fade-out still under way, so its pending change() does not run.
    layer_->cancelTweens();
    const Duration fade = effect.kind == SceneEffect::Kind::fade ? effect.time : Duration::zero();
    if (current_ && fade > Duration::zero())
        layer_->tween({.alpha = 0}, fade).then([this, name, fade] { change(name, fade); });
    else
        change(name, fade);
}

// The name is a copy, because a caller may pass currentName(), which is overwritten here.
void Scenes::change(std::string name, Duration fadeIn) {
    if (current_) {
        leaving.emit(currentName_);
        current_->hide(ScenePhase::will);
        current_->hide(ScenePhase::did);
        current_.remove();
    }
    previousName_ = std::exchange(currentName_, name);
    current_ = factories_.at(name)(*layer_);

    const Handle<Scene> scene = current_;
    scene->show(ScenePhase::will);
    const auto finish = [scene] {
        if (scene) scene->show(ScenePhase::did);
    };
    if (fadeIn > Duration::zero()) {
        layer_->alpha = 0;
        layer_->tween({.alpha = 1}, fadeIn).then(finish);
    } else {
        layer_->alpha = 1;
        finish();
    }
}

}  // namespace ashvolo
