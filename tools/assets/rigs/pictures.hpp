// Where each part lies on its bone. A part is drawn around its joint, so its viewBox says it all.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace rigs {

struct Box {
    double left = 0, top = 0, width = 0, height = 0;
};

/// By the picture's name below "images/", without extension.
using PictureBoxes = std::map<std::string, Box>;

PictureBoxes readPictureBoxes(const std::vector<std::filesystem::path>& sources);

}  // namespace rigs
