// Reads the ".pex" files that describe particle emitters.
#pragma once

#include <map>

#include "platform/display/emitter.hpp"

namespace ashvolo::pex {

/// A file's numbers by name: `<gravity x="1"/>` gives "gravityx", `<startColor red="1"/>` "startColorRed".
struct Table {
    std::map<std::string, double, std::less<>> numbers;
    std::string textureName;
};

Table parse(std::string_view text);

/// `texture` is used in place of the one that the file names. A missing file is reported and emits nothing.
EmitterParameters load(Engine& engine, const std::string& path, std::optional<std::string> texture = {});

}  // namespace ashvolo::pex
