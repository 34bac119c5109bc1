// JPEG files written with libjpeg, in the colours and scans asked for, and the hostile variants of them
// that the game's decoder must refuse: for the tests and the bench, which make such pictures to feed it.
#pragma once

#include <cstdio>  // Before jpeglib.h, which uses FILE without including it.

#include <jpeglib.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ashvolo {

struct JpegLayout {
    int width = 0, height = 0;
    int inputComponents = 3;  ///< Of each pixel of a row.
    J_COLOR_SPACE input = JCS_RGB;
    std::optional<J_COLOR_SPACE> stored{};  ///< libjpeg's choice for the input when absent.
    int quality = 95;
    /// The colours at half the resolution both ways (4:2:0), as most cameras and tools store them.
    bool isSubsampled = false;
};

/// Fills row `y`, of `width` times `inputComponents` bytes.
using JpegRows = std::function<void(int y, unsigned char* row)>;
/// Sets the scans on the compressor, whose colours are set already; leaving them gives one scan.
using JpegScans = std::function<void(jpeg_compress_struct& jpeg)>;

/// Unless the layout says so, no component subsampled, so that every one has as many blocks as the picture
/// has.
std::string writeJpeg(const JpegLayout& layout, const JpegScans& setScans, const JpegRows& fillRow);

/// With a stuffed zero right after the start marker, which makes a walk of the markers read a frame header of
/// 16 x 16 hidden in a comment. libjpeg skips the zero, with a warning, and the comment, and reads the real
/// one.
std::string withHiddenFrame(std::string jpeg);
/// A progressive JPEG with its last scan, one of AC coefficients, sent `times` more. Such a scan may be sent
/// again, and each one costs a pass over the whole picture.
std::string withLastScanRepeated(std::string jpeg, int times);

/// With the data of every scan replaced by `data`, in which no 0xff may stand. An arithmetic decoder takes
/// what follows the end of a scan's data for zeros, as its standard says, and so decodes a whole picture of
/// any size from a few bytes; that of libjpeg says nothing of it.
std::string withScansCut(std::string jpeg, std::string_view data);

}  // namespace ashvolo
