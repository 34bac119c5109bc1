/*
 * Writes a picture into memory with libjpeg, row by row as the caller fills them, and hands back
 * the file's bytes as a string. The other functions edit such finished bytes without decoding
 * them: they look for two-byte markers, then insert, repeat or replace what stands between.
 */
#include "jpeg_writer/jpeg_writer.hpp"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace ashvolo {

std::string writeJpeg(const JpegLayout& layout, const JpegScans& setScans, const JpegRows& fillRow) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one and grows it as needed. Its address and size are
    // final only after jpeg_finish_compress, and it is the caller's to free.
    jpeg_mem_dest(&jpeg, &bytes, &size);
    jpeg.image_width = layout.width;
    jpeg.image_height = layout.height;
    jpeg.input_components = layout.inputComponents;
    jpeg.in_color_space = layout.input;
    // Takes the input colour space set above and chooses the stored one from it, so it has to
    // precede any override.
    jpeg_set_defaults(&jpeg);
    if (layout.stored) jpeg_set_colorspace(&jpeg, *layout.stored);
    jpeg_set_quality(&jpeg, layout.quality, TRUE);
    // Choosing the colours also sets sampling factors, 2 x 2 for the luma of YCbCr, so they are
    // evened out only afterwards.
    for (int component = 0; component < jpeg.num_components; ++component)
        jpeg.comp_info[component].h_samp_factor = jpeg.comp_info[component].v_samp_factor = 1;
    if (layout.isSubsampled) jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 2;
    setScans(jpeg);

    jpeg_start_compress(&jpeg, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(layout.inputComponents) * layout.width);
    while (jpeg.next_scanline < jpeg.image_height) {
        fillRow(static_cast<int>(jpeg.next_scanline), row.data());
        JSAMPROW rows[]{row.data()};
        jpeg_write_scanlines(&jpeg, rows, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

std::string withHiddenFrame(std::string jpeg) {
    // Each length counts its own two bytes: 6 covers the comment's 4 bytes, so a walk that trusts
    // it lands on the frame, and 15 covers the frame's 13. The explicit sizes are needed because
    // the literals contain zeros.
    const std::string stuffing("\xff\x00\x00\x06", 4), comment("\xff\xfe\x00\x0f", 4),
        frame("\xff\xc0\x00\x0b\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    jpeg.insert(2, stuffing + comment + frame);
    return jpeg;
}

std::string withLastScanRepeated(std::string jpeg, int times) {
    // Nothing but the end marker follows the last scan, whose data cannot hold its marker.
    const size_t lastScan = jpeg.rfind("\xff\xda");
    if (lastScan == std::string::npos || jpeg.size() < 2) throw std::invalid_argument("a JPEG without scans");
    const size_t end = jpeg.size() - 2;
    // From the scan's marker up to the end marker. Tables defined ahead of it are not copied, as
    // they stay in force.
    const std::string scan = jpeg.substr(lastScan, end - lastScan);
    std::string repeats;
    while (times-- > 0) repeats += scan;
    jpeg.insert(end, repeats);
    return jpeg;
}

std::string withScansCut(std::string jpeg, std::string_view data) {
    const auto byteAt = [&](size_t at) { return static_cast<unsigned char>(jpeg.at(at)); };
    for (size_t scan = jpeg.find("\xff\xda"); scan != std::string::npos;
         scan = jpeg.find("\xff\xda", scan + 2)) {
        // The header's length is big-endian and counts itself: with 00 0c, the data starts 12
        // bytes after the marker.
        const size_t start = scan + 2 + (byteAt(scan + 2) << 8 | byteAt(scan + 3));
        // Within a scan's data, a 0xff is followed by a stuffed zero or by a restart marker.
        size_t end = start;
        while ((end = jpeg.find('\xff', end)) != std::string::npos &&
               (byteAt(end + 1) == 0 || (byteAt(end + 1) & 0xf8) == 0xd0))
            end += 2;
        if (end == std::string::npos) throw std::invalid_argument("a scan without an end");
        // The next search starts at `scan + 2`, ahead of the replaced bytes, so a change of length
        // does not upset it.
        jpeg.replace(start, end - start, data);
    }
    return jpeg;
}

}  // namespace ashvolo
