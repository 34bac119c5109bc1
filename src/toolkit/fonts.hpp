// The game's own typeface, beside the platform's system fonts.
#pragma once

namespace ashvolo::fonts {

inline constexpr const char* display = "fonts/fredokaone-regular.ttf";

}  // namespace ashvolo::fonts
