/*
 * Reads what a test wants to know of a running game from outside: sounds from the host's recorded
 * events, progress from the nodes on the stage.
 */
#include "support/test_game.hpp"

#include "simulator/recording_host.hpp"
#include "toolkit/progress_bar.hpp"

namespace ashvolo {

int TestGame::timesPlayed(const std::string& key) {
    const std::string file = app().sounds.sounds_def.at(key).filename;
    // Compares files, not keys, so keys that share a file are counted together.
    return std::ranges::count_if(host().eventsOfKind("sound"), [&](const Json& event) {
        return event["file"].get<std::string>().ends_with(file);
    });
}

double TestGame::progress() {
    double shown = -1;
    engine().stage.forEachInTree([&](Node& node) {
        if (const auto* bar = dynamic_cast<ProgressBar*>(&node)) shown = bar->progress();
    });
    return shown;
}

}  // namespace ashvolo
