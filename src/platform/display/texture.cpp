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

/// The formats that the game draws: those whose size can be read before they are decoded. The loaders
/// make room for whatever size a file claims, and would take any other format's claim on trust.
enum class Format { png, jpeg };

struct Header {
    Format format;
    Size pixels;
};

std::int64_t bigEndian(std::istream& file, int bytes) {
    std::int64_t value = 0;
    while (bytes-- > 0) value = value << 8 | (file.get() & 0xff);
    return value;
}

/// After the signature's first two bytes. The header chunk comes first.
std::optional<Size> pngSize(std::istream& file) {
    constexpr std::int64_t signatureRest = 0x4e470d0a1a0a, headerLength = 13, headerType = 0x49484452;
    if (bigEndian(file, 6) != signatureRest || bigEndian(file, 4) != headerLength ||
        bigEndian(file, 4) != headerType)
        return {};
    const auto width = bigEndian(file, 4), height = bigEndian(file, 4);
    if (!file) return {};
    return Size{width, height};
}

/// After the start marker. The frame header, which holds the size, comes before the first scan; each marker
/// may follow fill bytes, and all but a few stand-alone ones begin a segment that says its length.
std::optional<Size> jpegSize(std::istream& file) {
    const auto isStandalone = [](int marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7); };
    const auto isFrame = [](int marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    };
    constexpr int start = 0xd8, end = 0xd9, scan = 0xda;
    while (file.get() == 0xff) {
        int marker = file.get();
        while (marker == 0xff) marker = file.get();
        if (isStandalone(marker)) continue;
        if (!file || marker == start || marker == end || marker == scan) return {};
        const auto length = bigEndian(file, 2);
        if (isFrame(marker)) {
            file.ignore(1);  // the sample precision
            const auto height = bigEndian(file, 2), width = bigEndian(file, 2);
            if (!file) return {};
            return Size{width, height};
        }
        if (length < 2) return {};
        file.ignore(length - 2);
    }
    return {};
}

/// Reads only the first bytes, and for a JPEG the segments before its frame header.
std::optional<Header> readHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto magic = bigEndian(file, 2);
    const auto size = magic == 0x8950 ? pngSize(file) : magic == 0xffd8 ? jpegSize(file) : std::nullopt;
    if (!size) return {};
    return Header{magic == 0x8950 ? Format::png : Format::jpeg, *size};
}

bool isAffordable(Size pixels) {
    return std::min(pixels.width, pixels.height) >= 1 && std::max(pixels.width, pixels.height) <= maxSide;
}

std::optional<Bitmap> decodePng(const std::string& path) {
    // SDL would make a second copy of the pixels, which is felt when a scene's backgrounds load.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    bitmap.rgba.resize(4UL * png.width * png.height);
    if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) return {};
    return bitmap;
}

/// Told the format, so that the loader cannot read the file as another one, of another size.
std::optional<Bitmap> decodeJpeg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return {};
    Surface surface(IMG_LoadJPG_RW(file));
    SDL_RWclose(file);
    return toBitmap(std::move(surface));
}

File hdVariant(File file) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), "-hd");
    return file;
}

}  // namespace

std::optional<Bitmap> decodeBitmap(const std::string& path) {
    const auto header = readHeader(path);
    if (!header || !isAffordable(header->pixels)) return {};
    return header->format == Format::png ? decodePng(path) : decodeJpeg(path);
}

std::optional<Texture> Textures::inspect(const File& file) const {
    const Files& files = engine_.files;
    const File hd = hdVariant(file);
    const bool isHd = (engine_.screen.isHd() || !files.exists(file)) && files.exists(hd);
    const auto path = files.pathOf(isHd ? hd : file);
    const auto header = path ? readHeader(*path) : std::nullopt;
    if (!header || !isAffordable(header->pixels)) return {};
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
