// Samples as the bytes of a sound file.
#pragma once

#include <string>

#include "signal.hpp"

namespace assets::sounds {

/// 16-bit PCM.
std::string encodeWav(const Channels& channels);

/// With the header that tells a decoder how much padding to drop at each end, so a loop has no gap.
std::string encodeMp3(const Channels& channels);

}  // namespace assets::sounds
