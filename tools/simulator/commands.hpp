// The simulator's command language: one command in, one line of JSON out.
#pragma once

#include <string>

#include "simulator/virtual_device.hpp"

namespace ashvolo {

/// The answer always holds "scene", and "error" when the command was bad.
std::string runCommand(VirtualDevice& device, const std::string& line);

}  // namespace ashvolo
