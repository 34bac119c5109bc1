/*
 * Translates ad types to and from their text names, with the enum value as the index into one
 * table, so both directions agree.
 */
#include "lib_ads/provider_lib.hpp"

#include <algorithm>
#include <array>

namespace ashvolo {
namespace {

/// In the order of AdType.
constexpr std::array<std::string_view, 6> adTypeNames{
    "interstitial", "interstitial_video", "banner", "rewarded_video", "panel", "unknown"};

}  // namespace

std::string_view nameOf(AdType type) {
    return adTypeNames[static_cast<size_t>(type)];
}

AdType adTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(adTypeNames, name);
    // An unlisted name is no error: it becomes unknown.
    return found == adTypeNames.end() ? AdType::unknown : static_cast<AdType>(found - adTypeNames.begin());
}

}  // namespace ashvolo
