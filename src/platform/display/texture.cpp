#include "platform/display/texture.hpp"

#include <SDL_image.h>
#include <png.h>

#include <fstream>
#include <utility>

#include "platform/display/outline.hpp"
#include "platform/display/surface.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

/// Larger than any picture of the game, and small enough that one from outside cannot exhaust memory.
constexpr int maxSide = 4096;

/// The size that a PNG or JPEG file claims to have.
std::optional<Size> sizeInHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto bigEndian = [&file](int bytes) {
        std::int64_t value = 0;
        while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
        return value;
    };

    const auto magic = bigEndian(2);
    if (magic == 0x8950) {
        file.seekg(16);
        const auto width = bigEndian(4), height = bigEndian(4);
        if (file) return Size{width, height};
    }
    while (magic == 0xffd8 && file) {
        const auto marker = bigEndian(2), length = bigEndian(2);
        if (marker >= 0xffc0 && marker <= 0xffc2) {
            file.ignore(1);
            const auto height = bigEndian(2), width = bigEndian(2);
            if (file) return Size{width, height};
        }
        file.ignore(std::max<std::int64_t>(length - 2, 0));
    }
    return {};
}

File hdVariant(File file) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), "-hd");
    return file;
}

}  // namespace

std::optional<Bitmap> decodeBitmap(const std::string& path) {
    // SDL would make a second copy of the pixels, which is felt when a scene's backgrounds load.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return toBitmap(Surface(IMG_Load(path.c_str())));
    if (std::max(png.width, png.height) > maxSide) {
        png_image_free(&png);
        return {};
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    bitmap.rgba.resize(4UL * png.width * png.height);
    if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) return {};
    return bitmap;
}

std::optional<Texture> Textures::inspect(const File& file) const {
    const Files& files = engine_.files;
    const File hd = hdVariant(file);
    const bool isHd = (engine_.screen.isHd() || !files.exists(file)) && files.exists(hd);
    const auto path = files.pathOf(isHd ? hd : file);
    const auto pixels = path ? sizeInHeader(*path) : std::nullopt;
    if (!pixels || std::min(pixels->width, pixels->height) < 1 ||
        std::max(pixels->width, pixels->height) > maxSide)
        return {};
    // A document came from outside: a good header says nothing about the rest of it.
    if (file.directory == Directory::documents && !decodeBitmap(*path)) return {};
    return Texture{file.name, *path, *pixels * (isHd ? 0.5 : 1), *pixels};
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
