#include "platform/display/picture_file.hpp"

#include <cstdio>  // Before jpeglib.h, which uses FILE without including it.

#include <jpeglib.h>
// After jpeglib.h, for the codes of libjpeg's messages.
#include <jerror.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>

namespace ashvolo {
namespace {

// Both libraries report an error by a jump back to where the reading began. The functions that set the
// jump target therefore hold nothing with a destructor, and neither do the callbacks that the libraries
// call: a jump from deep inside would skip it. What a reading owns lives in its caller's frame.

// What a picture costs to decode is bounded by its pixels, its bytes and, for a JPEG, its scans. A PNG's rows
// are inflated and unfiltered once. A JPEG of Huffman codes reads at least a bit for each coefficient that it
// decodes, but for those that a run of empty blocks skips at next to no cost: it costs at most what its bytes
// cost, what going over its blocks once for each scan costs, and what making its pixels of them costs.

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

/// Reduces a picture's rows as they come, top first: each pixel of the result is the mean of those that it
/// covers, each by how much of it it covers, and their colours weighted by their opacity as well, so that
/// the colour of a transparent pixel counts for nothing. A source pixel is as long as the result is, in
/// pixels, and one of the result as long as the source, so that the shares are whole numbers.
class Reduction {
public:
    Reduction(int width, int height, Size size)
        : width_(width),
          height_(height),
          out_{static_cast<int>(size.width), static_cast<int>(size.height), {}},
          columns_(width),
          firstShares_(width),
          rowSums_(4UL * out_.width),
          sums_(4UL * out_.width),
          nextSums_(4UL * out_.width) {
        out_.rgba.resize(4UL * out_.width * out_.height);
        for (long x = 0; x < width; ++x) {
            columns_[x] = static_cast<int>(x * out_.width / width);
            firstShares_[x] =
                static_cast<int>(std::min((columns_[x] + 1L) * width, (x + 1) * out_.width) - x * out_.width);
        }
    }

    /// Of `width` pixels, as `Bitmap` holds them.
    void add(const unsigned char* row) {
        std::ranges::fill(rowSums_, 0);
        for (int x = 0; x < width_; ++x, row += 4) {
            const std::uint64_t alpha = row[3];
            const std::uint64_t pixel[4]{row[0] * alpha, row[1] * alpha, row[2] * alpha, alpha};
            std::uint64_t* sum = &rowSums_[4UL * columns_[x]];
            const std::uint64_t share = firstShares_[x], rest = out_.width - share;
            for (int channel = 0; channel < 4; ++channel) sum[channel] += share * pixel[channel];
            if (rest != 0)
                for (int channel = 0; channel < 4; ++channel) sum[4 + channel] += rest * pixel[channel];
        }
        const long top = 1L * rowsAdded_ * out_.height, bottom = top + out_.height,
                   end = (rowsMade_ + 1L) * height_;
        const std::uint64_t share = std::min(bottom, end) - top, rest = out_.height - share;
        for (size_t at = 0; at < rowSums_.size(); ++at) {
            sums_[at] += share * rowSums_[at];
            nextSums_[at] += rest * rowSums_[at];
        }
        ++rowsAdded_;
        if (bottom >= end) makeRow();
    }

    /// Whole once every row has been added.
    Bitmap& result() { return out_; }

private:
    void makeRow() {
        const std::uint64_t area = 1UL * width_ * height_;
        unsigned char* pixel = out_.rgba.data() + 4UL * out_.width * rowsMade_;
        for (size_t at = 0; at < sums_.size(); at += 4, pixel += 4) {
            const std::uint64_t* sum = &sums_[at];
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] =
                    sum[3] ? static_cast<unsigned char>((sum[channel] + sum[3] / 2) / sum[3]) : 0;
            pixel[3] = static_cast<unsigned char>((sum[3] + area / 2) / area);
        }
        std::swap(sums_, nextSums_);
        std::ranges::fill(nextSums_, 0);
        ++rowsMade_;
    }

