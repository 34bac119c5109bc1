/*
 * Registers a factory for each scene under the name by which it is opened. define() binds a scene
 * type to the App and any extra services, and the factory adds the scene to the parent group it is
 * given. defineScenes() has to run before the first gotoScene().
 */
#include "app/scene_list.hpp"

#include "core/app.hpp"
#include "minigames/boat/boat_intro.hpp"
#include "minigames/boat/boat_minigame.hpp"
#include "minigames/cat/cat_minigame.hpp"
#include "minigames/dispatcher/dispatcher_minigame.hpp"
#include "minigames/house/house_minigame.hpp"
#include "minigames/kitchen/kitchen_minigame.hpp"
#include "minigames/livingroom/livingroom_minigame.hpp"
#include "scenes/developer/scene_demo.hpp"
#include "scenes/developer/scenes_menu.hpp"
#include "scenes/developer/template_game.hpp"
#include "scenes/garage/garage.hpp"
#include "scenes/menu/menu.hpp"
#include "scenes/office/office.hpp"
#include "scenes/pole/pole_slide.hpp"
#include "scenes/wardrobe/wardrobe.hpp"

namespace ashvolo {
namespace {

/// `services` follow the application object in the scene's constructor.
template <std::derived_from<Scene> T>
void define(App& app, const std::string& name, auto&... services) {
    // `app` and the services are captured by reference, so they must outlive the last use of the
    // factory.
    app.engine.scenes.define(name, [&](Group& parent) { return parent.add<T>(app, services...); });
}

}  // namespace

void defineScenes(App& app, Promotion& promotion) {
    // The one scene that takes a service; `promotion` reaches its constructor after `app`.
    define<menu::Menu>(app, homeScene, promotion);
    define<office::Office>(app, "office");
    define<wardrobe::Wardrobe>(app, "wardrobe");
    // Names need not match their types: "poleMinigame" opens a PoleSlide.
    define<pole::PoleSlide>(app, "poleMinigame");
    define<garage::Garage>(app, "garageMinigame");
    define<developer::ScenesMenu>(app, "scenesMenu");
    define<developer::SceneDemo>(app, "scene_demo");
    define<developer::TemplateGame>(app, "templateMinigame");
    define<house::HouseMinigame>(app, "houseMinigame");
    define<cat::CatMinigame>(app, "catMinigame");
    define<boat::BoatIntro>(app, "boatIntro");
    define<boat::BoatMinigame>(app, "boatMinigame");
    define<kitchen::KitchenMinigame>(app, "kitchenMinigame");
    define<livingroom::LivingroomMinigame>(app, "livingroomMinigame");
    define<dispatcher::DispatcherMinigame>(app, "dispatcherMinigame");
}

}  // namespace ashvolo
