#include "platform/display/picture_file.hpp"

#include <cstdio>  // Before jpeglib.h, which uses FILE without including it.

#include <jpeglib.h>
#include <png.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>

namespace ashvolo {
namespace {

// Both libraries report an error by a jump back to where the reading began. The functions that set the
// jump target therefore hold nothing with a destructor, and neither do the callbacks that the libraries
// call: a jump from deep inside would skip it. What a reading owns lives in its caller's frame.

/// Each scan goes over the whole picture again, so a small file of thousands of tiny ones takes seconds.
/// libjpeg writes 6 for grey, 10 for colours and 14 for RGB, and other encoders about as many.
constexpr int mostScans = 20;

/// Called between the library's calls, since it may throw.
bool makeRoom(Bitmap& bitmap, unsigned width, unsigned height) noexcept try {
    bitmap = {static_cast<int>(width), static_cast<int>(height),
              std::vector<unsigned char>(4UL * width * height)};
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

struct JpegErrors {
    jpeg_error_mgr manager;  // First, so that the library's pointer to it is one to the whole.
    std::jmp_buf failure;
};

[[noreturn]] void stopJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->failure, 1);
}

/// libjpeg makes up the rest of a cut or damaged file and calls that a warning: such a picture is not kept.
void onJpegMessage(j_common_ptr jpeg, int level) {
    if (level < 0) stopJpeg(jpeg);  // The other levels are traces.
}

void limitScans(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number > mostScans) stopJpeg(jpeg);
}

struct JpegReading {
    jpeg_decompress_struct jpeg{};
    JpegErrors errors{};
    jpeg_progress_mgr progress{};

    JpegReading() {
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = stopJpeg;
        errors.manager.emit_message = onJpegMessage;
        progress.progress_monitor = limitScans;
    }
    JpegReading(const JpegReading&) = delete;
    ~JpegReading() { jpeg_destroy_decompress(&jpeg); }
};

/// Under the caller's jump target. Reads as far as the first scan, with the frame header that holds the size.
/// Only the colour spaces that convert to RGB pass: a CMYK or YCCK file's four channels would be drawn as
/// red, green, blue and alpha.
bool readJpegHeader(JpegReading& reading) {
    jpeg_read_header(&reading.jpeg, TRUE);
    const J_COLOR_SPACE colours = reading.jpeg.jpeg_color_space;
    return colours == JCS_GRAYSCALE || colours == JCS_YCbCr || colours == JCS_RGB;
}

Size sizeOf(const JpegReading& reading) {
    return {reading.jpeg.image_width, reading.jpeg.image_height};
}

bool readJpegFileHeader(JpegReading& reading, std::FILE* file) {
    if (setjmp(reading.errors.failure) != 0) return false;
    jpeg_create_decompress(&reading.jpeg);
    jpeg_stdio_src(&reading.jpeg, file);
    return readJpegHeader(reading);
}

bool readJpegBytesHeader(JpegReading& reading, std::string_view bytes) {
    if (setjmp(reading.errors.failure) != 0) return false;
    jpeg_create_decompress(&reading.jpeg);
    jpeg_mem_src(&reading.jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return readJpegHeader(reading);
}

/// The size is checked as the decoder itself read it, before anything is decoded.
bool readJpeg(JpegReading& reading, std::string_view bytes, int largestSide, Bitmap& bitmap) {
    if (setjmp(reading.errors.failure) != 0) return false;
    jpeg_create_decompress(&reading.jpeg);
    reading.jpeg.progress = &reading.progress;
    jpeg_mem_src(&reading.jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!readJpegHeader(reading) || !isAffordable(sizeOf(reading), largestSide)) return false;

    reading.jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&reading.jpeg);  // Reads all the scans of a progressive file.
    if (!makeRoom(bitmap, reading.jpeg.output_width, reading.jpeg.output_height)) return false;
    while (reading.jpeg.output_scanline < reading.jpeg.output_height) {
        JSAMPROW row = bitmap.rgba.data() + 4UL * bitmap.width * reading.jpeg.output_scanline;
        jpeg_read_scanlines(&reading.jpeg, &row, 1);
    }
    jpeg_finish_decompress(&reading.jpeg);  // A file cut after its last scan is refused too.
    return true;
}

