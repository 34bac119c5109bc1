#include "app/scene_list.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

template <std::derived_from<Scene> T>
void define(App& app, const std::string& name) {
    app.engine.scenes.define(name, [&app](Group& parent) { return parent.add<T>(app); });
}

}  // namespace

void defineScenes(App& app) {
    app.engine.scenes.define(homeScene, [](Group& parent) { return parent.add<Scene>(); });
}

}  // namespace ashvolo
