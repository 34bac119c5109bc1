// A picture file decodes only when the size it claims is one the game can afford, whatever its format, and
// only when all of it is there, in colours that the game can draw, at a cost bounded by its size.
#include <zlib.h>

#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <span>

#include "platform/display/texture.hpp"
#include "support/failing_calls.hpp"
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

std::string pngFile(const std::string& header, const std::string& packedRows) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", packedRows) +
           pngChunk("IEND", "");
}

std::string packed(const std::string& rows) {
    std::string packed(compressBound(rows.size()), '\0');
    uLongf packedSize = packed.size();
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), rows.size(), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    return packed;
}

/// Whole and valid: a black square of one bit a pixel, whose rows compress to nearly nothing.
std::string blackPng(int side) {
    const std::string rows(side * (1 + (side + 7) / 8), '\0');
    const std::string header = bigEndian(side, 4) + bigEndian(side, 4) + std::string("\x01\0\0\0\0", 5);
    return pngFile(header, packed(rows));
}

/// Whole and valid: eight-bit RGBA rows, unfiltered. Interlaced, the picture comes in seven passes, each a
/// smaller picture of every eighth, fourth or second pixel.
std::string pngOf(const Bitmap& bitmap, bool isInterlaced = false) {
    struct Pass {
        int x, y, xStep, yStep;
    };
    constexpr Pass whole[]{{0, 0, 1, 1}};
    constexpr Pass adam7[]{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string rows;
    for (const Pass& pass : isInterlaced ? std::span<const Pass>(adam7) : std::span<const Pass>(whole)) {
        if (pass.x >= bitmap.width) continue;  // An empty pass has no rows at all.
        for (int y = pass.y; y < bitmap.height; y += pass.yStep) {
            rows += '\0';
            for (int x = pass.x; x < bitmap.width; x += pass.xStep)
                rows.append(reinterpret_cast<const char*>(&bitmap.rgba[4UL * (y * bitmap.width + x)]), 4);
        }
    }
    const std::string header = bigEndian(bitmap.width, 4) + bigEndian(bitmap.height, 4) +
                               std::string("\x08\x06\0\0", 4) + static_cast<char>(isInterlaced);
    return pngFile(header, packed(rows));
}

std::string rawDeflate(const std::string& data, int flush) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string packed(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = data.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, flush);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

/// Of one black pixel, whose row is followed in the same compressed stream by `zeros` bytes of zeros. Data
/// that ends in a full flush refers to nothing before it, so one piece of a megabyte of zeros is repeated.
std::string pngFollowedByZeros(std::uint64_t zeros) {
    constexpr std::uint64_t piece = 1 << 20;
    const std::string row("\0\0\0\0\0", 5), zeroPiece = rawDeflate(std::string(piece, '\0'), Z_FULL_FLUSH);
    std::string stream = "\x78\xda" + rawDeflate(row, Z_FULL_FLUSH);
    for (std::uint64_t written = 0; written < zeros; written += piece) stream += zeroPiece;
    stream += rawDeflate("", Z_FINISH);
    const uLong check = adler32(1, reinterpret_cast<const Bytef*>(row.data()), row.size());
    stream += bigEndian(adler32_combine64(check, 1 + (zeros % 65521 << 16), zeros), 4);
    return pngFile(bigEndian(1, 4) + bigEndian(1, 4) + std::string("\x08\x06\0\0\0", 5), stream);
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

using Rgba = std::array<unsigned char, 4>;

Bitmap filled(int side, Rgba colour) {
    Bitmap bitmap{side, side, {}};
    for (int pixel = 0; pixel < side * side; ++pixel)
        bitmap.rgba.insert(bitmap.rgba.end(), colour.begin(), colour.end());
    return bitmap;
}

/// Opaque: what compresses least.
Bitmap noise(int side) {
    std::mt19937 dice(side);
    Bitmap bitmap = filled(side, {0, 0, 0, 255});
    for (size_t at = 0; at < bitmap.rgba.size(); ++at)
        if (at % 4 != 3) bitmap.rgba[at] = static_cast<unsigned char>(dice());
    return bitmap;
}

/// Every pixel of its own colour and transparency.
Bitmap pattern(int width, int height) {
    Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.rgba.insert(bitmap.rgba.end(),
                               {static_cast<unsigned char>(7 * x), static_cast<unsigned char>(11 * y),
                                static_cast<unsigned char>(x ^ y), static_cast<unsigned char>(255 - x - y)});
    return bitmap;
}

/// A small black PNG whose black is transparent, in another gamma, and with a comment, in chunks of their
/// own.
std::string chunkedPng() {
    std::string png = blackPng(64);
    const std::string chunks = pngChunk("gAMA", bigEndian(45'455, 4)) +
                               pngChunk("tRNS", std::string(2, '\0')) +
                               pngChunk("tEXt", std::string("Comment\0made here", 17));
    return png.insert(png.find("IDAT") - 4, chunks);
}

/// A bit of the first chunk of that type flipped, and the chunk's check left as it was.
std::string damaged(std::string png, const std::string& chunkType) {
    png[png.find(chunkType) + chunkType.size()] ^= 1;
    return png;
}

/// A bit of the check of its compressed rows flipped, and the check of their chunk made to match, so that
/// only the rows' own check tells that they may be damaged.
std::string withDamagedRowsCheck(const std::string& png) {
    const size_t type = png.find("IDAT");
    size_t length = 0;
    for (size_t at = type - 4; at < type; ++at) length = length << 8 | static_cast<unsigned char>(png[at]);
    std::string rows = png.substr(type + 4, length);
    rows.back() ^= 1;
    return png.substr(0, type - 4) + pngChunk("IDAT", rows) + png.substr(type + 8 + length);
}

/// With `chunks` before its data, where image tools write them.
std::string withChunks(std::string png, const std::string& chunks) {
    return png.insert(png.find("IDAT") - 4, chunks);
}

std::string gammaChunk(double gamma) {
    return pngChunk("gAMA", bigEndian(std::lround(gamma * 100'000), 4));
}

/// Of the rendering intent `intent`, of which 0 to 3 are known.
std::string srgbChunk(char intent = 0) {
    return pngChunk("sRGB", std::string(1, intent));
}

std::string withoutLast(std::string bytes, size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
}

/// The PNG claiming more rows than its data holds.
std::string heightened(std::string png, int height) {
    const size_t header = 8, heightAt = 4;
    std::string data = png.substr(header + 8, 13);
    data.replace(heightAt, 4, bigEndian(height, 4));
    return png.replace(header, 12 + data.size(), pngChunk("IHDR", data));
}

/// A chunk that decoders pass over, before the end chunk.
std::string paddedTo(std::string png, size_t size) {
    const size_t end = png.size() - 12, paddingSize = size - png.size() - 12;
    png.insert(end, pngChunk("paDd", std::string(paddingSize, '\0')));
    return png;
}

struct PictureFile {
    std::string name;
    std::function<std::string()> bytes;
    std::optional<int> side;  ///< Of what it decodes to; none when it is refused.
    int largestSide = largestPicture;
    Undecoded failure = Undecoded::notAPicture;  ///< Of one that is refused.
};

constexpr std::nullopt_t refused = std::nullopt;
constexpr Undecoded tooLarge = Undecoded::tooLarge;

void PrintTo(const PictureFile& file, std::ostream* out) {
    *out << file.name;
}

const PictureFile pictureFiles[]{
    {"Jpeg", smallJpeg, 16},
    {"JpegWithFillBytes", [] { return reframed(smallJpeg(), 16, 3); }, 16},
    {"JpegOfThirtyThousand", [] { return reframed(smallJpeg(), 30'000); }, refused, largestPicture, tooLarge},
    {"PhotographOfSixThousandByFour", [] { return photograph(6'000, 4'000); }, refused, largestPicture,
     tooLarge},
    // A walk of the markers of our own read 16 x 16 there, and the decoder decoded 2000 x 2000.
    {"JpegWithAFrameHiddenBehindStuffing", [] { return withHiddenFrame(reframed(smallJpeg(), 2'000)); },
     refused, 1'024},
    {"Png", [] { return blackPng(64); }, 64},
    {"PngOfTwelveThousand", [] { return blackPng(12'000); }, refused, largestPicture, tooLarge},
    {"PngOfMoreBytesThanAnyPicture", [] { return paddedTo(blackPng(64), largestPictureBytes + 1); }, refused,
     largestPicture, tooLarge},
    // Whole and small, but no loader is trusted with a format whose claimed size is not read first.
    {"Gif", gif, refused},
    {"Bmp", bmp, refused},
    // The decoder would make up the rest.
    {"CutJpeg", [] { return withoutLast(jpegOf(noise(64), JpegColours::ycbcr), 2'000); }, refused},
    {"JpegWithoutItsEndMarker", [] { return withoutLast(jpegOf(noise(64), JpegColours::ycbcr), 2); },
     refused},
    {"CutPng", [] { return withoutLast(pngOf(noise(64)), 2'000); }, refused},
    {"PngWithoutItsEndChunk", [] { return withoutLast(pngOf(noise(64)), 12); }, refused},
    {"PngOfFewerRowsThanItClaims", [] { return heightened(pngOf(noise(64)), 65); }, refused},
    // Four channels, which would be drawn as red, green, blue and alpha.
    {"CmykJpeg", [] { return jpegOf(noise(16), JpegColours::cmyk); }, refused},
    {"YcckJpeg", [] { return jpegOf(noise(16), JpegColours::ycck); }, refused},
    // Progressive as encoders write it, and with more scans than any of them writes.
    {"ProgressiveJpeg", [] { return progressiveJpegOf(noise(16), JpegColours::ycbcr); }, 16},
    {"ProgressiveRgbJpeg", [] { return progressiveJpegOf(noise(16), JpegColours::rgb); }, 16},
    {"ProgressiveGreyJpeg", [] { return progressiveJpegOf(noise(16), JpegColours::grey); }, 16},
    {"JpegOfAThousandScans",
     [] { return withLastScanRepeated(jpegOf(noise(16), JpegColours::ycbcr, 4), 1'000); }, refused},
    // No web browser decodes it, and its decoder makes up whatever a scan lacks without a warning: scans of
    // no bytes make a picture of any size.
    {"ArithmeticJpeg", [] { return jpegOf(noise(16), JpegColours::ycbcr, 1, JpegCoding::arithmetic); },
     refused},
    {"ArithmeticJpegOfEmptyScans",
     [] { return withScansCut(jpegOf(noise(256), JpegColours::ycbcr, 20, JpegCoding::arithmetic), ""); },
     refused},
    // libpng would pass over a chunk that fails its check, with a warning: the picture would be drawn opaque,
    // or in other greys.
    {"PngWithChunksBeforeItsData", chunkedPng, 64},
    {"PngOfADamagedTransparency", [] { return damaged(chunkedPng(), "tRNS"); }, refused},
    {"PngOfADamagedGamma", [] { return damaged(chunkedPng(), "gAMA"); }, refused},
    {"PngOfADamagedComment", [] { return damaged(chunkedPng(), "tEXt"); }, refused},
    // libpng warns, and would draw the rows as they came.
    {"PngOfMoreDataThanItsRows", [] { return pngFollowedByZeros(1 << 20); }, refused},
    // Only the check of the rows tells that they are damaged.
    {"PngOfADamagedRowsCheck", [] { return withDamagedRowsCheck(pngOf(noise(16))); }, refused},
};

class PictureFiles : public testing::TestWithParam<PictureFile> {};

TEST_P(PictureFiles, DecodeOnlyWithinTheSizeThatIsChecked) {
    const TemporaryDirectory folder;
    folder.write("picture", GetParam().bytes());
    const Decoded decoded = decodeBitmap(folder.path() + "/picture", GetParam().largestSide);
    const auto& bitmap = decoded.bitmap;
    ASSERT_EQ(bitmap.has_value(), GetParam().side.has_value());
    if (!bitmap) {
        EXPECT_EQ(decoded.failure, GetParam().failure);
        return;
    }
    EXPECT_EQ(bitmap->width, GetParam().side);
    EXPECT_EQ(bitmap->height, GetParam().side);
    EXPECT_EQ(bitmap->rgba.size(), 4UL * bitmap->width * bitmap->height);
}

INSTANTIATE_TEST_SUITE_P(, PictureFiles, testing::ValuesIn(pictureFiles), testing::PrintToStringParamName());

/// The processor time that this thread has taken.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST(PictureDecoding, InflatesNothingAfterThePicturesLastRow) {
    const TemporaryDirectory folder;
    folder.write("picture", pngFollowedByZeros(std::uint64_t{2} << 30));
    // Inflating all of it takes seconds of work, which the thread's own clock counts however loaded the
    // machine is.
    const auto start = threadTime();
    (void)decodeBitmap(folder.path() + "/picture");
    EXPECT_LT(threadTime() - start, std::chrono::seconds(1));
}

TEST(PictureHeaders, AreReadAsTheDecoderReadsThem) {
    const TemporaryDirectory folder;
    const auto pixelsOf = [&](const std::string& bytes) -> std::optional<Size> {
        folder.write("picture", bytes);
        const auto header = readPictureHeader(folder.path() + "/picture");
        return header ? std::optional(header->pixels) : std::nullopt;
    };
    EXPECT_EQ(pixelsOf(reframed(smallJpeg(), 2'000, 3)), Size(2'000, 2'000));
    EXPECT_NE(pixelsOf(withHiddenFrame(reframed(smallJpeg(), 2'000))), Size(16, 16));
    // None would decode.
    EXPECT_EQ(pixelsOf(jpegOf(noise(16), JpegColours::cmyk)), std::nullopt);
    EXPECT_EQ(pixelsOf(jpegOf(noise(16), JpegColours::ycbcr, 1, JpegCoding::arithmetic)), std::nullopt);
    EXPECT_EQ(pixelsOf(paddedTo(blackPng(64), largestPictureBytes + 1)), std::nullopt);
}

TEST(PictureHeaders, TellWhatTheDecoderHoldsOfTheWholePicture) {
    constexpr int side = 64;
    const Bitmap picture = noise(side);
    // Blocks of 8 x 8 coefficients of two bytes each.
    constexpr double coefficients = (side / 8) * (side / 8) * 64 * 2;
    const auto rgbRows = [&](int y, unsigned char* row) {
        for (int x = 0; x < side; ++x) std::copy_n(&picture.rgba[4UL * (y * side + x)], 3, row + 3 * x);
    };
    const auto jpegWith = [&](bool isSubsampled, std::vector<jpeg_scan_info> script) {
        return writeJpeg(
            {.width = side, .height = side, .isSubsampled = isSubsampled},
            [&](jpeg_compress_struct& jpeg) {
                if (script.empty()) return jpeg_simple_progression(&jpeg);
                jpeg.scan_info = script.data();
                jpeg.num_scans = static_cast<int>(script.size());
            },
            rgbRows);
    };
    const struct {
        const char* name;
        std::string bytes;
        double wholeBytes;
    } cases[]{
        {"OneScan", jpegOf(picture, JpegColours::ycbcr), 0},
        {"Progressive", progressiveJpegOf(picture, JpegColours::ycbcr), 3 * coefficients},
        {"ProgressiveGrey", progressiveJpegOf(picture, JpegColours::grey), coefficients},
        // The colours have a quarter of the blocks each.
        {"Progressive420", jpegWith(true, {}), 1.5 * coefficients},
        // Not progressive, but each colour in a scan of its own.
        {"ScanForEachColour",
         jpegWith(false, {{1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}}),
         3 * coefficients},
        {"Png", pngOf(picture), 0},
        {"InterlacedPng", pngOf(picture, true), 4 * side * side},
    };
    for (const auto& [name, bytes, wholeBytes] : cases) {
        const auto header = pictureHeaderOf(bytes);
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->wholeBytes, wholeBytes) << name;
        // Decoded whole, a JPEG holds its pixels beside its coefficients; an interlaced PNG's whole is them.
        const double pixels = 4 * side * side;
        const bool isJpeg = header->format == PictureFormat::jpeg;
        EXPECT_GE(decodingBytes(*header), isJpeg ? wholeBytes + pixels : pixels) << name;
        EXPECT_GE(decodingBytes(*header, Size(1, 1)), wholeBytes) << name;
    }
}

struct DecodedPicture {
    std::string name;
    std::function<std::string(const Bitmap&)> encode;
    Bitmap bitmap;
    int tolerance = 0;  ///< In each channel of each pixel, for what is not kept exactly.
};

void PrintTo(const DecodedPicture& picture, std::ostream* out) {
    *out << picture.name;
}

constexpr Rgba red{255, 0, 0, 255}, grey{128, 128, 128, 255};
constexpr int jpegTolerance = 4;

const DecodedPicture decodedPictures[]{
    {"YCbCrJpeg", [](const Bitmap& bitmap) { return jpegOf(bitmap, JpegColours::ycbcr); }, filled(16, red),
     jpegTolerance},
    {"RgbJpeg", [](const Bitmap& bitmap) { return jpegOf(bitmap, JpegColours::rgb); }, filled(16, red),
     jpegTolerance},
    {"ProgressiveJpeg", [](const Bitmap& bitmap) { return progressiveJpegOf(bitmap, JpegColours::ycbcr); },
     filled(16, red), jpegTolerance},
    {"GreyJpeg", [](const Bitmap& bitmap) { return jpegOf(bitmap, JpegColours::grey); }, filled(16, grey),
     jpegTolerance},
    {"Png", [](const Bitmap& bitmap) { return pngOf(bitmap); }, pattern(33, 17)},
    // Each size leaves other passes empty.
    {"InterlacedPng", [](const Bitmap& bitmap) { return pngOf(bitmap, true); }, pattern(33, 17)},
    {"InterlacedPngOfAPixel", [](const Bitmap& bitmap) { return pngOf(bitmap, true); }, pattern(1, 1)},
    {"InterlacedPngOfARow", [](const Bitmap& bitmap) { return pngOf(bitmap, true); }, pattern(5, 1)},
    {"InterlacedPngOfAColumn", [](const Bitmap& bitmap) { return pngOf(bitmap, true); }, pattern(1, 6)},
    // libpng warns that the gamma does not match sRGB, which stands, as in browsers: image tools write a
    // gamma of 1 beside it.
    {"PngOfSrgbBesideAnotherGamma",
     [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), srgbChunk() + gammaChunk(1)); },
     pattern(33, 17)},
    {"PngOfAnotherGammaBeforeSrgb",
     [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), gammaChunk(1) + srgbChunk()); },
     pattern(33, 17)},
    // libpng warns, and passes over the chunk that it does not take.
    {"PngOfAnUnknownSrgbIntent", [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), srgbChunk(7)); },
     pattern(33, 17)},
    {"PngOfTwoGammas",
     [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), gammaChunk(1 / 2.2) + gammaChunk(1)); },
     pattern(33, 17)},
    {"PngOfAGammaOfZero", [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), gammaChunk(0)); },
     pattern(33, 17)},
    {"PngOfATransparentColourBesideAlpha",
     [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), pngChunk("tRNS", std::string(6, '\0'))); },
     pattern(33, 17)},
    // Chunks that say nothing of the pixels as the game draws them, passed over unread.
    {"PngOfAnOddColourProfile",
     [](const Bitmap& bitmap) {
         return withChunks(pngOf(bitmap), pngChunk("iCCP", std::string("odd\0\0", 5) + packed("no profile")));
     },
     pattern(33, 17)},
    {"PngOfACommentWithoutAKeyword",
     [](const Bitmap& bitmap) {
         return withChunks(pngOf(bitmap), pngChunk("tEXt", std::string("\0made", 5)));
     },
     pattern(33, 17)},
    {"PngOfAChunkOfItsOwn",
     [](const Bitmap& bitmap) { return withChunks(pngOf(bitmap), pngChunk("prIv", "x")); }, pattern(33, 17)},
};

class DecodedPictures : public testing::TestWithParam<DecodedPicture> {};

TEST_P(DecodedPictures, HaveTheirPixels) {
    const TemporaryDirectory folder;
    const Bitmap& drawn = GetParam().bitmap;
    folder.write("picture", GetParam().encode(drawn));
    const auto bitmap = decodeBitmap(folder.path() + "/picture").bitmap;
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, drawn.width);
    ASSERT_EQ(bitmap->height, drawn.height);
    ASSERT_EQ(bitmap->rgba.size(), drawn.rgba.size());
    for (size_t at = 0; at < drawn.rgba.size(); ++at)
        ASSERT_NEAR(bitmap->rgba[at], drawn.rgba[at], GetParam().tolerance)
            << "channel " << at % 4 << " of pixel " << at / 4;
}

INSTANTIATE_TEST_SUITE_P(, DecodedPictures, testing::ValuesIn(decodedPictures),
                         testing::PrintToStringParamName());

struct ReducedPicture {
    std::string name;
    std::function<std::string()> bytes;
    Size fit;
    Bitmap reduced;
    int tolerance = 0;
};

void PrintTo(const ReducedPicture& picture, std::ostream* out) {
    *out << picture.name;
}

/// Opaque red, transparent black and opaque blue: reduced to two pixels, each covers one and half of the
/// black.
const Bitmap redClearBlue{3, 1, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255}};
const Bitmap redAndBlueHalfClear{2, 1, {255, 0, 0, 170, 0, 0, 255, 170}};

/// Of 48 x 16 pixels, white, black and white thirds: reduced to five columns, the second and fourth cover a
/// third of a white and two of black.
Bitmap greyThirds() {
    Bitmap bitmap{48, 16, {}};
    for (int pixel = 0; pixel < 48 * 16; ++pixel) {
        const unsigned char grey = pixel % 48 / 16 == 1 ? 0 : 255;
        bitmap.rgba.insert(bitmap.rgba.end(), {grey, grey, grey, 255});
    }
    return bitmap;
}

Bitmap greyFifths() {
    Bitmap bitmap{5, 2, {}};
    for (int y = 0; y < 2; ++y)
        for (const unsigned char grey : {255, 170, 0, 170, 255})
            bitmap.rgba.insert(bitmap.rgba.end(), {grey, grey, grey, 255});
    return bitmap;
}

const ReducedPicture reducedPictures[]{
    {"Png", [] { return pngOf(redClearBlue); }, {2, 2}, redAndBlueHalfClear},
    {"InterlacedPng", [] { return pngOf(redClearBlue, true); }, {2, 2}, redAndBlueHalfClear},
    // Its decoder makes a pixel of every block of eight, which the reduction takes for eight pixels.
    {"Jpeg", [] { return jpegOf(greyThirds(), JpegColours::grey); }, {5, 5}, greyFifths(), jpegTolerance},
};

class ReducedPictures : public testing::TestWithParam<ReducedPicture> {};

TEST_P(ReducedPictures, AreMeansByCoverageAndOpacity) {
    const ReducedPicture& picture = GetParam();
    const auto bitmap = decodeBitmapBytes(picture.bytes(), largestPicture, picture.fit).bitmap;
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, picture.reduced.width);
    ASSERT_EQ(bitmap->height, picture.reduced.height);
    for (size_t at = 0; at < picture.reduced.rgba.size(); ++at)
        ASSERT_NEAR(bitmap->rgba[at], picture.reduced.rgba[at], picture.tolerance)
            << "channel " << at % 4 << " of pixel " << at / 4;
}

INSTANTIATE_TEST_SUITE_P(, ReducedPictures, testing::ValuesIn(reducedPictures),
                         testing::PrintToStringParamName());

/// How the decoders' memory may run short.
struct MemoryShortage {
    std::string name;
    std::function<void(const std::function<void()>& work)> during;
};

void PrintTo(const MemoryShortage& shortage, std::ostream* out) {
    *out << shortage.name;
}

const MemoryShortage memoryShortages[]{
    {"AllocationsOfSixteenMegabytesFail",
     [](const std::function<void()>& work) { withFailingCalls(failingAllocations(16 << 20), work); }},
    {"LibjpegMayTakeSixteenMegabytes",
     [](const std::function<void()>& work) {
         const LimitedJpegMemory limit(16);
         work();
     }},
};

class MemoryShortDecoding : public testing::TestWithParam<MemoryShortage> {};

TEST_P(MemoryShortDecoding, RefusesAPictureForWhatItIs) {
    // libjpeg holds all of a progressive picture before it makes its first row: 32 MB for each colour.
    static const std::string photo = photograph(4'096, 4'096, true);
    Decoded decoded;
    GetParam().during([&] { decoded = decodeBitmapBytes(photo, largestPicture, Size{1, 1}); });
    EXPECT_FALSE(decoded.bitmap);
    EXPECT_EQ(decoded.failure, Undecoded::outOfMemory);
    EXPECT_TRUE(decodeBitmapBytes(photo, largestPicture, Size{1, 1}).bitmap) << "with the memory it needs";
}

INSTANTIATE_TEST_SUITE_P(, MemoryShortDecoding, testing::ValuesIn(memoryShortages),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ashvolo
