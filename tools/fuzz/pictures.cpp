// Takes any bytes as a picture file from outside and decodes them as the game does, at the largest size that
// it draws and at a smaller one, and fitted to a size: nothing may crash, what decodes has as many pixels as
// its size says and fits the size asked for, the header read on its own tells that same size, and what is
// refused is refused for the same reason however it is asked for, and never for want of memory.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/display/picture_file.hpp"

namespace ashvolo {
namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

/// The header is read from a file: one for the whole run, removed at its end.
struct ScratchFile {
    std::string path;

    ScratchFile() {
        char name[] = "/tmp/fuzz-pictures-XXXXXX";
        const int file = mkstemp(name);
        require(file >= 0);
        close(file);
        path = name;
    }
    ~ScratchFile() { std::remove(path.c_str()); }
};

const std::string& filePath() {
    static const ScratchFile file;
    return file.path;
}

void requireHeaderOf(std::string_view bytes, const Bitmap& bitmap) {
    std::ofstream(filePath(), std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
    const auto header = readPictureHeader(filePath());
    require(header && header->pixels == Size(bitmap.width, bitmap.height));
    // What the work on pictures is let to hold for it is known, from the header alone, however it is read.
    const auto ofBytes = pictureHeaderOf(bytes);
    require(ofBytes && ofBytes->wholeBytes == header->wholeBytes);
    require(std::isfinite(decodingBytes(*header)) &&
            decodingBytes(*header) >= 4.0 * bitmap.width * bitmap.height);
}

/// Whatever it is fitted to, a picture is decoded, or refused, as it is without a fit: reduced to the fitted
/// size, as a whole decoded PNG is reduced, and pixel for pixel the same where it fits already.
void requireFitted(std::string_view bytes, const Decoded& decoded) {
    const size_t dice = std::hash<std::string_view>()(bytes);
    if (!decoded.bitmap) {
        const Decoded fitted =
            decodeBitmapBytes(bytes, largestPicture, Size(1 + dice % 64, 1 + dice / 64 % 64));
        require(!fitted.bitmap && fitted.failure == decoded.failure);
        return;
    }
    const Bitmap& whole = *decoded.bitmap;
    const Size pixels(whole.width, whole.height);
    const Size fit(1 + dice % whole.width, 1 + dice / whole.width % whole.height);
    const auto fitted = decodeBitmapBytes(bytes, largestPicture, fit).bitmap;
    require(fitted && Size(fitted->width, fitted->height) == fittedSize(pixels, fit) &&
            fitted->rgba.size() == 4UL * fitted->width * fitted->height);
    if (bytes.starts_with("\x89PNG")) require(fitted->rgba == reduced(whole, fittedSize(pixels, fit)).rgba);
    const auto roomy =
        decodeBitmapBytes(bytes, largestPicture, Size(whole.width + dice % 3, whole.height)).bitmap;
    require(roomy && roomy->width == whole.width && roomy->rgba == whole.rgba);
}

void decode(std::string_view bytes) {
    constexpr int smallSide = 1024;
    const Decoded large = decodeBitmapBytes(bytes, largestPicture),
                  small = decodeBitmapBytes(bytes, smallSide);
    for (const Decoded* decoded : {&large, &small}) {
        if (const auto& bitmap = decoded->bitmap)
            require(bitmap->rgba.size() == 4UL * bitmap->width * bitmap->height);
        else  // What a picture costs is bounded, far below what the fuzzer affords.
            require(decoded->failure != Undecoded::outOfMemory);
    }
    if (const auto& bitmap = large.bitmap) {
        require(isAffordable(Size(bitmap->width, bitmap->height), largestPicture));
        // What fits the smaller size is the same picture there; what does not is refused as too large.
        const bool fits = std::max(bitmap->width, bitmap->height) <= smallSide;
        require(fits ? small.bitmap && small.bitmap->rgba == bitmap->rgba
                     : !small.bitmap && small.failure == Undecoded::tooLarge);
        requireHeaderOf(bytes, *bitmap);
    } else {
        // The smaller size may refuse it from its header, before it is found damaged.
        require(!small.bitmap && (small.failure == large.failure || small.failure == Undecoded::tooLarge));
    }
    requireFitted(bytes, large);
}

}  // namespace
}  // namespace ashvolo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ashvolo::decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
