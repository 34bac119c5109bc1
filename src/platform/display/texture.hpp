// Picture files as the game sees them. Only their headers are read here; the renderer decodes a picture
// when it first draws it, so a run without drawing plays the same game.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/picture_file.hpp"
#include "platform/files.hpp"

namespace ashvolo {

class Engine;

/// Shared by its users and released with the last of them.
struct Texture {
    std::string name;  ///< As the game asked for it, without "-hd".
    std::string path;  ///< Of the variant that is drawn; empty when there is no such picture.
    Size size;         ///< In stage units.
    Size pixels;
};

class Textures {
public:
    explicit Textures(Engine& engine) : engine_(engine) {}

    /// Takes the "-hd" variant on a dense screen when there is one. A picture that is missing or broken
    /// is reported, once, and gives a texture that draws nothing.
    std::shared_ptr<const Texture> load(const File& file);
    /// Whether load() would succeed. Ask first for a picture that came from outside.
    bool canLoad(const File& file);
    /// The outline of the picture's opaque area, in stage units from its top-left corner, with
    /// details smaller than `coarseness` left out.
    std::vector<Point> traceOutline(const File& file, double coarseness);

    int liveCount() const;
    /// What the live textures take when decoded.
    size_t liveBytes() const;

private:
    struct Entry {
        std::optional<Texture> facts;
        std::weak_ptr<const Texture> shared;
        bool wasReported = false;
    };

    Entry& lookUp(const File& file);
    std::optional<Texture> inspect(const File& file) const;

    Engine& engine_;
    std::unordered_map<std::string, Entry> resources_, documents_;
};

}  // namespace ashvolo
