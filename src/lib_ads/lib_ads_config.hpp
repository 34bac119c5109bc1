// Which ad networks a build may load.
#pragma once

#include <set>
#include <string>

#include "core/settings.hpp"

namespace ashvolo {

/// The provider keys that `mode` allows on `store`.
std::set<std::string> providerList(std::optional<AdsProviderMode> mode, Store store);

}  // namespace ashvolo
