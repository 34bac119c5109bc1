// The game with empty scenes in place of its missions, so that a test of the station stops at their doors.
#pragma once

#include "core/constants.hpp"
#include "players/players.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {

inline constexpr const char* bellSound = "sfx/fire-alarm.wav";

class StationGame : public TestGame {
public:
    explicit StationGame(const DeviceOptions& device = {},
                         const LaunchOptions& launch = {.store = "sorvanti"})
        : TestGame(device, launch) {
        start();
        const auto standIn = [](Group& parent) { return parent.add<Scene>(); };
        engine().scenes.define("dispatcherMinigame", standIn);
        for (const Accident& accident : constants::accidents)
            if (accident.minigame) engine().scenes.define(*accident.minigame, standIn);
        wait(600ms);
    }

    /// Goes to a scene and waits for its cover to lift. The hub's daily reward is closed.
    void visit(const std::string& name) {
        enter(name);
        if (app().dialog) key("back");
        wait(600ms);
    }

    bool reaches(const std::string& name, Duration limit = 3s) {
        return waitUntil([&] { return scene() == name; }, limit);
    }

    void press(std::string_view picture) { ASSERT_TRUE(players::tapImage(*this, picture)) << picture; }
    int countPlaying(std::string_view file) { return std::ranges::count(soundsPlaying(), file); }
    /// The first channel that has this sound, playing or paused.
    std::optional<int> channelOf(std::string_view file) {
        for (int channel = 1; channel <= Audio::channelCount; ++channel)
            if (engine().audio.soundOn(channel) == file) return channel;
        return {};
    }
};

}  // namespace ashvolo
