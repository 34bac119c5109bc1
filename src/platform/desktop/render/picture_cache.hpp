// The decoded form of every texture that was drawn, kept until the texture's last user is gone. The game's
// own pictures are decoded as they are first drawn; one from outside is decoded away from the frame, which
// draws it once it is ready, unless the run is scripted and waits for it.
#pragma once

#include <map>
#include <set>

#include "platform/desktop/render/picture.hpp"

namespace ashvolo::render {

class PictureCache {
public:
    explicit PictureCache(Engine& engine) : engine_(engine) {}
    ~PictureCache();

    /// Null for a texture that draws nothing, for one that is being decoded, and for one that is new: that
    /// one is noted for loadNew().
    const Picture* find(const std::shared_ptr<const Texture>& texture);
    /// Decodes the game's own new textures side by side, starts on those from outside, and takes in those of
    /// them that are ready. Answers whether any picture is new to find(). One that cannot be decoded is
    /// reported, once.
    bool loadNew();
    void releaseUnused();

private:
    using Decoding = PictureJob<std::optional<PreparedPicture>>;

    void decodeResources(std::vector<std::shared_ptr<const Texture>> textures);
    /// Answers whether there were any.
    bool takeDecoded();
    void keep(const std::shared_ptr<const Texture>& texture, std::optional<PreparedPicture> prepared);

    Engine& engine_;
    std::map<std::weak_ptr<const Texture>, std::optional<Picture>, std::owner_less<>> pictures_;
    std::vector<std::shared_ptr<const Texture>> new_;
    /// Of pictures from outside, in the order in which they began.
    std::vector<std::pair<std::weak_ptr<const Texture>, std::shared_ptr<Decoding>>> decoding_;
    std::set<std::string> reported_;
};

}  // namespace ashvolo::render
