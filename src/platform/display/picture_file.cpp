#include "platform/display/picture_file.hpp"

#include <SDL_image.h>
#include <png.h>

#include <fstream>
#include <utility>

#include "platform/display/surface.hpp"

namespace ashvolo {
namespace {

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

std::optional<PictureHeader> readHeaderOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto magic = bigEndian(file, 2);
    const auto size = magic == 0x8950 ? pngSize(file) : magic == 0xffd8 ? jpegSize(file) : std::nullopt;
    if (!size) return {};
    return PictureHeader{magic == 0x8950 ? PictureFormat::png : PictureFormat::jpeg, *size};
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

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::string& path) {
    return readHeaderOf(path);
}

bool isAffordable(Size pixels, int largestSide) {
    return std::min(pixels.width, pixels.height) >= 1 && std::max(pixels.width, pixels.height) <= largestSide;
}

std::optional<Bitmap> decodeBitmap(const std::string& path, int largestSide) {
    const auto header = readPictureHeader(path);
    if (!header || !isAffordable(header->pixels, largestSide)) return {};
    return header->format == PictureFormat::png ? decodePng(path) : decodeJpeg(path);
}

}  // namespace ashvolo
