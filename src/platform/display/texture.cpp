#include "platform/display/texture.hpp"

#include <sys/stat.h>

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

std::optional<Texture> Textures::inspect(const File& file, int largestSide) {
    const Files& files = engine_.files;
    const File hd = hdVariant(file);
    const bool isHd = (engine_.screen.isHd() || !files.exists(file)) && files.exists(hd);
    const auto path = files.pathOf(isHd ? hd : file);
    if (!path) return {};
    // A document came from outside: a good header says nothing about the rest of it.
    const auto header =
        file.directory == Directory::documents ? check(*path, largestSide) : readPictureHeader(*path);
    if (!header || !isAffordable(header->pixels, largestPicture)) return {};
    return Texture{file.name, *path, header->pixels * (isHd ? 0.5 : 1), header->pixels};
}

std::optional<PictureHeader> Textures::check(const std::string& path, int largestSide) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    const FileIdentity identity{status.st_dev, status.st_ino, static_cast<std::uint64_t>(status.st_size),
                                status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
    const auto [place, isNew] = checked_.try_emplace(identity);
    Findings& findings = place->second;
    if (isNew) findings.header = readPictureHeader(path);
    // One too large is refused unseen: decoding it would cost what the cap is there to spare.
    if (!findings.header || !isAffordable(findings.header->pixels, largestSide)) return {};
    if (!findings.decodes) findings.decodes = decodeBitmap(path, largestSide).has_value();
    return *findings.decodes ? findings.header : std::nullopt;
}

bool Textures::decodes(const File& file, int largestSide) {
    const auto path = engine_.files.pathOf(file);
    return path && check(*path, largestSide);
}

Textures::Entry& Textures::lookUp(const File& file, int largestSide) {
    const bool isResource = file.directory == Directory::resources;
    const auto [place, isNew] = (isResource ? resources_ : documents_).try_emplace(file.name);
    Entry& entry = place->second;
    // Resources never change; a document may have, unless it is on the stage now.
    if (isNew || (!isResource && (entry.shared.expired() || !entry.facts))) {
        entry.facts = inspect(file, largestSide);
        entry.shared.reset();
    }
    return entry;
}

std::shared_ptr<const Texture> Textures::load(const File& file) {
    Entry& entry = lookUp(file, largestPicture);
    if (auto shared = entry.shared.lock()) return shared;

    if (!entry.facts && !std::exchange(entry.wasReported, true))
        engine_.reportError((engine_.files.exists(file) ? "Broken image: " : "Missing image: ") + file.name);
    const auto texture =
        std::make_shared<const Texture>(entry.facts.value_or(Texture{file.name, {}, {}, {}}));
    entry.shared = texture;
    return texture;
}

bool Textures::canLoad(const File& file, int largestSide) {
    const auto& facts = lookUp(file, largestSide).facts;
    return facts && isAffordable(facts->pixels, largestSide);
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
