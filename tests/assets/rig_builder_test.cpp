/*
 * Checks baked animation against geometry worked out again here, and the script reader against
 * mistakes. Both tests append lines to the same small leg and pass it through a temporary file,
 * since the reader takes a path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "assets/jobs.hpp"
#include "assets/rigs/bake.hpp"

namespace {

/// A leg on a pair of hips, in six lines.
constexpr auto leg = R"(bone root
bone hips root 0 -40
bone hip hips 0 0
bone knee hip 0 20
bone foot knee 0 20
limb leg foot knee
)";

rigs::Rig parse(const std::string& text) {
    const auto file = std::filesystem::path(testing::TempDir()) / (std::to_string(getpid()) + "-leg.rig");
    assets::writeFile(file, leg + text);
    auto script = rigs::readScript(file);
    std::filesystem::remove(file);
    return rigs::parseRig(std::move(script), {});
}

TEST(RigBuilder, APlantedFootStaysPutAndFlatWhileTheHipsLoop) {
    const auto rig = parse(R"(define plant x
  leg reach {x} 0
  foot aim 0
end
animation squat 1 loop
  plant -6
  hips move 0: 0 2  0.5: 4 14  delay 0.2
  hips turn 0: 0  0.5: 20)");
    const auto bones = rigs::bake(rig, rig.animations.at(0));
    // Bones are numbered in script order: 0 root, 1 hips, 2 hip, 3 knee, 4 foot.
    const auto& hips = bones[1];
    constexpr double degree = std::numbers::pi / 180;

    for (size_t frame = 0; frame < hips.move.size(); ++frame) {
        const auto turn = [&](size_t bone) { return bones[bone].turn[frame].value[0] * degree; };
        // Turns add up down the chain, so each angle includes those of the bones above it.
        const double thigh = turn(1) + turn(2), shin = thigh + turn(3);
        const auto [x, y] = hips.move[frame].value;
        // A bone 20 long, turned by t, ends at -20 sin t, 20 cos t from its start. The hips rest
        // at -40, so a straight leg reaches height 0.
        EXPECT_NEAR(x - 20 * (std::sin(thigh) + std::sin(shin)), -6, 1e-6);
        EXPECT_NEAR(y - 40 + 20 * (std::cos(thigh) + std::cos(shin)), 0, 1e-6);
        EXPECT_NEAR(shin + turn(4), 0, 1e-6);
        EXPECT_LT(turn(3), 0) << "the knee bends the wrong way";
    }
    // The low key at 0.5 s plus the delay makes 0.7 s, which is frame 42 at 60 frames a second.
    EXPECT_NEAR(hips.move[42].value[1], 14, 1e-6) << "the lowest point comes 0.2 s late";
    EXPECT_NEAR(hips.move.back().value[1], hips.move.front().value[1], 1e-6);
}

TEST(RigBuilder, AMistakeIsReportedWithItsLine) {
    // In turn: an unknown bone, a key beyond the animation's one second, times that run backwards,
    // a word for a number, an unknown action and a file that does not exist.
    for (const std::string mistake : {"elbow turn 5", "hips turn 0: 1  2: 3", "hips turn 0.5: 1  0.2: 3",
                                      "hips move 1 x", "hips wiggle 3", "include nowhere.rig"}) {
        try {
            parse("animation walk 1\n" + mistake);
            ADD_FAILURE() << "accepted " << mistake;
        } catch (const std::runtime_error& error) {
            EXPECT_TRUE(std::string(error.what()).find("leg.rig:8:") != std::string::npos) << error.what();
        }
    }
}

}  // namespace
