// Takes any bytes as a picture file from outside and decodes them as the game does, at the largest size that
// it draws and at a smaller one: nothing may crash, what decodes has as many pixels as its size says and fits
// the size asked for, and the header read on its own tells that same size.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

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

void decode(std::string_view bytes) {
    const auto large = decodeBitmapBytes(bytes, largestPicture);
    const auto small = decodeBitmapBytes(bytes, 1024);
    for (const auto* bitmap : {&large, &small})
        if (*bitmap) require((*bitmap)->rgba.size() == 4UL * (*bitmap)->width * (*bitmap)->height);
    require(!large || isAffordable(Size(large->width, large->height), largestPicture));
    // What fits the smaller size is the same picture at the larger one.
    require(!small || (large && small->width <= 1024 && small->height <= 1024 && small->rgba == large->rgba));
    if (large) requireHeaderOf(bytes, *large);
}

}  // namespace
}  // namespace ashvolo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ashvolo::decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
