/*
 * Turns a hook into the arguments of a plugin call, or into nothing when a required id is missing.
 */
#include "lib_ads/adapters/network.hpp"

namespace ashvolo::adapters {

std::optional<Arguments> HookIds::of(const AdHook& hook) const {
    Arguments arguments;
    for (const Id id : required) {
        if (!(hook.*id)) return {};
        arguments.emplace_back(hook.*id);
    }
    // An absent optional id is still added, as an empty value, so later arguments keep their
    // places.
    for (const Id id : optional) arguments.emplace_back(hook.*id);
    return arguments;
}

}  // namespace ashvolo::adapters
