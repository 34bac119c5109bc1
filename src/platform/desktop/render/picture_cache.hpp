// The decoded form of every texture that was drawn, kept until the texture's last user is gone.
#pragma once

#include <map>
#include <set>

#include "platform/desktop/render/picture.hpp"

namespace ashvolo::render {

class PictureCache {
public:
    explicit PictureCache(Engine& engine);

    /// Null for a texture that draws nothing, and for one that is new: that one is noted for loadNew().
    const Picture* find(const std::shared_ptr<const Texture>& texture);
    /// Decodes the new textures side by side and answers whether there were any. One that cannot be
    /// decoded is reported, once.
    bool loadNew();
    void releaseUnused();

private:
    Engine& engine_;
    std::map<std::weak_ptr<const Texture>, std::optional<Picture>, std::owner_less<>> pictures_;
    std::vector<std::shared_ptr<const Texture>> new_;
    std::set<std::string> reported_;
};

}  // namespace ashvolo::render
