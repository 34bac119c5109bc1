// A hash of text under a key that the process draws when it starts, for indexes that hold keys from
// outside: whoever cannot know the key cannot choose texts whose hashes fall together, and so cannot turn
// each lookup into a long search.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

namespace ashvolo {

/// SipHash, with `blockRounds` rounds for each eight bytes and `finalRounds` at the end.
template <int blockRounds, int finalRounds>
std::uint64_t sipHash(const std::array<std::uint64_t, 2>& key, std::string_view text) {
    std::uint64_t v0 = 0x736f6d6570736575 ^ key[0], v1 = 0x646f72616e646f6d ^ key[1],
                  v2 = 0x6c7967656e657261 ^ key[0], v3 = 0x7465646279746573 ^ key[1];
    const auto round = [&] {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    };
    const auto absorb = [&](std::uint64_t block) {
        v3 ^= block;
        for (int i = 0; i < blockRounds; ++i) round();
        v0 ^= block;
    };
    // Little-endian blocks; the last holds the remaining bytes and, in its top byte, the length.
    const auto byteAt = [&text](size_t at) { return std::uint64_t{static_cast<unsigned char>(text[at])}; };
    const auto littleEndian = [&](size_t start, size_t count) {
        std::uint64_t block = 0;
        for (size_t byte = 0; byte < count; ++byte) block |= byteAt(start + byte) << 8 * byte;
        return block;
    };
    // Of fewer than eight bytes, read in at most two overlapping words: a loop of a byte at a time would
    // take as long as the rest of the hash of a short key.
    const auto lastBytes = [&](size_t start, size_t count) -> std::uint64_t {
        if (count >= 4) return littleEndian(start, 4) | littleEndian(start + count - 4, 4) << 8 * (count - 4);
        if (count == 0) return 0;
        return byteAt(start) | byteAt(start + count / 2) << 8 * (count / 2) |
               byteAt(start + count - 1) << 8 * (count - 1);
    };
    size_t start = 0;
    for (; start + 8 <= text.size(); start += 8) absorb(littleEndian(start, 8));
    absorb(lastBytes(start, text.size() - start) | std::uint64_t{text.size()} << 56);
    v2 ^= 0xff;
    for (int i = 0; i < finalRounds; ++i) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

/// SipHash-1-3 under the process's key: quick for short keys, and as good as the longer rounds against
/// anyone who sees only how long lookups take.
std::uint64_t keyedHash(std::string_view text);

}  // namespace ashvolo
