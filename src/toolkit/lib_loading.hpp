// The "loading" indicator: three dots that hop until it is removed.
#pragma once

#include "toolkit/object.hpp"

namespace ashvolo::lib_loading {

inline Handle<Object> new_loading_dots(App& app, Group& parent) {
    constexpr int frames = 18;

    app.logger("LIB_LOADING")("new_loading_dots");
    const auto dots = parent.add<Object>(app);
    const Sheet sheet{"cross_v3/loading.png",
                      Sheet::grid(frames, 2, {100, 100}, 2),
                      {{"loading", Sheet::inOrder(frames), 720ms}}};
    dots->items["sprite"] = dots->add_image({ImageDefinition::Animation{sheet}});
    return dots;
}

}  // namespace ashvolo::lib_loading
