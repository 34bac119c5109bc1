// Pictures as they come from outside, for the tests of what the game keeps of them: of any size, and
// spoilt on the disk where the game cannot tell.
#pragma once

#include <string>

namespace ashvolo {

/// Of one colour, so that even a large one is a small file.
std::string plainPng(int width, int height);

/// Zeroes the second half of the file where it lies, and gives it back its time of change: the file is
/// the same one to the file system, and only a new decode could tell that it is no picture any more.
void spoilInPlace(const std::string& path);

}  // namespace ashvolo