std::optional<Bitmap> decodeJpeg(std::string_view bytes, int largestSide) {
    JpegReading reading;
    Bitmap bitmap;
    if (!readJpeg(reading, bytes, largestSide, bitmap)) return {};
    return bitmap;
}

/// libpng's own reader inflates all the image data that follows the last row before it returns that row, and
/// a few megabytes of it may inflate to gigabytes. Its progressive reader, fed here, leaves such data alone.
struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    int largestSide = 0;
    int lastPass = 0;
    Bitmap bitmap;
    bool hasEveryRow = false, hasEnd = false;

    PngReading() = default;
    PngReading(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
};

[[noreturn]] void stopPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignorePngWarning(png_structp, png_const_charp) {}

PngReading& readingOf(png_structp png) {
    return *static_cast<PngReading*>(png_get_progressive_ptr(png));
}

void onPngHeader(png_structp png, png_infop info) {
    PngReading& reading = readingOf(png);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!isAffordable(Size{width, height}, reading.largestSide))
        png_error(png, "larger than the game affords");
    png_set_expand(png);  // Palettes, grey of fewer than 8 bits and transparent colours.
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    reading.lastPass = png_set_interlace_handling(png) - 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != 4UL * width) png_error(png, "not converted to RGBA");
    if (!makeRoom(reading.bitmap, width, height)) png_error(png, "out of memory");
}

void onPngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    PngReading& reading = readingOf(png);
    const auto height = static_cast<png_uint_32>(reading.bitmap.height);
    if (number >= height) png_error(png, "a row beyond the picture");
    png_progressive_combine_row(png, reading.bitmap.rgba.data() + 4UL * reading.bitmap.width * number, row);
    if (number == height - 1 && pass == reading.lastPass) reading.hasEveryRow = true;
}

void onPngEnd(png_structp png, png_infop) {
    readingOf(png).hasEnd = true;
}

bool readPng(PngReading& reading, std::string_view bytes) {
    if (setjmp(png_jmpbuf(reading.png)) != 0) return false;
    // What the picture looks like; the rest is passed over unread. Text may be compressed.
    static constexpr png_byte kept[] = {'g', 'A', 'M', 'A', 0, 's', 'R', 'G', 'B', 0};
    png_set_keep_unknown_chunks(reading.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_keep_unknown_chunks(reading.png, PNG_HANDLE_CHUNK_AS_DEFAULT, kept, sizeof kept / 5);
    png_set_progressive_read_fn(reading.png, &reading, onPngHeader, onPngRow, onPngEnd);
    // The library only reads the bytes, though its interface does not say so.
    auto* data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data()));
    png_process_data(reading.png, reading.info, data, bytes.size());
    // A file cut anywhere before its end is refused, even after its last row.
    return reading.hasEveryRow && reading.hasEnd;
}

std::optional<Bitmap> decodePng(std::string_view bytes, int largestSide) {
    PngReading reading;
    reading.largestSide = largestSide;
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopPng, ignorePngWarning);
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.info || !readPng(reading, bytes)) return {};
    return std::move(reading.bitmap);
}

std::int64_t bigEndian(std::span<const unsigned char> bytes) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

