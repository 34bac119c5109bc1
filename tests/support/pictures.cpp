#include "support/pictures.hpp"

#include <cstdio>  // Before jpeglib.h, which uses FILE without including it.

#include <jpeglib.h>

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
    for (int i = 0; i < 16 * 16; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<unsigned char>(i), 80, 160, 255});
    return jpegOf(bitmap);
}

std::string reframed(std::string jpeg, int side, int fillBytes) {
    // The loader writes its tables, whose values are small, before the one baseline frame header.
    const size_t header = jpeg.find("\xff\xc0");
    EXPECT_NE(header, std::string::npos);
    if (header == std::string::npos) return jpeg;
    const char sides[]{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    jpeg.replace(header + 5, 2, sides, 2);  // the height
    jpeg.replace(header + 7, 2, sides, 2);  // the width
    jpeg.insert(header, fillBytes, '\xff');
    return jpeg;
}

namespace {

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
    std::vector<jpeg_scan_info> script{{components, {0, 1, 2, 3}, 0, 0, 0, 0}};
    for (int component = 0; component < components; ++component) {
        const int bands = (scans - 1) / components + (component < (scans - 1) % components ? 1 : 0);
        for (int band = 0; band < bands; ++band)
            script.push_back({1, {component}, 1 + 63 * band / bands, 63 * (band + 1) / bands, 0, 0});
    }
    return script;
}

std::string writeJpeg(const Bitmap& bitmap, JpegColours colours, const auto& setScans) {
    const JpegSpace space = spaceOf(colours);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = bitmap.width;
    jpeg.image_height = bitmap.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = space.input;
    jpeg_set_defaults(&jpeg);
    jpeg_set_colorspace(&jpeg, space.stored);
    jpeg_set_quality(&jpeg, 95, TRUE);
    for (int component = 0; component < space.components; ++component)
        jpeg.comp_info[component].h_samp_factor = jpeg.comp_info[component].v_samp_factor = 1;
    setScans(jpeg, space.components);

    jpeg_start_compress(&jpeg, TRUE);
    // As inks, an opaque pixel is as much of each of the first three as the colour lacks, and no black.
    std::vector<unsigned char> row(4UL * bitmap.width);
    while (jpeg.next_scanline < jpeg.image_height) {
        std::copy_n(bitmap.rgba.begin() + row.size() * jpeg.next_scanline, row.size(), row.begin());
        JSAMPROW rows[]{row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string jpegFile(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpegFile;
}

}  // namespace

std::string jpegOf(const Bitmap& bitmap, JpegColours colours, int scans) {
    std::vector<jpeg_scan_info> script;
    return writeJpeg(bitmap, colours, [&](jpeg_compress_struct& jpeg, int components) {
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

std::string withHiddenFrame(std::string jpeg) {
    const std::string stuffing("\xff\x00\x00\x06", 4), comment("\xff\xfe\x00\x0f", 4),
        frame("\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    jpeg.insert(2, stuffing + comment + frame);
    return jpeg;
}

std::string withLastScanRepeated(std::string jpeg, int times) {
    // Nothing but the end marker follows the last scan, whose data cannot hold its marker.
    const size_t lastScan = jpeg.rfind("\xff\xda"), end = jpeg.size() - 2;
    EXPECT_NE(lastScan, std::string::npos);
    const std::string scan = jpeg.substr(lastScan, end - lastScan);
    std::string repeats;
    while (times-- > 0) repeats += scan;
    jpeg.insert(end, repeats);
    return jpeg;
}

}  // namespace ashvolo
