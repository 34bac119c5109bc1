// The whole game on a device for tests: seeded, at a fixed date, and failing the test on any reported error.
#pragma once

#include "simulator/driver.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

class TestGame : public Driver {
public:
    /// Whatever store the build was configured for, a test gets "sorvanti" unless it names one.
    explicit TestGame(const DeviceOptions& device = {}, const LaunchOptions& launch = {.store = "sorvanti"})
        : Driver(forTest(device), launch) {}

    /// Since launch, of the sound with this key.
    int timesPlayed(const std::string& key);
    /// What the mission's progress bar stands at; -1 in a scene without one.
    double progress();
};

}  // namespace ashvolo
