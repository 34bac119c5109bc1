#include "app/scene_list.hpp"

#include "core/app.hpp"
#include "scenes/menu/menu.hpp"
#include "scenes/office/office.hpp"

namespace ashvolo {
namespace {

template <std::derived_from<Scene> T>
void define(App& app, const std::string& name) {
    app.engine.scenes.define(name, [&app](Group& parent) { return parent.add<T>(app); });
}

}  // namespace

void defineScenes(App& app) {
    define<menu::Menu>(app, homeScene);
    define<office::Office>(app, "office");
}

}  // namespace ashvolo
