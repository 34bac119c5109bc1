// Picture files as the game sees them. Only their headers are read here, and a document from outside is
// decoded once to be checked; the renderer decodes a picture when it first draws it, so a run without
// drawing plays the same game.
#pragma once

#include <cstdint>
#include <map>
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
    /// Whether load() would succeed, with no side of the picture longer than `largestSide`. Ask first for
    /// a picture that came from outside.
    bool canLoad(const File& file, int largestSide = largestPicture);
    /// Whether the file is a picture that decodes, with no side longer than `largestSide`. A document is
    /// decoded for that once, and again only when it is replaced: a rename keeps what was learnt of it.
    bool decodes(const File& file, int largestSide = largestPicture);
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

    /// Tells one version of a file from any other: a new download is a new file, or at least a new size
    /// or time of change.
    struct FileIdentity {
        std::uint64_t device, inode, bytes;
        std::int64_t modified;  ///< In nanoseconds.
        auto operator<=>(const FileIdentity&) const = default;
    };

    /// What was learnt of one version of a file.
    struct Findings {
        std::optional<PictureHeader> header;
        std::optional<bool> decodes;  ///< Unknown until it is asked for with a side that it fits in.
    };

    Entry& lookUp(const File& file, int largestSide);
    std::optional<Texture> inspect(const File& file, int largestSide);
    /// The header of a picture that decodes.
    std::optional<PictureHeader> check(const std::string& path, int largestSide);

    Engine& engine_;
    std::unordered_map<std::string, Entry> resources_, documents_;
    std::map<FileIdentity, Findings> checked_;
};

}  // namespace ashvolo