    int width_, height_;
    Bitmap out_;
    /// For each source column, the one of the result in which it starts, and how much of it lies there.
    std::vector<int> columns_, firstShares_;
    /// Four for each column of the result: red, green and blue times opacity, and opacity.
    std::vector<std::uint64_t> rowSums_, sums_, nextSums_;
    int rowsAdded_ = 0, rowsMade_ = 0;
};

/// Called between the library's calls, since it may throw.
bool startReduction(std::optional<Reduction>& into, unsigned width, unsigned height, Size size) noexcept try {
    into.emplace(width, height, size);
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

bool makeRoom(std::vector<unsigned char>& row, unsigned width) noexcept try {
    row.resize(4UL * width);
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

/// Whether a picture of `pixels` is decoded at `largestSide`, and if not, why, in `reason`.
bool affords(Size pixels, int largestSide, Undecoded& reason) {
    if (isAffordable(pixels, largestSide)) return true;
    if (std::max(pixels.width, pixels.height) > largestSide) reason = Undecoded::tooLarge;
    return false;
}

/// The size that a picture of `pixels` is decoded to.
Size sizeFor(Size pixels, std::optional<Size> fit) {
    return fit ? fittedSize(pixels, *fit) : pixels;
}

Bitmap fitted(Bitmap&& bitmap, Size size) {
    return size == Size(bitmap.width, bitmap.height) ? std::move(bitmap) : reduced(bitmap, size);
}

struct JpegErrors {
    jpeg_error_mgr manager;  // First, so that the library's pointer to it is one to the whole.
    std::jmp_buf failure;
    Undecoded reason = Undecoded::notAPicture;  ///< Of a reading that failed.
};

[[noreturn]] void stopJpeg(j_common_ptr jpeg) {
    std::longjmp(reinterpret_cast<JpegErrors*>(jpeg->err)->failure, 1);
}

/// Those of libjpeg's errors that are of its memory say nothing of the picture. The second comes when the
/// memory that it may take is limited, as the variable JPEGMEM limits it, and a picture needs more.
[[noreturn]] void onJpegError(j_common_ptr jpeg) {
    JpegErrors& errors = *reinterpret_cast<JpegErrors*>(jpeg->err);
    const int code = errors.manager.msg_code;
    if (code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE) errors.reason = Undecoded::outOfMemory;
    stopJpeg(jpeg);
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
    double wholeBytes = 0;  ///< See PictureHeader.
    std::vector<unsigned char> row;
    std::optional<Reduction> reduction;

    JpegReading() {
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = onJpegError;
        errors.manager.emit_message = onJpegMessage;
        progress.progress_monitor = limitScans;
    }
    JpegReading(const JpegReading&) = delete;
    ~JpegReading() { jpeg_destroy_decompress(&jpeg); }
};

/// Under the caller's jump target. Reads as far as the first scan, with the frame header that holds the size.
/// Only the colour spaces that convert to RGB pass: a CMYK or YCCK file's four channels would be drawn as
/// red, green, blue and alpha. Nor does arithmetic coding pass. No web browser decodes it, so no picture made
/// for the web has it; and its decoder takes whatever follows the end of a scan's data for zeros, as its
/// standard says, so that a few hundred bytes make seconds of work: its cost is not bounded by its bytes.
bool readJpegHeader(JpegReading& reading) {
    jpeg_read_header(&reading.jpeg, TRUE);
    const J_COLOR_SPACE colours = reading.jpeg.jpeg_color_space;
    // A file of several scans is decoded into all of its coefficients first, and each component's are held
    // in whole blocks, for a whole number of its samples.
    if (jpeg_has_multiple_scans(&reading.jpeg))
        for (const jpeg_component_info& component :
             std::span(reading.jpeg.comp_info, reading.jpeg.num_components)) {
            const auto blocks = [](JDIMENSION count, int multiple) {
                return std::ceil(1.0 * count / multiple) * multiple;
            };
            reading.wholeBytes += blocks(component.width_in_blocks, component.h_samp_factor) *
                                  blocks(component.height_in_blocks, component.v_samp_factor) *
                                  sizeof(JBLOCK);
        }
    return (colours == JCS_GRAYSCALE || colours == JCS_YCbCr || colours == JCS_RGB) &&
           !reading.jpeg.arith_code;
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

/// libjpeg's own reduction, which leaves out what would not be seen of each block, by as much as it goes, a
/// half, a quarter or an eighth, that still leaves at least `size`.
unsigned reductionFor(Size pixels, Size size) {
    unsigned denominator = 8;
    // As libjpeg rounds.
    const auto reducedSide = [&](double side) { return std::ceil(side / denominator); };
    while (denominator > 1 &&
           (reducedSide(pixels.width) < size.width || reducedSide(pixels.height) < size.height))
        denominator /= 2;
    return denominator;
}

/// The size is checked as the decoder itself read it, before anything is decoded. A reduced picture's rows
/// are reduced as they come.
bool readJpeg(JpegReading& reading, std::string_view bytes, int largestSide, std::optional<Size> fit,
              Bitmap& bitmap) {
    if (setjmp(reading.errors.failure) != 0) return false;
    jpeg_create_decompress(&reading.jpeg);
    reading.jpeg.progress = &reading.progress;
    jpeg_mem_src(&reading.jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!readJpegHeader(reading) || !affords(sizeOf(reading), largestSide, reading.errors.reason))
        return false;

    const Size size = sizeFor(sizeOf(reading), fit);
    reading.jpeg.out_color_space = JCS_EXT_RGBA;
    reading.jpeg.scale_num = 1;
    reading.jpeg.scale_denom = reductionFor(sizeOf(reading), size);
    jpeg_start_decompress(&reading.jpeg);  // Reads all the scans of a progressive file.
    const unsigned width = reading.jpeg.output_width, height = reading.jpeg.output_height;
    const bool isReduced = Size(width, height) != size;
    if (isReduced ? !startReduction(reading.reduction, width, height, size) || !makeRoom(reading.row, width)
                  : !makeRoom(bitmap, width, height)) {
        reading.errors.reason = Undecoded::outOfMemory;
        return false;
    }
    while (reading.jpeg.output_scanline < height) {
        JSAMPROW row =
            isReduced ? reading.row.data() : bitmap.rgba.data() + 4UL * width * reading.jpeg.output_scanline;
        jpeg_read_scanlines(&reading.jpeg, &row, 1);
        if (isReduced) reading.reduction->add(row);
    }
    jpeg_finish_decompress(&reading.jpeg);  // A file cut after its last scan is refused too.
    return true;
}

Decoded decodeJpeg(std::string_view bytes, int largestSide, std::optional<Size> fit) {
    JpegReading reading;
    Bitmap bitmap;
    if (!readJpeg(reading, bytes, largestSide, fit, bitmap)) return {.failure = reading.errors.reason};
    return {reading.reduction ? std::move(reading.reduction->result()) : std::move(bitmap)};
}

/// libpng's own reader inflates all the image data that follows the last row before it returns that row, and
/// a few megabytes of it may inflate to gigabytes. Its progressive reader, fed here, leaves such data alone.
/// A picture that is not interlaced is reduced as its rows come; an interlaced one comes whole only at its
/// end.
struct PngReading {
    png_structp png = nullptr;
    png_infop info = nullptr;
    int largestSide = 0;
    std::optional<Size> fit;
    png_uint_32 height = 0;
    Size size;  ///< Of what it is decoded to.
    int lastPass = 0;
    Bitmap bitmap;
    std::optional<Reduction> reduction;
    png_uint_32 rowsReduced = 0;
    bool hasEveryRow = false, hasEnd = false;
    Undecoded reason = Undecoded::notAPicture;  ///< Of a reading that failed.

    PngReading() = default;
    PngReading(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
};

[[noreturn]] void stopPng(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

/// libpng warns of what it passes over or makes up. In a chunk that a decoder may pass over, an ancillary
/// one, that is what the chunk says of the colours, or nothing of them: the pixels are whole, and drawn as
/// browsers draw them, such as those of an sRGB chunk beside a gAMA of another value, as some image tools
/// write them. In the others, the header, the palette, the data and the end, it is pixels wrong or missing,
/// or data beyond the last row, which may inflate to gigabytes: such a picture is not kept. A chunk that
/// fails its check is an error, whatever it is.
void onPngWarning(png_structp png, png_const_charp) {
    constexpr png_uint_32 ancillary = 0x20000000;  // The case of the first letter of the chunk's type.
    if ((png_get_io_chunk_type(png) & ancillary) == 0) png_longjmp(png, 1);
}

/// libpng's memory comes through here, so that a reading knows when it could not have it.
png_voidp allocateForPng(png_structp png, png_alloc_size_t bytes) {
    void* memory = std::malloc(bytes);
    if (!memory) static_cast<PngReading*>(png_get_mem_ptr(png))->reason = Undecoded::outOfMemory;
    return memory;
}

void freeForPng(png_structp, png_voidp memory) {
    std::free(memory);
}

PngReading& readingOf(png_structp png) {
    return *static_cast<PngReading*>(png_get_progressive_ptr(png));
}

void onPngHeader(png_structp png, png_infop info) {
    PngReading& reading = readingOf(png);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!affords(Size{width, height}, reading.largestSide, reading.reason))
        png_error(png, "larger than the game affords");
    png_set_expand(png);  // Palettes, grey of fewer than 8 bits and transparent colours.
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_alpha_mode(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    reading.lastPass = png_set_interlace_handling(png) - 1;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != 4UL * width) png_error(png, "not converted to RGBA");
    reading.height = height;
    reading.size = sizeFor(Size(width, height), reading.fit);
    const bool isReducedByRow = reading.size != Size(width, height) && reading.lastPass == 0;
    if (isReducedByRow ? !startReduction(reading.reduction, width, height, reading.size)
                       : !makeRoom(reading.bitmap, width, height)) {
        reading.reason = Undecoded::outOfMemory;
        png_error(png, "out of memory");
    }
}

void onPngRow(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    PngReading& reading = readingOf(png);
    const png_uint_32 height = reading.height;
    if (number >= height) png_error(png, "a row beyond the picture");
    if (reading.reduction) {
        if (!row || number != reading.rowsReduced) png_error(png, "a row out of order");
        reading.reduction->add(row);
        if (++reading.rowsReduced == height) reading.hasEveryRow = true;
        return;
    }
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
    // A chunk that fails its check is refused whatever it is, rather than passed over with a warning; errors
    // that libpng may pass over come as warnings, to be told apart as the others are.
    png_set_crc_action(reading.png, PNG_CRC_DEFAULT, PNG_CRC_ERROR_QUIT);
    png_set_benign_errors(reading.png, 1);
    png_set_progressive_read_fn(reading.png, &reading, onPngHeader, onPngRow, onPngEnd);
    // The library only reads the bytes, though its interface does not say so.
    auto* data = reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data()));
    png_process_data(reading.png, reading.info, data, bytes.size());
    // A file cut anywhere before its end is refused, even after its last row.
    return reading.hasEveryRow && reading.hasEnd;
}

Decoded decodePng(std::string_view bytes, int largestSide, std::optional<Size> fit) {
    PngReading reading;
    reading.largestSide = largestSide;
    reading.fit = fit;
    reading.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, stopPng, onPngWarning, &reading,
                                           allocateForPng, freeForPng);
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.info || !readPng(reading, bytes)) return {.failure = reading.reason};
    if (reading.reduction) return {std::move(reading.reduction->result())};
    return {fitted(std::move(reading.bitmap), reading.size)};
}

std::int64_t bigEndian(std::span<const unsigned char> bytes) {
    std::int64_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

/// The signature and the header chunk's data, which comes first.
using PngStart = std::array<unsigned char, 29>;

std::optional<PictureHeader> pngHeader(const PngStart& start) {
    constexpr std::int64_t signatureRest = 0x4e470d0a1a0a, headerLength = 13, headerType = 0x49484452;
    const std::span<const unsigned char> bytes(start);
    if (bigEndian(bytes.subspan(2, 6)) != signatureRest || bigEndian(bytes.subspan(8, 4)) != headerLength ||
        bigEndian(bytes.subspan(12, 4)) != headerType)
        return {};
    const Size pixels{bigEndian(bytes.subspan(16, 4)), bigEndian(bytes.subspan(20, 4))};
    // Decoded to four bytes a pixel.
    const bool isInterlaced = start[28] != 0;
    return PictureHeader{PictureFormat::png, pixels, isInterlaced ? 4 * pixels.width * pixels.height : 0};
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<PictureHeader> readPictureHeader(const std::string& path) {
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    // Nor would a file too large, and a JPEG's segments before its first scan might be all of it.
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    PngStart start{};
    if (size < 0 || static_cast<size_t>(size) > largestPictureBytes ||
        std::fread(start.data(), 1, start.size(), file.get()) < 2)
        return {};
    if (start[0] == 0x89 && start[1] == 'P') return pngHeader(start);
    if (start[0] != 0xff || start[1] != 0xd8) return {};
    // As the decoder reads it, which a reading of our own could not promise.
    std::rewind(file.get());
    JpegReading reading;
    if (!readJpegFileHeader(reading, file.get())) return {};
    return PictureHeader{PictureFormat::jpeg, sizeOf(reading), reading.wholeBytes};
}

std::optional<PictureHeader> pictureHeaderOf(std::string_view bytes) {
    if (bytes.size() > largestPictureBytes) return {};
    if (bytes.starts_with("\x89PNG")) {
        PngStart start{};
        if (bytes.size() < start.size()) return {};
        std::memcpy(start.data(), bytes.data(), start.size());
        return pngHeader(start);
    }
    if (!bytes.starts_with("\xff\xd8")) return {};
    JpegReading reading;
    if (!readJpegBytesHeader(reading, bytes)) return {};
    return PictureHeader{PictureFormat::jpeg, sizeOf(reading), reading.wholeBytes};
}

bool isAffordable(Size pixels, int largestSide) {
    return std::min(pixels.width, pixels.height) >= 1 && std::max(pixels.width, pixels.height) <= largestSide;
}

double decodingBytes(const PictureHeader& header, std::optional<Size> fit) {
    const Size pixels = header.pixels, size = sizeFor(pixels, fit);
    const bool isJpeg = header.format == PictureFormat::jpeg;
    // As the decoders above go about it: libjpeg at its own reduction, then either reduced row by row.
    const double scale = isJpeg ? 1.0 / reductionFor(pixels, size) : 1;
    const Size decoded{std::ceil(pixels.width * scale), std::ceil(pixels.height * scale)};
    const bool isReduced = decoded != size;
    const double result = 4 * size.width * size.height;
    // libjpeg holds a few rows of blocks of each component, and the rows that it makes of them; libpng two
    // rows of up to eight bytes a pixel. Each has a state of its own besides, libpng's with its inflater. All
    // are taken generously.
    constexpr double jpegBytesPerColumn = 256, pngBytesPerColumn = 32, decoderBytes = 1 << 20;
    const double rows =
        decoderBytes + (isJpeg ? jpegBytesPerColumn * decoded.width : pngBytesPerColumn * pixels.width);
    // A row as it comes, where each source column begins, and three rows of sums of the result's columns.
    const double reduction = isReduced ? 12 * decoded.width + 3 * 4 * 8 * size.width : 0;
    // An interlaced PNG that is not reduced is the result itself.
    const double whole = !isJpeg && !isReduced ? 0 : header.wholeBytes;
    return whole + result + rows + reduction;
}

Decoded decodeBitmap(const std::string& path, int largestSide) try {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (!file) return {};
    if (size > static_cast<std::streamoff>(largestPictureBytes)) return {.failure = Undecoded::tooLarge};
    std::string bytes(size, '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) return {};
    return decodeBitmapBytes(bytes, largestSide);
} catch (const std::bad_alloc&) {
    return {.failure = Undecoded::outOfMemory};
}

Decoded decodeBitmapBytes(std::string_view bytes, int largestSide, std::optional<Size> fit) try {
    if (bytes.size() > largestPictureBytes) return {.failure = Undecoded::tooLarge};
    if (bytes.starts_with("\x89PNG")) return decodePng(bytes, largestSide, fit);
    if (bytes.starts_with("\xff\xd8")) return decodeJpeg(bytes, largestSide, fit);
    return {};
} catch (const std::bad_alloc&) {
    // Of what is held of the picture, and a reduction of one that came whole.
    return {.failure = Undecoded::outOfMemory};
}

Size fittedSize(Size pixels, Size fit) {
    const double scale = std::min({1.0, fit.width / pixels.width, fit.height / pixels.height});
    if (scale >= 1) return pixels;
    // Rounded up, but not for the error of the division alone.
    const auto side = [scale](double pixels) { return std::max(1.0, std::ceil(pixels * scale - 1e-6)); };
    return {side(pixels.width), side(pixels.height)};
}

Bitmap reduced(const Bitmap& bitmap, Size size) {
    if (bitmap.width < 1 || bitmap.height < 1) return bitmap;
    size = {std::clamp(std::floor(size.width), 1.0, 1.0 * bitmap.width),
            std::clamp(std::floor(size.height), 1.0, 1.0 * bitmap.height)};
    if (size == Size(bitmap.width, bitmap.height)) return bitmap;
    Reduction reduction(bitmap.width, bitmap.height, size);
    for (int y = 0; y < bitmap.height; ++y) reduction.add(bitmap.rgba.data() + 4UL * bitmap.width * y);
    return std::move(reduction.result());
}

}  // namespace ashvolo
