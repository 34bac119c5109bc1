// Takes any bytes as a picture file from outside and decodes them as the game does, at the largest size that
// it draws and at a smaller one, and fitted to a size: nothing may crash, what decodes has as many pixels as
// its size says and fits the size asked for, and the header read on its own tells that same size.
#include <unistd.h>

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
}

/// Whatever it is fitted to, a picture is decoded, or refused, as it is without a fit: reduced to the fitted
/// size, as a whole decoded PNG is reduced, and pixel for pixel the same where it fits already.
void requireFitted(std::string_view bytes, const std::optional<Bitmap>& whole) {
    const size_t dice = std::hash<std::string_view>()(bytes);
    if (!whole) {
        require(!decodeBitmapBytes(bytes, largestPicture, Size(1 + dice % 64, 1 + dice / 64 % 64)));
        return;
    }
    const Size pixels(whole->width, whole->height);
    const Size fit(1 + dice % whole->width, 1 + dice / whole->width % whole->height);
    const auto fitted = decodeBitmapBytes(bytes, largestPicture, fit);
    require(fitted && Size(fitted->width, fitted->height) == fittedSize(pixels, fit) &&
            fitted->rgba.size() == 4UL * fitted->width * fitted->height);
    if (bytes.starts_with("\x89PNG")) require(fitted->rgba == reduced(*whole, fittedSize(pixels, fit)).rgba);
    const auto roomy = decodeBitmapBytes(bytes, largestPicture, Size(whole->width + dice % 3, whole->height));
    require(roomy && roomy->width == whole->width && roomy->rgba == whole->rgba);
}

void decode(std::string_view bytes) {
    const auto large = decodeBitmapBytes(bytes, largestPicture);
    const auto small = decodeBitmapBytes(bytes, 1024);
    for (const auto* bitmap : {&large, &small})
        if (*bitmap) require((*bitmap)->rgba.size() == 4UL * (*bitmap)->width * (*bitmap)->height);
    require(!large || isAffordable(Size(large->width, large->height), largestPicture));
    // What fits the smaller size is the same picture at the larger one.
    require(!small || (large && small->width <= 1024 && small->height <= 1024 && small->rgba == large->rgba));
    if (large) requireHeaderOf(bytes, *large);
    requireFitted(bytes, large);
}

}  // namespace
}  // namespace ashvolo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ashvolo::decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
