// The simulator's command line.
#pragma once

#include "simulator/driver.hpp"

namespace ashvolo {

// Printed as it stands for --help. Nothing ties it to the code: the names repeat the table in
// parseOptions, and 33, 1280x720 and en_US repeat the initial values in DeviceOptions, so a change
// there needs one here.
inline constexpr const char* usage = R"(Usage: simulator [options] < commands

  --store NAME, --debug     the build
  --set KEY=JSON            overrides one of its settings (repeatable)
  --device KIND, --api N    simulator, android, ios or winphone; default android, 33
  --screen WxH              default 1280x720
  --notch PIXELS            default 0
  --locale TAG              default en_US
  --seed N, --time EPOCH    the random seed and the wall clock at launch
  --documents DIR           default: a fresh temporary directory
  --scene NAME              goes there once the home screen stands
  --server URL              takes every request; without it every request fails, unsent
  --window                  real time in a window, in place of the commands

Commands, one a line, each answered with one line of JSON; time passes only in "wait":

  wait MS                   down|move|up|cancel X Y [FINGER]     key NAME     alert N
  suspend                   resume                               skip SECONDS emit JSON
  tree                      shot FILE                            log          stats
)";

// DeviceOptions leaves the console echo off, but here it is on: the lines go to standard error,
// apart from the JSON answers on standard output. An absent scene means the game stays where its
// start-up leads.
struct SimulatorOptions {
    DeviceOptions device{.echoesConsole = true};
    LaunchOptions launch{};
    std::optional<std::string> scene{};
    bool wantsWindow = false, wantsHelp = false;
};

/// Throws std::invalid_argument, saying what is wrong.
SimulatorOptions parseOptions(const std::vector<std::string>& arguments);

}  // namespace ashvolo
