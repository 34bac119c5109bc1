// The studio's own phones and tablets, to which the networks serve test ads only.
#pragma once

#include <string>
#include <vector>

namespace ashvolo {

struct TestDevices {
    std::vector<std::string> play, itunes;
};

extern const TestDevices TEST_DEVICES;

}  // namespace ashvolo
