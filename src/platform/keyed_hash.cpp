#include "platform/keyed_hash.hpp"

#include <random>

namespace ashvolo {
namespace {

std::array<std::uint64_t, 2> drawKey() {
    std::random_device device;
    const auto draw = [&device] { return std::uint64_t{device()} << 32 | device(); };
    return {draw(), draw()};
}

}  // namespace

std::uint64_t keyedHash(std::string_view text) {
    // The same for the whole run, so that every index finds what it placed; nothing the game shows or
    // saves depends on it, since objects keep their members in their own order.
    static const std::array<std::uint64_t, 2> key = drawKey();
    return sipHash<1, 3>(key, text);
}

}  // namespace ashvolo
