// Virtual devices for tests: seeded, at a fixed date, and failing the test on any reported error.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "simulator/virtual_device.hpp"

namespace ashvolo {

/// Noon, UTC, on 10 March 2026.
inline constexpr std::int64_t testTime = 1'773'144'000;

inline constexpr Size screen4x3{1024, 768}, screen16x9{1280, 720}, screen20x9{1600, 720};

/// Fills in what `options` leave open.
inline DeviceOptions forTest(DeviceOptions options = {}) {
    if (!options.seed) options.seed = 1;
    if (!options.time) options.time = testTime;
    if (!options.onError) options.onError = [](const std::string& error) { ADD_FAILURE() << error; };
    // A test's own server always answers, so a step waits for it as long as the transfer may last, however
    // loaded the machine is. A test of a server that does not answer names a patience of its own.
    if (!options.requestPatience) options.requestPatience = NetworkOptions{}.timeout;
    return options;
}

inline void PrintTo(const LiveCounts& counts, std::ostream* out) {
    *out << counts.nodes << " nodes, " << counts.tweens << " tweens, " << counts.timers << " timers, "
         << counts.listeners << " listeners, " << counts.bodies << " bodies, " << counts.textures
         << " textures";
}

class TestDevice : public VirtualDevice {
public:
    explicit TestDevice(const DeviceOptions& options = {}) : VirtualDevice(forTest(options)) {}
};

/// While it lives, a write that takes a file past `bytes` fails there, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(std::uint64_t bytes);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    std::uint64_t roomy_;
    void (*handler_)(int);
};

/// The released simulator, or the one that ASHVOLO_SIMULATOR names (of changes not yet released, built as
/// the release is: a sanitized one starts too slowly for the tests that play it as a process).
std::string releasedSimulator();

/// A directory that outlives the devices that use it, and is deleted with this object.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const;
    std::optional<std::string> read(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace ashvolo
