// JPEG files made on the spot, for the tests of what the game does with pictures from outside.
#pragma once

#include <string>

#include "jpeg_writer/jpeg_writer.hpp"  // For withHiddenFrame() and withLastScanRepeated() too.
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

enum class JpegCoding { huffman, arithmetic };

/// Written by libjpeg in those colours, none of them subsampled. With more than one scan it is progressive:
/// the DC coefficients in one scan, then bands of the others, a component at a time.
std::string jpegOf(const Bitmap& bitmap, JpegColours colours, int scans = 1,
                   JpegCoding coding = JpegCoding::huffman);
/// Progressive as libjpeg writes it by default, and most encoders with it: 10 scans for YCbCr, 14 for RGB, 6
/// for grey.
std::string progressiveJpegOf(const Bitmap& bitmap, JpegColours colours);
/// Of smooth colours, as a camera takes them, in YCbCr: a file of a few hundred kilobytes however large. A
/// progressive one is decoded whole before its first row, 128 bytes for each 8 x 8 pixels of each colour.
std::string photograph(int width, int height, bool isProgressive = false);

/// While it lives, libjpeg may take no more than so many megabytes for a picture, as the variable JPEGMEM
/// tells each decoder that is made meanwhile. It is set and unset while no other thread reads the
/// environment.
class LimitedJpegMemory {
public:
    explicit LimitedJpegMemory(int megabytes);
    LimitedJpegMemory(const LimitedJpegMemory&) = delete;
    ~LimitedJpegMemory();
};

}  // namespace ashvolo
