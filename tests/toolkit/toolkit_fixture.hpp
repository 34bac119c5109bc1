// A started game that stands in an empty mission, for trying the toolkit's pieces on.
#pragma once

#include "platform/json.hpp"
#include "support/test_game.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo {

class EmptyMission : public GameScene {
public:
    explicit EmptyMission(App& app) : GameScene(app, SceneTraits::mission({})), hud(addHud()) {}

    Handle<Hud> hud;
};

class ToolkitTest : public testing::Test {
protected:
    explicit ToolkitTest(const DeviceOptions& device = {}, const LaunchOptions& launch = {})
        : game(device, launch) {
        Scenes& scenes = app.engine.scenes;
        scenes.define("office", [](Group& parent) { return parent.add<Scene>(); });
        scenes.define("mission", [this](Group& parent) { return mission = parent.add<EmptyMission>(app); });
        enterMission();
    }

    void enterMission() {
        game.enter("mission");
        game.wait(600ms);
    }

    /// A field of the record as it stands on the disk.
    Json saved(const char* key) {
        return member(parseJson(app.engine.files.read(document("session.dat")).value()).value(), key);
    }

    TestGame game;
    App& app = game.app();
    Handle<EmptyMission> mission;
};

}  // namespace ashvolo
