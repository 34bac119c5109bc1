// How the picture builder reads its sources: expressions, variants and shared parts.

#include <gmock/gmock.h>

#include "assets/jobs.hpp"
#include "assets/pictures/compose.hpp"

namespace assets {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(PictureExpressions, FollowTheUsualPrecedence) {
    // With i = 5: 2+104*1 is 106 and floor(2.5) is 2; 10-5-1 is 4 only when read from the left,
    // since 10-(5-1) would be 6; the last gives 3 * -1.
    const std::pair<const char*, const char*> cases[] = {
        {"{= 2+104*(i%2)} {= floor(i/2)}", "106 2"},
        {"{= 10-i-1} {= 20/i/8}", "4 0.5"},
        {"{= i<3 ? 1 : i<6 ? 2 : 3}", "2"},
        {"{= max(1, -i, abs(-3))*cos(pi)}", "-3"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(expandExpressions(text, {{"i", 5}}), value) << text;
    // No variables are passed here, so j is unknown. A division by zero must throw as well, rather
    // than put an infinity into a picture.
    for (const char* text : {"{= j}", "{= 1 2}", "{= (1}", "{= 1/0}", "{= tan(1)}", "{= }", "{= 1"}) {
        EXPECT_THROW(expandExpressions(text, {}), std::runtime_error) << text;
    }
}

// Parts two levels deep: the picture uses toy.svg, which uses ball.svg by a path relative to its
// own folder. The process id keeps runs at the same time out of each other's files.
class PictureSources : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder / "parts");
        writeFile(folder / "parts/toy.svg", R"(<svg><use id="toy" href="ball.svg#ball"/></svg>)");
        writeFile(folder / "parts/ball.svg", R"(<svg><g id="ball" fill="#ff0000" stroke="#0000ff"/></svg>)");
    }
    void TearDown() override { fs::remove_all(folder); }

    // Overwrites the one source each time and composes only the first picture read from it.
    std::string composed(const std::string& content) {
        writeFile(source, "<svg>" + content + "</svg>");
        return compose(readPictures(source).front());
    }

    const fs::path folder = fs::temp_directory_path() / ("ashvolo-pictures-" + std::to_string(getpid()));
    const fs::path source = folder / "picture.svg";
};

TEST_F(PictureSources, AVariantReachesNestedParts) {
    // The two colours swap in a single pass. One replacement after the other would turn red to
    // blue and then both to red.
    const std::string svg = composed(R"(<?variant name="a" recolor="ff0000:0000ff 0000ff:ff0000" show="hat"?>
                                        <g display="none" id="hat"/><use href="parts/toy.svg#toy"/>)");
    EXPECT_THAT(svg, HasSubstr(R"(fill="#0000ff" stroke="#ff0000")"));
    EXPECT_THAT(svg, Not(HasSubstr("none")));
    EXPECT_NO_THROW(checkReferences(svg));
    EXPECT_THAT(filesUsedBy(source), testing::Contains(folder / "parts/ball.svg"));
}

TEST_F(PictureSources, MisspeltNamesAreRefused) {
    for (const char* content : {R"(<use href="parts/toy.svg#ball"/>)", R"(<use href="parts/tyo.svg#toy"/>)",
                                R"(<?variant name="a" hide="hat"?>)", R"(<?variant name="a" colour="1"?>)"}) {
        // Composing and checking share the statement, because either step may be the one that
        // refuses.
        EXPECT_THROW(checkReferences(composed(content)), std::runtime_error) << content;
    }
}

}  // namespace
}  // namespace assets
