/*
 * Makes JPEG files as strings of bytes, in two ways. One goes through saveJpeg() and a temporary
 * file, and reframed() can then patch the result. The other goes through writeJpeg(): a layout
 * gives the size and the colours, one callback sets up the scans and another fills each row.
 */
#include "support/pictures.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/desktop/offscreen.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

std::string jpegOf(const Bitmap& bitmap) {
    const TemporaryDirectory folder;
    EXPECT_TRUE(saveJpeg(bitmap, folder.path() + "/picture.jpg"));
    return folder.read("picture.jpg").value_or("");
}

std::string smallJpeg() {
    Bitmap bitmap{16, 16, {}};
    // Red counts the pixels, from 0 to 255, so it rises by 1 along a row and by 16 from one row to
    // the next.
    for (int i = 0; i < 16 * 16; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<unsigned char>(i), 80, 160, 255});
    return jpegOf(bitmap);
}

std::string reframed(std::string jpeg, int side, int fillBytes) {
    // The loader writes its tables, whose values are small, before the one baseline frame header.
    const size_t header = jpeg.find("\xff\xc0");
    EXPECT_NE(header, std::string::npos);
    if (header == std::string::npos) return jpeg;
    // Big-endian, as JPEG stores its numbers: a side of 1000 becomes the bytes 3 and 232.
    const char sides[]{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    // The marker and the segment's length take two bytes each and the sample precision one, which
    // puts the height at offset 5.
    jpeg.replace(header + 5, 2, sides, 2);  // the height
    jpeg.replace(header + 7, 2, sides, 2);  // the width
    // Comes last, since the fill bytes move the header and the offsets above would no longer hold.
    jpeg.insert(header, fillBytes, '\xff');
    return jpeg;
}

namespace {

// What libjpeg is given, four bytes a pixel in every case, and what it stores, with the number of
// stored components that a scan script must cover.
struct JpegSpace {
    J_COLOR_SPACE input, stored;
    int components;
};

JpegSpace spaceOf(JpegColours colours) {
    switch (colours) {
        case JpegColours::grey: return {JCS_EXT_RGBA, JCS_GRAYSCALE, 1};
        case JpegColours::ycbcr: return {JCS_EXT_RGBA, JCS_YCbCr, 3};
        case JpegColours::rgb: return {JCS_EXT_RGBA, JCS_RGB, 3};
        case JpegColours::cmyk: return {JCS_CMYK, JCS_CMYK, 4};
        case JpegColours::ycck: return {JCS_CMYK, JCS_YCCK, 4};
    }
    return {};
}

/// The DC coefficients of every component, then each component's AC ones in as many bands as it gets scans.
std::vector<jpeg_scan_info> bandsScript(int components, int scans) {
    // The first scan interleaves all components and holds coefficient 0 alone, as a progressive
    // file requires: DC and AC coefficients may not share a scan.
    std::vector<jpeg_scan_info> script{{components, {0, 1, 2, 3}, 0, 0, 0, 0}};
    for (int component = 0; component < components; ++component) {
        // Shares the remaining scans out, the earlier components taking what is left over: 6 scans
        // of 3 components leave 5, shared as 2, 2 and 1. A component without a band never gets its
        // AC coefficients.
        const int bands = (scans - 1) / components + (component < (scans - 1) % components ? 1 : 0);
        // The bands cover 1 to 63 without gap or overlap: two of them are 1 to 31 and 32 to 63.
        for (int band = 0; band < bands; ++band)
            script.push_back({1, {component}, 1 + 63 * band / bands, 63 * (band + 1) / bands, 0, 0});
    }
    return script;
}

/// As inks, an opaque pixel of a CMYK file is as much of each of the first three as the colour lacks, and no
/// black: the bytes of a row are the bitmap's in either case.
std::string writeJpeg(const Bitmap& bitmap, JpegColours colours, const auto& setScans) {
    const JpegSpace space = spaceOf(colours);
    const JpegLayout layout{.width = bitmap.width,
                            .height = bitmap.height,
                            .inputComponents = 4,
                            .input = space.input,
                            .stored = space.stored};
    return writeJpeg(
        layout, [&](jpeg_compress_struct& jpeg) { setScans(jpeg, space.components); },
        [&](int y, unsigned char* row) {
            const size_t rowBytes = 4UL * bitmap.width;
            std::copy_n(bitmap.rgba.begin() + rowBytes * y, rowBytes, row);
        });
}

}  // namespace

std::string jpegOf(const Bitmap& bitmap, JpegColours colours, int scans, JpegCoding coding) {
    // Lives out here because libjpeg keeps only a pointer to the script, which must still be valid
    // after the callback below has returned.
    std::vector<jpeg_scan_info> script;
    return writeJpeg(bitmap, colours, [&](jpeg_compress_struct& jpeg, int components) {
        jpeg.arith_code = coding == JpegCoding::arithmetic;
        if (scans == 1) return;
        script = bandsScript(components, scans);
        jpeg.scan_info = script.data();
        jpeg.num_scans = static_cast<int>(script.size());
    });
}

std::string progressiveJpegOf(const Bitmap& bitmap, JpegColours colours) {
    return writeJpeg(bitmap, colours,
                     [](jpeg_compress_struct& jpeg, int) { jpeg_simple_progression(&jpeg); });
}

std::string photograph(int width, int height, bool isProgressive) {
    const JpegLayout layout{.width = width, .height = height, .stored = JCS_YCbCr};
    return writeJpeg(
        layout,
        [isProgressive](jpeg_compress_struct& jpeg) {
            if (isProgressive) jpeg_simple_progression(&jpeg);
        },
        [width, height](int y, unsigned char* row) {
            for (int x = 0; x < width; ++x, row += 3) {
                row[0] = static_cast<unsigned char>(255 * x / width);
                row[1] = static_cast<unsigned char>(255 * y / height);
                row[2] = 128;
            }
        });
}

LimitedJpegMemory::LimitedJpegMemory(int megabytes) {
    // With the M, libjpeg counts in millions of bytes; a bare number would mean thousands.
    setenv("JPEGMEM", (std::to_string(megabytes) + "M").c_str(), 1);
}

LimitedJpegMemory::~LimitedJpegMemory() {
    // Removes the variable, rather than bringing back a value it had before.
    unsetenv("JPEGMEM");
}

}  // namespace ashvolo
