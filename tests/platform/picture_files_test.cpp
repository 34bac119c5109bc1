// A picture file decodes only when the size it claims is one the game can afford, whatever its format.
#include <zlib.h>

#include "platform/display/texture.hpp"
#include "support/pictures.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string text;
    while (bytes-- > 0) text += static_cast<char>(value >> 8 * bytes & 0xff);
    return text;
}

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte) text += static_cast<char>(value >> 8 * byte & 0xff);
    return text;
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    return bigEndian(data.size(), 4) + typed + bigEndian(crc, 4);
}

/// Whole and valid: a black square of one bit a pixel, whose rows compress to nearly nothing.
std::string blackPng(int side) {
    const std::string rows(side * (1 + (side + 7) / 8), '\0');
    std::string packed(compressBound(rows.size()), '\0');
    uLongf packedSize = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    const std::string header = bigEndian(side, 4) + bigEndian(side, 4) + std::string("\x01\0\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packed) +
           pngChunk("IEND", "");
}

/// One white pixel.
std::string gif() {
    return std::string(
        "GIF89a\x01\0\x01\0\x80\0\0\xff\xff\xff\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);
}

/// One blue pixel of 24 bits, its row padded to four bytes.
std::string bmp() {
    const std::string pixels("\xff\0\0\0", 4);
    return "BM" + littleEndian(54 + pixels.size(), 4) + littleEndian(0, 4) + littleEndian(54, 4) +
           littleEndian(40, 4) + littleEndian(1, 4) + littleEndian(1, 4) + littleEndian(1, 2) +
           littleEndian(24, 2) + littleEndian(0, 4) + littleEndian(pixels.size(), 4) + std::string(16, '\0') +
           pixels;
}

struct PictureFile {
    std::string name;
    std::function<std::string()> bytes;
    std::optional<int> side;  ///< Of what it decodes to; none when it is refused.
};

constexpr std::nullopt_t refused = std::nullopt;

void PrintTo(const PictureFile& file, std::ostream* out) {
    *out << file.name;
}

const PictureFile pictureFiles[]{
    {"Jpeg", smallJpeg, 16},
    {"JpegWithFillBytes", [] { return reframed(smallJpeg(), 16, 3); }, 16},
    {"JpegOfThirtyThousand", [] { return reframed(smallJpeg(), 30'000); }, refused},
    {"Png", [] { return blackPng(64); }, 64},
    {"PngOfTwelveThousand", [] { return blackPng(12'000); }, refused},
    // Whole and small, but no loader is trusted with a format whose claimed size is not read first.
    {"Gif", gif, refused},
    {"Bmp", bmp, refused},
};

class PictureFiles : public testing::TestWithParam<PictureFile> {};

TEST_P(PictureFiles, DecodeOnlyWithinTheSizeThatIsChecked) {
    const TemporaryDirectory folder;
    folder.write("picture", GetParam().bytes());
    const auto bitmap = decodeBitmap(folder.path() + "/picture");
    ASSERT_EQ(bitmap.has_value(), GetParam().side.has_value());
    if (!bitmap) return;
    EXPECT_EQ(bitmap->width, GetParam().side);
    EXPECT_EQ(bitmap->height, GetParam().side);
    EXPECT_EQ(bitmap->rgba.size(), 4UL * bitmap->width * bitmap->height);
}

INSTANTIATE_TEST_SUITE_P(, PictureFiles, testing::ValuesIn(pictureFiles), testing::PrintToStringParamName());

}  // namespace
}  // namespace ashvolo
