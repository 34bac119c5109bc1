// The length of a sound, read from its file's headers without decoding it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/time.hpp"

namespace ashvolo {

/// Nothing for bytes that are neither a WAV nor an MPEG-1 layer III file.
std::optional<Duration> soundLength(std::string_view bytes);

}  // namespace ashvolo
