#include "support/pictures.hpp"

#include "platform/desktop/offscreen.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

std::string jpegOf(const Bitmap& bitmap) {
    const TemporaryDirectory folder;
    EXPECT_TRUE(saveJpeg(bitmap, folder.path() + "/picture.jpg"));
    return folder.read("picture.jpg").value_or("");
}

std::string smallJpeg() {
    Bitmap bitmap{16, 16, {}};
    for (int i = 0; i < 16 * 16; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<unsigned char>(i), 80, 160, 255});
    return jpegOf(bitmap);
}

std::string reframed(std::string jpeg, int side, int fillBytes) {
    // The loader writes its tables, whose values are small, before the one baseline frame header.
    const size_t header = jpeg.find("\xff\xc0");
    EXPECT_NE(header, std::string::npos);
    if (header == std::string::npos) return jpeg;
    const char sides[]{static_cast<char>(side >> 8), static_cast<char>(side & 0xff)};
    jpeg.replace(header + 5, 2, sides, 2);  // the height
    jpeg.replace(header + 7, 2, sides, 2);  // the width
    jpeg.insert(header, fillBytes, '\xff');
    return jpeg;
}

}  // namespace ashvolo
