// What an SVG source asks to be built: its <?variant?> and <?sheet?> instructions.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "assets/pictures/expression.hpp"

namespace assets {

struct Variant {
    std::string name;                            ///< Relative to the source's folder, without extension.
    std::map<std::string, std::string> recolor;  ///< Six lower-case hex digits each.
    std::set<std::string> show;
    std::set<std::string> hide;
    Variables variables;
};

struct Sheet {
    double width = 0;
    double height = 0;
    int frames = 0;
    std::string x;  ///< Expressions for the top left corner of frame `i`.
    std::string y;
};

struct Picture {
    std::filesystem::path source;
    Variant variant;
    std::optional<Sheet> sheet;
};

/// One picture for each variant of the source, or the source as it stands if it has none.
std::vector<Picture> readPictures(const std::filesystem::path& source);

/// The text of an SVG file with its comments blanked; line numbers stay as they are.
std::string readSvg(const std::filesystem::path& path);

}  // namespace assets
