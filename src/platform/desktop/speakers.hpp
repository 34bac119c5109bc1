// The sound device. Without one it accepts everything and stays silent.
#pragma once

#include <memory>

#include "platform/host.hpp"

namespace ashvolo {

/// A sound is decoded when it is first played, and music while it plays. One may exist at a time.
class Speakers final : public SoundOutput {
public:
    Speakers();
    ~Speakers() override;

    bool play(int channel, const std::string& path, int loops) override;
    void stop(int channel) override;
    void setPaused(int channel, bool paused) override;
    void setVolume(int channel, double volume) override;

private:
    struct Device;
    std::unique_ptr<Device> device_;  ///< Null without a sound device.
};

}  // namespace ashvolo
