// Turns a picture into a PNG file.
#pragma once

#include "assets/pictures/picture.hpp"

namespace assets {

/// The image measures the picture's size, rounded up to whole units, times `pixelsPerUnit`.
void renderPng(const Picture& picture, int pixelsPerUnit, const std::filesystem::path& target);

}  // namespace assets
