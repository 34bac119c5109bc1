// The simulator: runs any build of the game on any device, by script or by hand.
#include <iostream>
#include <utility>

#include "simulator/commands.hpp"
#include "simulator/options.hpp"

int main(int argc, char** argv) try {
    using namespace ashvolo;
    const SimulatorOptions options = parseOptions({argv + 1, argv + argc});
    if (options.wantsHelp) return std::cout << usage, 0;

    Driver driver(options.device, options.launch);
    if (options.scene) {
        driver.afterStep = [&driver, scene = options.scene]() mutable {
            if (scene && driver.scene() == "menu") driver.engine().scenes.gotoScene(*std::exchange(scene, {}));
        };
    }

    for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(driver, line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "simulator: " << error.what() << '\n';
    return 2;
}
