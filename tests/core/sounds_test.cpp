/*
 * Plays sounds through the simulated audio and checks volumes, the switches for music and effects,
 * and how the music's channel is treated. Playing returns a channel that may be empty, and
 * stopping takes it back. Where a test writes session.dat, it does so before the game is built,
 * because the switches are read from there at the start.
 */
#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Sounds, EveryKeyOfTheTableHasItsFile) {
    TestGame game;
    Sounds& sounds = game.app().sounds;
    EXPECT_EQ(sounds.sounds_def.size(), 80);
    for (const auto& [key, definition] : sounds.sounds_def) {
        const Channel channel = sounds.play_sound(key);
        ASSERT_TRUE(channel) << key;
        EXPECT_EQ(game.engine().audio.soundOn(*channel), definition.filename);
        EXPECT_EQ(game.engine().audio.volume(*channel), definition.volume);
        // Frees the channel, so that the 80 sounds need not all find room at once.
        sounds.stop_sound(channel);
    }
}

TEST(Sounds, AGivenVolumeHoldsOverTheKeysOwn) {
    TestGame game;
    Sounds& sounds = game.app().sounds;
    const Audio& audio = game.engine().audio;
    // A volume of 0 is a given value and must not be taken for a missing one.
    EXPECT_EQ(audio.volume(sounds.play_sound("waterFlow", 0, forever).value()), 0);
    EXPECT_EQ(audio.volume(sounds.buttonSound().value()), 1);
    EXPECT_EQ(audio.volume(sounds.play_sound("button_sound").value()), 1);
    EXPECT_FALSE(sounds.play_sound("fireStop"));
}

TEST(Sounds, ARecordWithoutSwitchesPlaysMusicButNoEffects) {
    const TemporaryDirectory documents;
    documents.write("session.dat", R"({"coins": 12})");
    TestGame game({.documents = documents.path()});
    Sounds& sounds = game.app().sounds;

    const Channel nothing = sounds.play_sound("coin");
    EXPECT_FALSE(nothing);
    EXPECT_FALSE(sounds.sounds.contains("coin"));
    // An empty channel can be handed back as it is, so callers need not check whether a sound
    // played.
    sounds.stop_sound(nothing);
    EXPECT_TRUE(game.engine().audio.isPlaying(sounds.channels.bgMusic.value()));

    sounds.toggleSound(true);
    EXPECT_TRUE(sounds.play_sound("coin"));
    EXPECT_EQ(game.app().utils.persistence.loadTable("session.dat")->at("sound"), true);
}

TEST(Sounds, MusicThatIsSwitchedOffWaitsPaused) {
    const TemporaryDirectory documents;
    documents.write("session.dat", R"({"music": false})");
    TestGame game({.documents = documents.path()});
    Sounds& sounds = game.app().sounds;
    // Music that is switched off still holds its channel, paused, so switching it on resumes the
    // same number.
    const int music = sounds.channels.bgMusic.value();
    EXPECT_TRUE(game.engine().audio.isPaused(music));

    sounds.toggleMusic(true);
    EXPECT_TRUE(game.engine().audio.isPlaying(music));
    EXPECT_EQ(game.app().utils.persistence.loadTable("session.dat")->at("music"), true);
}

TEST(Sounds, TheMusicOutlastsASceneAndMakesRoomForAMission) {
    TestGame game;
    Sounds& sounds = game.app().sounds;
    const Audio& audio = game.engine().audio;
    ASSERT_EQ(sounds.channels.bgMusic, 3);

    sounds.play_sound("bell", {}, forever);
    // The second argument spares the music: the endless bell stops and the music plays on.
    sounds.stop(1, true);
    EXPECT_THAT(game.soundsPlaying(), testing::ElementsAre("sfx/bg_music.mp3"));

    sounds.decreaseMusic();
    // Long enough for the fade to end; the volume goes from 0.3 down to 0.13 and later back.
    game.wait(1300ms);
    EXPECT_NEAR(audio.volume(3), 0.13, 1e-6);
    sounds.increaseMusic();
    game.wait(1300ms);
    EXPECT_NEAR(audio.volume(3), 0.3, 1e-6);
}

TEST(Sounds, AnEffectOnTheStoppedMusicsChannelIsNotTakenForMusic) {
    TestGame game;
    Sounds& sounds = game.app().sounds;
    sounds.stop();
    // Stopping everything frees channel 3, and the bell takes it. The number alone therefore
    // cannot tell music from an effect, and the call below must stop the bell.
    ASSERT_EQ(sounds.play_sound("bell", {}, forever), 3);
    sounds.stop(1, true);
    EXPECT_TRUE(game.soundsPlaying().empty());
}

}  // namespace
}  // namespace ashvolo
