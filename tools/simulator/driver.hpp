// The whole game on a virtual device. The simulator and the tests both play through it.
#pragma once

#include "app/application.hpp"
#include "simulator/virtual_device.hpp"

namespace ashvolo {

class Driver : public VirtualDevice {
public:
    /// Launches the game. No time has passed yet, so it has not started.
    explicit Driver(const DeviceOptions& device = {}, const LaunchOptions& launch = {});
    /// Exits the application.
    ~Driver() override;

    /// Waits until the game has started and its home screen stands; does nothing after that.
    void start();
    /// Starts the game if need be, and goes to a scene.
    void enter(const std::string& sceneName);

    /// Starts the game if need be.
    App& app();
    Application& application() { return application_; }
    /// The current scene's name; empty before the first.
    const std::string& scene() { return engine().scenes.currentName(); }

private:
    Application application_;
};

}  // namespace ashvolo
