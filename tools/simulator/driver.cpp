/*
 * Runs the game's application on a virtual device's engine, and lets time pass on demand until the
 * first scene stands.
 */
#include "simulator/driver.hpp"

namespace ashvolo {

Driver::Driver(const DeviceOptions& device, const LaunchOptions& launch)
    : VirtualDevice(device), application_(engine(), launch) {
    engine().sendSystemEvent(SystemEvent::applicationStart);
}

Driver::~Driver() {
    engine().sendSystemEvent(SystemEvent::applicationExit);
}

void Driver::start() {
    const auto hasStarted = [this] { return application_.app() && !scene().empty(); };
    // The second is simulated time, run in steps, and a game that has already started uses none.
    if (!hasStarted() && !waitUntil(hasStarted, 1s)) throw std::runtime_error("the game did not start");
}

void Driver::enter(const std::string& sceneName) {
    start();
    engine().scenes.gotoScene(sceneName);
}

App& Driver::app() {
    start();
    return *application_.app();
}

}  // namespace ashvolo
