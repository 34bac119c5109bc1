// Names the JSON type for headers. Include platform/json.hpp where values are built or read.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace ashvolo {

/// Objects keep their keys in the order in which they were read.
using Json = nlohmann::ordered_json;

}  // namespace ashvolo
