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

}  // namespace ashvolo
