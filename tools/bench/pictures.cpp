#include "bench/pictures.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <png.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <fmt/format.h>

#include "jpeg_writer/jpeg_writer.hpp"
#include "platform/display/picture_file.hpp"

namespace ashvolo {
namespace {

/// Bits as deflate packs them: values from their lowest bit, Huffman codes from their highest.
class DeflateBits {
public:
    void value(unsigned bits, int count) {
        for (int at = 0; at < count; ++at) push(bits >> at & 1);
    }
    void code(unsigned bits, int length) {
        for (int at = length - 1; at >= 0; --at) push(bits >> at & 1);
    }
    void zeros(std::uint64_t count) {
        for (; count > 0 && used_ != 0; --count) push(0);
        bytes_.append(count / 8, '\0');
        for (count %= 8; count > 0; --count) push(0);
    }
    std::string finish() {
        if (used_ != 0) bytes_ += static_cast<char>(byte_);
        byte_ = used_ = 0;
        return std::move(bytes_);
    }

private:
    void push(unsigned bit) {
        byte_ |= bit << used_;
        if (++used_ < 8) return;
        bytes_ += static_cast<char>(byte_);
        byte_ = used_ = 0;
    }

    std::string bytes_;
    unsigned byte_ = 0;
    int used_ = 0;
};

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::uint32_t crc32Of(std::string_view bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xedb88320 ^ c >> 1 : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    std::uint32_t crc = 0xffffffff;
    for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ crc >> 8;
    return crc ^ 0xffffffff;
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return bigEndian32(data.size()) + typed + bigEndian32(crc32Of(typed));
}

/// One transparent pixel, and after its row, in the same compressed stream, 258 zeros for every two bits that
/// fill the file to `size`: one block whose codes are a bit for "258 again" and two for a zero or the end.
std::string pngFollowedByZeros(size_t size) {
    DeflateBits bits;
    bits.value(1, 1);          // The last block,
    bits.value(2, 2);          // with codes of its own:
    bits.value(286 - 257, 5);  // lengths of codes for every byte and length,
    bits.value(1 - 1, 5);      // for one distance,
    bits.value(18 - 4, 4);     // and of the first 18 codes for such lengths.
    // The lengths of the codes for the lengths of codes, in deflate's order: 1 for "zeros", 2 for 1 and 2.
    constexpr int lengthCodeOrder[]{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1};
    for (const int symbol : lengthCodeOrder)
        bits.value(symbol == 18 ? 1 : symbol == 1 || symbol == 2 ? 2 : 0, 3);
    const auto lengthOne = [&] { bits.code(0b10, 2); };
    const auto lengthTwo = [&] { bits.code(0b11, 2); };
    const auto noCodes = [&](int count) {
        bits.code(0, 1);
        bits.value(count - 11, 7);
    };
    lengthTwo();  // A zero byte,
    noCodes(138);
    noCodes(117);  // and no other byte;
    lengthTwo();   // the end,
    noCodes(28);   // and no other length
    lengthOne();   // but 258; and of the distances,
    lengthOne();   // 1.
    constexpr int rowBytes = 5;
    for (int zero = 0; zero < rowBytes; ++zero) bits.code(0b10, 2);
    const std::uint64_t repeats = 4 * (size - 100);
    bits.zeros(2 * repeats);
    bits.code(0b11, 2);
    const std::uint64_t zeros = rowBytes + 258 * repeats;
    const std::string packed = "\x78\x01" + bits.finish() + bigEndian32((zeros % 65521) << 16 | 1);
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           pngChunk("IHDR", bigEndian32(1) + bigEndian32(1) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", packed) + pngChunk("IEND", "");
}

/// The same rows whenever it is asked, so that an interlaced picture can be written pass by pass.
using RowMaker = std::function<void(int y, std::vector<unsigned char>& row)>;

std::string pngOf(int side, int bitDepth, bool isInterlaced, const RowMaker& makeRow) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp png, png_bytep data, size_t size) {
            static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
        },
        nullptr);
    png_set_IHDR(png, info, side, side, bitDepth, PNG_COLOR_TYPE_RGBA,
                 isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, 0, PNG_FILTER_PAETH);  // The costliest to undo.
    png_write_info(png, info);
    std::vector<unsigned char> row(side * 4 * bitDepth / 8);
    for (int pass = 0, passes = png_set_interlace_handling(png); pass < passes; ++pass)
        for (int y = 0; y < side; ++y) {
            makeRow(y, row);
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

/// Scans of the DC coefficients of all three components, then for each one the AC coefficients, all 63 at
/// once, a bit at a time: the costliest scans that follow each other as the format allows.
std::vector<jpeg_scan_info> costliestScans(int scans) {
    std::vector<jpeg_scan_info> script{{3, {0, 1, 2}, 0, 0, 0, 0}};
    for (int component = 0; component < 3; ++component) {
        const int ofComponent = (scans - 1) / 3 + (component < (scans - 1) % 3 ? 1 : 0);
        for (int bit = ofComponent - 1; bit >= 0; --bit)
            script.push_back({1, {component}, 1, 63, bit == ofComponent - 1 ? 0 : bit + 1, bit});
    }
    return script;
}

const JpegScans oneScan = [](jpeg_compress_struct&) {};
const JpegScans libjpegsScans = [](jpeg_compress_struct& jpeg) { jpeg_simple_progression(&jpeg); };

JpegScans scansOf(std::vector<jpeg_scan_info> script, bool isArithmetic = false) {
    return [script = std::move(script), isArithmetic](jpeg_compress_struct& jpeg) {
        jpeg.scan_info = script.data();
        jpeg.num_scans = static_cast<int>(script.size());
        jpeg.arith_code = isArithmetic;
    };
}

/// Of RGB rows, stored as libjpeg stores them by default, in YCbCr.
std::string jpegOf(int side, int quality, const JpegScans& setScans, const RowMaker& makeRow,
                   bool isSubsampled = false) {
    std::vector<unsigned char> row(3UL * side);
    return writeJpeg({.width = side, .height = side, .quality = quality, .isSubsampled = isSubsampled},
                     setScans, [&](int y, unsigned char* into) {
                         makeRow(y, row);
                         std::ranges::copy(row, into);
                     });
}

RowMaker noise(unsigned seed) {
    return [seed](int y, std::vector<unsigned char>& row) {
        std::mt19937 dice(seed + y);
        for (unsigned char& byte : row) byte = static_cast<unsigned char>(dice());
    };
}

/// Mostly zeros: what compresses to little but still goes through every filter.
RowMaker sparseNoise(unsigned seed, int oneIn) {
    return [seed, oneIn](int y, std::vector<unsigned char>& row) {
        std::mt19937 dice(seed + y);
        for (unsigned char& byte : row) byte = dice() % oneIn == 0 ? static_cast<unsigned char>(dice()) : 0;
    };
}

size_t residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<size_t>(resident) * sysconf(_SC_PAGESIZE);
}

std::string sizeText(size_t bytes) {
    if (bytes < 1 << 10) return fmt::format("{} B", bytes);
    if (bytes < 1 << 20) return fmt::format("{:.1f} KB", static_cast<double>(bytes) / (1 << 10));
    return fmt::format("{:.1f} MB", static_cast<double>(bytes) / (1 << 20));
}

std::string sizeText(std::optional<Size> pixels) {
    return pixels ? fmt::format("{} x {}", pixels->width, pixels->height) : "";
}

/// In a process of its own, so that what it takes at its peak is its own.
void benchPicture(std::string_view name, const std::string& bytes, std::optional<Size> fit) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const size_t before = residentBytes();
        std::optional<Bitmap> bitmap;
        const auto start = std::chrono::steady_clock::now();
        bitmap = decodeBitmapBytes(bytes, largestPicture, fit).bitmap;
        const double time =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double peak = (usage.ru_maxrss * 1024.0 - static_cast<double>(before)) / (1 << 20);
        // What the work on pictures counts for it in its budget, besides the bytes, which were held before.
        const auto header = pictureHeaderOf(bytes);
        const double estimate = header ? decodingBytes(*header, fit) / (1 << 20) : 0;
        fmt::print("{:<58} {:>9} {:>9} {:>12} {:>8.0f} {:>8.0f} {:>9.0f}\n", name, sizeText(bytes.size()),
                   sizeText(fit), bitmap ? sizeText(Size(bitmap->width, bitmap->height)) : "refused", time,
                   peak, estimate);
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("decoding {} failed", name));
}

}  // namespace

