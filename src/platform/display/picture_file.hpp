// Reading and decoding picture files, those of the game and those that came from outside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace ashvolo {

/// Larger than any picture of the game, and small enough that one from outside cannot exhaust memory.
inline constexpr int largestPicture = 4096;

/// A picture's pixels: four bytes each, red first, not premultiplied, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

/// The formats that the game draws: those whose size can be read before they are decoded. The loaders
/// make room for whatever size a file claims, and would take any other format's claim on trust.
enum class PictureFormat { png, jpeg };

struct PictureHeader {
    PictureFormat format;
    Size pixels;
};

/// Reads only the first bytes, and for a JPEG the segments before its frame header.
std::optional<PictureHeader> readPictureHeader(const std::string& path);

/// At least a pixel, and no side longer than `largestSide`.
bool isAffordable(Size pixels, int largestSide);

/// Of a PNG or JPEG file. Nothing for any other format, nor for a picture with a side longer than
/// `largestSide`, which is known from its header before anything is decoded.
std::optional<Bitmap> decodeBitmap(const std::string& path, int largestSide = largestPicture);

}  // namespace ashvolo
