#include "platform/display/texture.hpp"

#include <utility>

#include "platform/display/outline.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

File hdVariant(File file) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), "-hd");
    return file;
}

}  // namespace

std::optional<Texture> Textures::inspect(const File& file) const {
    const Files& files = engine_.files;
    const File hd = hdVariant(file);
    const bool isHd = (engine_.screen.isHd() || !files.exists(file)) && files.exists(hd);
    const auto path = files.pathOf(isHd ? hd : file);
    const auto header = path ? readPictureHeader(*path) : std::nullopt;
    if (!header || !isAffordable(header->pixels, largestPicture)) return {};
    // A document came from outside: a good header says nothing about the rest of it.
    if (file.directory == Directory::documents && !decodeBitmap(*path)) return {};
    return Texture{file.name, *path, header->pixels * (isHd ? 0.5 : 1), header->pixels};
}

Textures::Entry& Textures::lookUp(const File& file) {
    const bool isResource = file.directory == Directory::resources;
    const auto [place, isNew] = (isResource ? resources_ : documents_).try_emplace(file.name);
    Entry& entry = place->second;
    // Resources never change; a document may have, unless it is on the stage now.
    if (isNew || (!isResource && (entry.shared.expired() || !entry.facts))) {
        entry.facts = inspect(file);
        entry.shared.reset();
    }
    return entry;
}

std::shared_ptr<const Texture> Textures::load(const File& file) {
    Entry& entry = lookUp(file);
    if (auto shared = entry.shared.lock()) return shared;

    if (!entry.facts && !std::exchange(entry.wasReported, true))
        engine_.reportError((engine_.files.exists(file) ? "Broken image: " : "Missing image: ") + file.name);
    const auto texture =
        std::make_shared<const Texture>(entry.facts.value_or(Texture{file.name, {}, {}, {}}));
    entry.shared = texture;
    return texture;
}

bool Textures::canLoad(const File& file) {
    return lookUp(file).facts.has_value();
}

std::vector<Point> Textures::traceOutline(const File& file, double coarseness) {
    const auto texture = load(file);
    const auto bitmap = decodeBitmap(texture->path);
    if (!bitmap) return {};
    const double unitsPerPixel = texture->size.width / texture->pixels.width;
    auto outline = simplifyOutline(outlineOf(*bitmap), coarseness / unitsPerPixel);
    for (Point& point : outline) point = point * unitsPerPixel;
    return outline;
}

int Textures::liveCount() const {
    const auto isLive = [](const auto& named) { return !named.second.shared.expired(); };
    return std::ranges::count_if(resources_, isLive) + std::ranges::count_if(documents_, isLive);
}

size_t Textures::liveBytes() const {
    double bytes = 0;
    for (const auto* entries : {&resources_, &documents_})
        for (const auto& [name, entry] : *entries)
            if (const auto texture = entry.shared.lock())
                bytes += 4 * texture->pixels.width * texture->pixels.height;
    return static_cast<size_t>(bytes);
}

}  // namespace ashvolo
