// Reading and decoding picture files, those of the game and those that came from outside.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"

namespace ashvolo {

/// Larger than any picture of the game, and small enough that one from outside cannot exhaust memory.
inline constexpr int largestPicture = 4096;
/// Larger than any of the game's pictures, and than a JPEG photograph of that size. A JPEG's decoding time
/// grows with its bytes: one of 8 MB takes up to about 0.7 s on a desktop, no longer than a PNG of that size.
inline constexpr size_t largestPictureBytes = 8 << 20;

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
    /// What its decoder holds of the whole picture, whatever it is decoded to: the coefficients of a JPEG of
    /// several scans, progressive or not, and the pixels of an interlaced PNG, which comes whole only at its
    /// end. The others are decoded a few rows at a time.
    double wholeBytes = 0;
};

/// Reads only the first bytes, and for a JPEG the segments before its first scan, as its decoder reads them.
/// Nothing for a file of more than `largestPictureBytes`, nor for a JPEG that would not decode to its
/// colours or is of arithmetic coding.
std::optional<PictureHeader> readPictureHeader(const std::string& path);
/// The same, of a whole file's bytes.
std::optional<PictureHeader> pictureHeaderOf(std::string_view bytes);

/// At least a pixel, and no side longer than `largestSide`.
bool isAffordable(Size pixels, int largestSide);

/// What decoding the picture to `fit` (see decodeBitmapBytes()) holds at its peak, besides its bytes: its
/// `wholeBytes`, the rows that its decoder and the reduction hold, and the result.
double decodingBytes(const PictureHeader& header, std::optional<Size> fit = {});

/// Why a picture was not decoded.
enum class Undecoded {
    notAPicture,  ///< Of another format, cut or damaged, or of a kind that the game does not draw.
    tooLarge,     ///< Of a side longer than was asked for, or of more than `largestPictureBytes`.
    outOfMemory,  ///< The decoder could not have the memory that it needed: it may well be a picture.
};

/// A decoded picture, or why there is none.
struct Decoded {
    std::optional<Bitmap> bitmap{};
    Undecoded failure = Undecoded::notAPicture;  ///< When there is no bitmap.
};

/// Of a PNG or JPEG file. Nothing for any other format, nor for a picture with a side longer than
/// `largestSide`, which is known from its header before anything is decoded. Nothing either for a file that
/// is cut or damaged (a PNG with a chunk that fails its check, or of which libpng warns while it reads its
/// header, palette, data or end), of more than `largestPictureBytes`, of more scans than any encoder writes,
/// of arithmetic coding, or of printing inks (CMYK or YCCK). So what it costs is bounded by the side, the
/// bytes and the scans: the same bytes are always decoded or always refused, but for want of memory.
Decoded decodeBitmap(const std::string& path, int largestSide = largestPicture);
/// The same, of a whole file's bytes. With a `fit`, a picture larger than that is reduced to `fittedSize`,
/// so that no more is held than is drawn; one that fits already is decoded as without it. A JPEG is
/// decoded at a half, a quarter or an eighth of its size where that is still large enough, and either is
/// reduced row by row as it is decoded, unless it is an interlaced PNG: no more of it is held than a row.
Decoded decodeBitmapBytes(std::string_view bytes, int largestSide = largestPicture,
                          std::optional<Size> fit = {});

/// The size of a picture of `pixels` reduced to fit in `fit`, keeping its proportions; the same size when
/// it fits already. No side is less than a pixel.
Size fittedSize(Size pixels, Size fit);
/// Each pixel of the result is the mean of those it covers, each by how much of it it covers, and their
/// colours weighted by their opacity as well, so that transparent pixels leave no dark fringe. No side grows,
/// and the same size is the same picture.
Bitmap reduced(const Bitmap& bitmap, Size size);

}  // namespace ashvolo