void benchPictures() {
    constexpr int side = largestPicture;
    const Size icon{20, 20};
    struct Case {
        std::string name;
        std::function<std::string()> bytes;
        std::optional<Size> fit{};
    };
    const auto costliest = [] { return jpegOf(side, 30, scansOf(costliestScans(20)), noise(1)); };
    const auto oneScanOfNoise = [] { return jpegOf(side, 22, oneScan, noise(3)); };
    const auto paeth = [] { return pngOf(side, 8, false, sparseNoise(4, 48)); };
    const auto interlaced = [] { return pngOf(side, 16, true, sparseNoise(5, 130)); };
    const Case cases[]{
        {"JPEG of noise, progressive, 20 scans", costliest},
        {"JPEG of noise, progressive, 10 scans of libjpeg's",
         [] { return jpegOf(side, 28, libjpegsScans, noise(2)); }},
        {"JPEG of noise, progressive, 4:2:0, 10 scans of libjpeg's",
         [] { return jpegOf(side, 40, libjpegsScans, noise(10), true); }},
        {"JPEG of noise, one scan", oneScanOfNoise},
        {"PNG, 8 bits, Paeth", paeth},
        {"PNG, 16 bits, interlaced, Paeth", interlaced},
        {"JPEG of noise, progressive, 20 scans", costliest, icon},
        {"JPEG of noise, one scan", oneScanOfNoise, icon},
        {"PNG, 8 bits, Paeth", paeth, icon},
        {"PNG, 16 bits, interlaced, Paeth", interlaced, icon},
        {"JPEG, arithmetic, progressive, 20 scans of 2 bytes each",
         [] {
             return withScansCut(jpegOf(side, 90, scansOf(costliestScans(20), true), noise(8)), "\x7f\x7f");
         }},
        {"JPEG of noise, arithmetic, progressive, 20 scans",
         [] { return jpegOf(side, 22, scansOf(costliestScans(20), true), noise(9)); }},
        {"JPEG of 16 x 16 in a comment, 20000 x 20000 after it",
         [] {
             std::string jpeg = jpegOf(16, 90, oneScan, noise(6));
             jpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\x4e\x20\x4e\x20", 4);
             return withHiddenFrame(std::move(jpeg));
         }},
        {"JPEG, progressive, of 40000 tiny scans",
         [] {
             return withLastScanRepeated(
                 jpegOf(side, 90, scansOf(costliestScans(4)), sparseNoise(7, 1 << 30)), 40'000);
         }},
        {"PNG of 1 x 1 and 16 GB of zeros", [] { return pngFollowedByZeros(16 << 20); }},
        {"PNG of 1 x 1 and 8 GB of zeros", [] { return pngFollowedByZeros(largestPictureBytes); }},
    };
    fmt::print("\nPictures of {} x {} at most and {} MB, each decoded in a process of its own:\n", side, side,
               largestPictureBytes >> 20);
    fmt::print("{:<58} {:>9} {:>9} {:>12} {:>8} {:>8} {:>9}\n", "", "size", "fit", "decoded", "ms", "peak MB",
               "estimate");
    for (const Case& picture : cases) benchPicture(picture.name, picture.bytes(), picture.fit);
}

}  // namespace ashvolo
