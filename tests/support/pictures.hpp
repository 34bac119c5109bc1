// JPEG files made on the spot, for the tests of what the game does with pictures from outside.
#pragma once

#include <string>

#include "platform/display/texture.hpp"

namespace ashvolo {

/// As the image loader writes it.
std::string jpegOf(const Bitmap& bitmap);
/// A gradient of 16 x 16 pixels.
std::string smallJpeg();

/// The JPEG claiming another size, and with fill bytes before its frame header, which a JPEG may have before
/// any marker. The loader makes up a scan far too short for the size with grey.
std::string reframed(std::string jpeg, int side, int fillBytes = 0);

/// How a JPEG stores its colours. CMYK and YCCK have inverted inks, as print software writes them.
enum class JpegColours { grey, ycbcr, rgb, cmyk, ycck };

/// Written by libjpeg in those colours, none of them subsampled. With more than one scan it is progressive:
/// the DC coefficients in one scan, then bands of the others, a component at a time.
std::string jpegOf(const Bitmap& bitmap, JpegColours colours, int scans = 1);
/// Progressive as libjpeg writes it by default, and most encoders with it: 10 scans for YCbCr, 14 for RGB, 6
/// for grey.
std::string progressiveJpegOf(const Bitmap& bitmap, JpegColours colours);

/// With a stuffed zero right after the start marker, which makes a walk of the markers read a frame header of
/// 16 x 16 hidden in a comment. libjpeg skips the zero, with a warning, and the comment, and reads the real
/// one.
std::string withHiddenFrame(std::string jpeg);
/// A progressive JPEG of jpegOf() with its last scan, one of AC coefficients, sent `times` more. Such a scan
/// may be sent again, and each one costs a pass over the whole picture.
std::string withLastScanRepeated(std::string jpeg, int times);

}  // namespace ashvolo
