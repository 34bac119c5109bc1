// The adapters of the outside ad networks, by provider key.
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace ashvolo {

/// Loads the network's plugin, where the build has one. Null for a key that names no outside network.
std::unique_ptr<adapters::Adapter> makeAdapter(std::string_view key, ProviderContext& context);

}  // namespace ashvolo
