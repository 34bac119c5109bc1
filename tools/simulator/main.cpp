// The simulator: runs any build of the game on any device, by script or by hand.
#include <cstdlib>
#include <iostream>
#include <utility>

#include "platform/desktop/speakers.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files.hpp"
#include "platform/folder_lock.hpp"
#include "simulator/commands.hpp"
#include "simulator/options.hpp"
#include "simulator/recording_host.hpp"

namespace ashvolo {
namespace {

/// Answers the exit status.
int simulate(SimulatorOptions options) {
    // A fresh folder, made when none is named, is nobody else's.
    const FolderLock documents(options.device.documents, madeFolders);
    if (!documents.mayPlay()) {
        std::cerr << refusalOf(documents) << '\n';
        return EXIT_FAILURE;
    }
    if (const auto notice = documents.describe(options.device.documents); !notice.empty())
        std::cerr << notice << '\n';
    // The game's files go through the folder that the lock holds, and through no other put in its place.
    options.device.documentsFolder = documents.folder();

    // Before the driver, whose game uses them until it is gone.
    std::optional<Window> window;
    std::optional<Speakers> speakers;
    if (options.wantsWindow) {
        window.emplace("Ashvolo simulator", options.device.screen);
        speakers.emplace();
        options.device.requestPatience = 0ms;
        options.device.waitsForPictures = false;
    }

    Driver driver(options.device, options.launch);
    RecordingHost& host = driver.host();
    driver.afterStep = [&] {
        if (options.scene && !driver.scene().empty()) driver.enter(*std::exchange(options.scene, {}));
    };

    if (window) {
        host.speaker = &*speakers;
        const auto beforeStep = [&] {
            host.sinceLaunch += stepDuration;
            driver.afterStep();
        };
        window->run(
            driver.engine(), [&host] { return !host.hasQuit; }, beforeStep);
    } else {
        for (std::string line; std::getline(std::cin, line);)
            std::cout << runCommand(driver, line) << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace ashvolo

int main(int argc, char** argv) try {
    ashvolo::failWritesPastTheSizeLimit();
    const auto options = ashvolo::parseOptions({argv + 1, argv + argc});
    if (!options.wantsHelp) return ashvolo::simulate(options);
    std::cout << ashvolo::usage;
} catch (const std::exception& error) {
    std::cerr << "simulator: " << error.what() << '\n';
    return 2;
}