/// The header chunk comes first, after the signature.
std::optional<Size> pngSize(std::span<const unsigned char, 24> start) {
    constexpr std::int64_t signatureRest = 0x4e470d0a1a0a, headerLength = 13, headerType = 0x49484452;
    if (bigEndian(start.subspan(2, 6)) != signatureRest || bigEndian(start.subspan(8, 4)) != headerLength ||
        bigEndian(start.subspan(12, 4)) != headerType)
        return {};
    return Size{bigEndian(start.subspan(16, 4)), bigEndian(start.subspan(20, 4))};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::optional<std::string> readAtMost(const std::string& path, std::streamoff most) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (!file || size > most) return {};
    std::string bytes(size, '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) return {};
    return bytes;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    // Nor would a file too large, and a JPEG's segments before its first scan might be all of it.
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    std::array<unsigned char, 24> start{};
    if (size < 0 || static_cast<size_t>(size) > largestPictureBytes ||
        std::fread(start.data(), 1, start.size(), file.get()) < 2)
        return {};
    if (start[0] == 0x89 && start[1] == 'P') {
        const auto size = pngSize(start);
        if (!size) return {};
        return PictureHeader{PictureFormat::png, *size};
    }
    if (start[0] != 0xff || start[1] != 0xd8) return {};
    // As the decoder reads it, which a reading of our own could not promise.
    std::rewind(file.get());
    JpegReading reading;
    if (!readJpegFileHeader(reading, file.get())) return {};
    return PictureHeader{PictureFormat::jpeg, sizeOf(reading)};
}

std::optional<PictureHeader> pictureHeaderOf(std::string_view bytes) {
    if (bytes.size() > largestPictureBytes) return {};
    if (bytes.starts_with("\x89PNG")) {
        std::array<unsigned char, 24> start{};
        if (bytes.size() < start.size()) return {};
        std::memcpy(start.data(), bytes.data(), start.size());
        const auto size = pngSize(start);
        if (!size) return {};
        return PictureHeader{PictureFormat::png, *size};
    }
    if (!bytes.starts_with("\xff\xd8")) return {};
    JpegReading reading;
    if (!readJpegBytesHeader(reading, bytes)) return {};
    return PictureHeader{PictureFormat::jpeg, sizeOf(reading)};
}

bool isAffordable(Size pixels, int largestSide) {
    return std::min(pixels.width, pixels.height) >= 1 && std::max(pixels.width, pixels.height) <= largestSide;
}

std::optional<Bitmap> decodeBitmap(const std::string& path, int largestSide) {
    const auto bytes = readAtMost(path, largestPictureBytes);
    if (!bytes) return {};
    return decodeBitmapBytes(*bytes, largestSide);
}

std::optional<Bitmap> decodeBitmapBytes(std::string_view bytes, int largestSide, std::optional<Size> fit) {
    if (bytes.size() > largestPictureBytes) return {};
    std::optional<Bitmap> bitmap;
    if (bytes.starts_with("\x89PNG"))
        bitmap = decodePng(bytes, largestSide);
    else if (bytes.starts_with("\xff\xd8"))
        bitmap = decodeJpeg(bytes, largestSide);
    if (!bitmap || !fit) return bitmap;
    const Size size = fittedSize({bitmap->width, bitmap->height}, *fit);
    if (size == Size{bitmap->width, bitmap->height}) return bitmap;
    return reduced(*bitmap, size);
}

Size fittedSize(Size pixels, Size fit) {
    const double scale = std::min({1.0, fit.width / pixels.width, fit.height / pixels.height});
    if (scale >= 1) return pixels;
    // Rounded up, but not for the error of the division alone.
    const auto side = [scale](double pixels) { return std::max(1.0, std::ceil(pixels * scale - 1e-6)); };
    return {side(pixels.width), side(pixels.height)};
}

Bitmap reduced(const Bitmap& bitmap, Size size) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    Bitmap out{width, height, std::vector<unsigned char>(4UL * width * height)};
    // Each source row and column goes wholly to the output one in which its first edge lies.
    std::vector<int> column(bitmap.width);
    for (int x = 0; x < bitmap.width; ++x) column[x] = static_cast<int>(1L * x * width / bitmap.width);
    std::vector<std::uint64_t> sums(5UL * width);
    unsigned char* target = out.rgba.data();
    for (int y = 0, row = 0; row < height; ++row) {
        std::ranges::fill(sums, 0);
        for (; y < bitmap.height && 1L * y * height / bitmap.height == row; ++y) {
            const unsigned char* pixel = bitmap.rgba.data() + 4UL * bitmap.width * y;
            for (int x = 0; x < bitmap.width; ++x, pixel += 4) {
                std::uint64_t* sum = &sums[5UL * column[x]];
                const unsigned alpha = pixel[3];
                for (int channel = 0; channel < 3; ++channel) sum[channel] += pixel[channel] * alpha;
                sum[3] += alpha;
                sum[4] += 1;
            }
        }
        for (int x = 0; x < width; ++x, target += 4) {
            const std::uint64_t* sum = &sums[5UL * x];
            for (int channel = 0; channel < 3; ++channel)
                target[channel] = sum[3] ? static_cast<unsigned char>((sum[channel] + sum[3] / 2) / sum[3]) : 0;
            target[3] = sum[4] ? static_cast<unsigned char>((sum[3] + sum[4] / 2) / sum[4]) : 0;
        }
    }
    return out;
}

}  // namespace ashvolo
