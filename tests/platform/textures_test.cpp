// What the textures learn of pictures that came from outside, and how long they trust it.
#include "support/downloaded_pictures.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

class DocumentTextures : public testing::Test {
protected:
    /// Writes the picture under `name` and gives its path.
    std::string place(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(files.write(name, bytes));
        return files.pathOf(document(name)).value();
    }

    TestDevice device;
    const Files& files = device.engine().files;
    Textures& textures = device.engine().textures;
};

TEST_F(DocumentTextures, AreDecodedOnceToBeCheckedUntilTheFileIsReplaced) {
    place("icon.png.part", plainPng(8, 8));
    EXPECT_TRUE(textures.decodes(document("icon.png.part")));
    ASSERT_TRUE(files.rename("icon.png.part", "icon.png"));
    const File icon = document("icon.png");
    spoilInPlace(files.pathOf(icon).value());
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(textures.canLoad(icon)) << "decoded again";
        EXPECT_EQ(textures.load(icon)->pixels, Size(8, 8));
    }

    // The same bytes in a new file.
    place("icon.png", files.read(icon).value());
    EXPECT_FALSE(textures.decodes(icon));
    EXPECT_FALSE(textures.canLoad(icon));
}

TEST_F(DocumentTextures, LargerThanAskedForAreRefusedWithoutADecode) {
    const File narrow = document("narrow.png"), wide = document("wide.png");
    place(narrow.name, plainPng(1024, 4));
    const std::string widePath = place(wide.name, plainPng(1025, 4));
    EXPECT_TRUE(textures.decodes(narrow, 1024));
    EXPECT_TRUE(textures.canLoad(narrow, 1024));
    EXPECT_FALSE(textures.decodes(wide, 1024));
    EXPECT_FALSE(textures.canLoad(wide, 1024));
    spoilInPlace(widePath);
    EXPECT_FALSE(textures.decodes(wide)) << "decoded before, when it was still whole";

    place(wide.name, plainPng(1025, 4));
    EXPECT_TRUE(textures.canLoad(wide));
    const auto shown = textures.load(wide);
    EXPECT_FALSE(textures.canLoad(wide, 1024)) << "while it is on the stage";
}

}  // namespace
}  // namespace ashvolo
