// Reading what our own servers answer, which is trusted no more than anything else from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json_fwd.hpp"

namespace ashvolo {

/// Nothing for a body that is not JSON, or is so long that reading it would freeze the game.
std::optional<Json> parseAnswer(std::string_view body);

/// The last path segment of an address, when that is one plain file name.
std::optional<std::string> fileNameIn(std::string_view address);

}  // namespace ashvolo
